#pragma once
// How each kind of value is read from content, printed, copied and re-pointed. Codec<V> is specialised for numbers,
// flags, texts, enumerations, vectors, colours, lists, references and every described struct; a new value type of the
// game adds its own specialisation next to its definition.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "platform/core/entity.h"
#include "platform/core/math.h"
#include "platform/scene/content_error.h"

class GameObject;
class TypeInfo;

/// A document being read: where errors point, and how references inside it and to assets are found.
class ReadContext {
public:
    std::string file = "<text>";

    [[noreturn]] void Fail(const YAML::Node& at, const std::string& message) const;
    int LineOf(const YAML::Node& at) const { return at.Mark().line >= 0 ? at.Mark().line + 1 : 0; }

    /// Runs `fixup` once the whole tree of the document exists (references to paths inside it).
    void Defer(std::function<void()> fixup) { deferred.push_back(std::move(fixup)); }
    void RunDeferred();

    /// The object at a path inside the document ("/root/child"); set by the loader. Null when none.
    std::function<GameObject*(std::string_view path)> findInDocument;
    /// The root of the template with this asset name; set by the loader. Throws ContentError when there is none.
    std::function<GameObject*(std::string_view name, const YAML::Node& at)> findTemplate;

    std::vector<std::function<void()>> deferred;
};

/// Old entity to new entity, for the references inside a tree that is being copied. Filled in the order of the copy,
/// then sorted once for the look-ups; a flat list, since most trees are small and copies are frequent.
class RemapTable {
public:
    void Add(EntityId from, Entity* to) {
        pairs_.push_back({from, to});
        sorted_ = false;
    }
    Entity* Find(EntityId id) const {
        if (!sorted_) {
            std::sort(pairs_.begin(), pairs_.end(),
                      [](const Pair& a, const Pair& b) { return Less(a.first, b.first); });
            sorted_ = true;
        }
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), id,
                                   [](const Pair& p, const EntityId& key) { return Less(p.first, key); });
        return it != pairs_.end() && it->first == id ? it->second : nullptr;
    }

private:
    using Pair = std::pair<EntityId, Entity*>;
    static bool Less(const EntityId& a, const EntityId& b) {
        return a.slot != b.slot ? a.slot < b.slot : a.generation < b.generation;
    }
    mutable std::vector<Pair> pairs_;
    mutable bool sorted_ = true;
};

/// Names of an enumeration's values; specialise `EnumNames<E>::values` to let content use the names.
template <class E>
struct EnumNames {
    static constexpr std::span<const std::pair<std::string_view, E>> values{};
};

template <class V, class = void>
struct Codec;

namespace detail {
std::string ScalarOf(const YAML::Node& node, ReadContext& ctx);
/// What a map holds under `key`, to point an error at; the map itself when it holds nothing there.
YAML::Node Under(const YAML::Node& map, std::string_view key);
/// The i-th entry of the list under `key` of a map, to point an error at; the map itself when there is none.
YAML::Node ListEntry(const YAML::Node& map, std::string_view key, size_t i);
double NumberOf(const YAML::Node& node, ReadContext& ctx, double low, double high);
std::string PrintNumber(double value);
}  // namespace detail

template <>
struct Codec<bool> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, bool& value, ReadContext& ctx);
    static std::string Print(bool value) { return value ? "true" : "false"; }
};

template <>
struct Codec<std::string> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, std::string& value, ReadContext& ctx);
    static std::string Print(const std::string& value) { return value; }
};

template <class V>
struct Codec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, V& value, ReadContext& ctx) {
        double low = std::is_integral_v<V> ? static_cast<double>(std::numeric_limits<V>::lowest()) : -1e300;
        double high = std::is_integral_v<V> ? static_cast<double>(std::numeric_limits<V>::max()) : 1e300;
        double number = detail::NumberOf(node, ctx, low, high);
        if constexpr (std::is_integral_v<V>)
            if (number != static_cast<double>(static_cast<int64_t>(number))) ctx.Fail(node, "expected a whole number");
        value = static_cast<V>(number);
    }
    static std::string Print(V value) {
        if constexpr (std::is_integral_v<V>)
            return std::to_string(value);
        else
            return detail::PrintNumber(value);
    }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, E& value, ReadContext& ctx) {
        std::string text = detail::ScalarOf(node, ctx);
        for (const auto& [name, e] : EnumNames<E>::values)
            if (name == text) {
                value = e;
                return;
            }
        using U = std::underlying_type_t<E>;
        U number{};
        try {
            Codec<U>::Read(node, number, ctx);
        } catch (const ContentError&) {
            ctx.Fail(node, "unknown value \"" + text + "\"");
        }
        value = static_cast<E>(number);
    }
    static std::string Print(E value) {
        for (const auto& [name, e] : EnumNames<E>::values)
            if (e == value) return std::string(name);
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }
};

template <>
struct Codec<Vec2> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, Vec2& value, ReadContext& ctx);
    static std::string Print(const Vec2& value);
};
template <>
struct Codec<Vec3> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, Vec3& value, ReadContext& ctx);
    static std::string Print(const Vec3& value);
};
template <>
struct Codec<Vec4> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, Vec4& value, ReadContext& ctx);
    static std::string Print(const Vec4& value);
};
/// A rotation is written as Euler angles in degrees.
template <>
struct Codec<Quat> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, Quat& value, ReadContext& ctx);
    static std::string Print(const Quat& value);
};
/// A colour is "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
template <>
struct Codec<Color> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, Color& value, ReadContext& ctx);
    static std::string Print(const Color& value);
};

template <class V>
struct Codec<std::vector<V>> {
    static constexpr bool mayHoldRefs = Codec<V>::mayHoldRefs;
    static void Read(const YAML::Node& node, std::vector<V>& value, ReadContext& ctx) {
        if (node.IsNull()) {
            value.clear();
            return;
        }
        if (!node.IsSequence()) ctx.Fail(node, "expected a list");
        value.clear();
        value.resize(node.size());
        for (size_t i = 0; i < node.size(); ++i) Codec<V>::Read(node[i], value[i], ctx);
    }
    static std::string Print(const std::vector<V>& value) {
        std::string text = "[";
        for (size_t i = 0; i < value.size(); ++i) {
            if (i) text += ", ";
            text += Codec<V>::Print(value[i]);
        }
        return text + "]";
    }
    static void Remap(std::vector<V>& value, const RemapTable& table) {
        if constexpr (Codec<V>::mayHoldRefs)
            for (V& v : value) Codec<V>::Remap(v, table);
    }
};

/// A list of flags; the standard library packs them, so each is read through a plain bool.
template <>
struct Codec<std::vector<bool>> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, std::vector<bool>& value, ReadContext& ctx) {
        value.clear();
        if (node.IsNull()) return;
        if (!node.IsSequence()) ctx.Fail(node, "expected a list");
        for (size_t i = 0; i < node.size(); ++i) {
            bool flag = false;
            Codec<bool>::Read(node[i], flag, ctx);
            value.push_back(flag);
        }
    }
    static std::string Print(const std::vector<bool>& value) {
        std::string text = "[";
        for (size_t i = 0; i < value.size(); ++i) text += std::string(i ? ", " : "") + (value[i] ? "true" : "false");
        return text + "]";
    }
    static void Remap(std::vector<bool>&, const RemapTable&) {}
};

/// Which numbers a value offers to animation and comparisons.
template <class V, class = void>
struct NumberParts {
    static constexpr bool isNumber = false;
};

template <class V>
struct NumberParts<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_enum_v<V>>> {
    static constexpr bool isNumber = true;
    static bool Get(const V& v, std::string_view part, double& out) {
        if (!part.empty()) return false;
        out = static_cast<double>(v);
        return true;
    }
    static bool Set(V& v, std::string_view part, double value) {
        if (!part.empty()) return false;
        if constexpr (std::is_same_v<V, bool>)
            v = value != 0;
        else
            v = static_cast<V>(value);
        return true;
    }
};

namespace detail {
int VectorPartIndex(std::string_view part, int size);
int ColorPartIndex(std::string_view part);
}  // namespace detail

template <int N>
struct NumberParts<glm::vec<N, float, glm::defaultp>> {
    static constexpr bool isNumber = true;
    static bool Get(const glm::vec<N, float, glm::defaultp>& v, std::string_view part, double& out) {
        int i = detail::VectorPartIndex(part, N);
        if (i < 0) return false;
        out = v[i];
        return true;
    }
    static bool Set(glm::vec<N, float, glm::defaultp>& v, std::string_view part, double value) {
        int i = detail::VectorPartIndex(part, N);
        if (i < 0) return false;
        v[i] = static_cast<float>(value);
        return true;
    }
};

template <>
struct NumberParts<Color> {
    static constexpr bool isNumber = true;
    static bool Get(const Color& c, std::string_view part, double& out);
    static bool Set(Color& c, std::string_view part, double value);
};
