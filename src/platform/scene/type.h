#pragma once
// One table of members for every type that content names: its fields, properties and actions. The loader reads fields
// through it, instantiation copies fields and re-points references, animation tracks and events reach members through
// it, and so do button bindings and the drive tool. A type describes itself once:
//
//     void Kickback::Describe(Type<Kickback>& type) {
//         type.Field("duration", &Kickback::duration).Action("Finish", &Kickback::Finish);
//     }

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "platform/scene/codec.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

/// One member: a field, or a property read (and written) through functions.
struct MemberInfo {
    std::string name;
    bool writable = true;
    bool isField = true;
    /// Reads the member from content.
    std::function<void(void* self, const YAML::Node&, ReadContext&)> read;
    std::function<std::string(const void* self)> print;
    /// Copies the member from another instance of the type (fields only).
    std::function<void(void* self, const void* from)> copy;
    /// Re-points references inside the member; empty for members that hold none.
    std::function<void(void* self, const RemapTable&)> remap;
    /// Number reads and writes for animation and comparisons; `part` picks x, y, z, w, r, g, b or a of a vector or
    /// colour, and is empty for a plain number. Empty functions for members that are not numbers.
    std::function<bool(const void* self, std::string_view part, double& out)> getNumber;
    std::function<bool(void* self, std::string_view part, double value)> setNumber;
};

/// One action that content can bind: no argument, or one argument given as text.
struct ActionInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(void* self, const YAML::Node& argument, ReadContext&)> invoke;
};

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    const std::vector<MemberInfo>& members() const { return members_; }
    const std::vector<ActionInfo>& actions() const { return actions_; }
    const MemberInfo* FindMember(std::string_view name) const;
    const ActionInfo* FindAction(std::string_view name) const;
    bool hasRefs() const { return hasRefs_; }

    /// Whether this is `other` or derives from it through described bases.
    bool IsA(const TypeInfo& other) const;
    /// Turns a pointer to an instance of this type into a pointer to its base `other`; null when it is not one.
    void* Upcast(void* self, const TypeInfo& other) const;

    bool isComponent() const { return isComponent_; }
    bool canCreate() const { return static_cast<bool>(createComponent_) || static_cast<bool>(createPlain_); }
    /// A new component of this type, not yet on any object; null for abstract or plain types.
    std::unique_ptr<Component> CreateComponent() const;
    /// A new plain instance of this type, to be freed with Destroy.
    std::shared_ptr<void> CreatePlain() const;
    /// This type's view of a component, or null when the component is not of this type.
    void* FromComponent(Component* component) const { return fromComponent_ ? fromComponent_(component) : nullptr; }

    /// Copies every field of `from` into `self`, both of this type.
    void CopyFields(void* self, const void* from) const;
    void RemapRefs(void* self, const RemapTable& table) const;

    /// The type with this name, among those described so far; null when none.
    static const TypeInfo* Find(std::string_view name);
    /// Every described type, in the order described.
    static const std::vector<const TypeInfo*>& All();

private:
    template <class T>
    friend class Type;
    template <class T>
    friend const TypeInfo& TypeOf();

    struct BaseLink {
        const TypeInfo* base;
        void* (*up)(void*);
    };

    explicit TypeInfo(std::string name);
    static void Register(const TypeInfo* type);

    std::string name_;
    std::vector<MemberInfo> members_;
    std::vector<ActionInfo> actions_;
    std::vector<BaseLink> bases_;
    bool hasRefs_ = false;
    bool isComponent_ = false;
    std::function<std::unique_ptr<Component>()> createComponent_;
    std::function<std::shared_ptr<void>()> createPlain_;
    void* (*fromComponent_)(Component*) = nullptr;

public:
    // Which per-frame hooks the type overrides; only those components are visited for them.
    bool overridesFrame = false, overridesPhysicsStep = false, overridesAfterFrame = false, overridesStarted = false;
};

namespace detail {
std::string TypeNameOf(const std::type_info& info);
}

/// Reads the members that a map names; an unknown name is an error. A key equal to `skip` is passed over.
void ReadMembers(const TypeInfo& type, void* self, const YAML::Node& node, ReadContext& ctx,
                 std::string_view skip = {});
std::string PrintMembers(const TypeInfo& type, const void* self);
/// The path of an entity (an object, or an object and a component type), for printing references.
std::string PrintRef(const Entity* entity);

/// The builder that a type's Describe fills.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    /// Takes over every member and action of a described base, in front of this type's own.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo& base = TypeOf<B>();
        auto up = +[](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        info_.bases_.push_back({&base, up});
        for (const MemberInfo& m : base.members()) info_.members_.push_back(Adapt(m, up));
        for (const ActionInfo& a : base.actions()) {
            ActionInfo copy = a;
            copy.invoke = [inner = a.invoke, up](void* self, const YAML::Node& arg, ReadContext& ctx) {
                inner(up(self), arg, ctx);
            };
            info_.actions_.push_back(std::move(copy));
        }
        info_.hasRefs_ = info_.hasRefs_ || base.hasRefs();
        return *this;
    }

    template <class V>
    Type& Field(std::string name, V T::*member) {
        MemberInfo m;
        m.name = std::move(name);
        m.read = [member](void* self, const YAML::Node& node, ReadContext& ctx) {
            Codec<V>::Read(node, static_cast<T*>(self)->*member, ctx);
        };
        m.print = [member](const void* self) { return Codec<V>::Print(static_cast<const T*>(self)->*member); };
        m.copy = [member](void* self, const void* from) {
            static_cast<T*>(self)->*member = static_cast<const T*>(from)->*member;
        };
        if constexpr (Codec<V>::mayHoldRefs) {
            m.remap = [member](void* self, const RemapTable& table) {
                Codec<V>::Remap(static_cast<T*>(self)->*member, table);
            };
            info_.hasRefs_ = true;
        }
        if constexpr (NumberParts<V>::isNumber) {
            m.getNumber = [member](const void* self, std::string_view part, double& out) {
                return NumberParts<V>::Get(static_cast<const T*>(self)->*member, part, out);
            };
            m.setNumber = [member](void* self, std::string_view part, double value) {
                return NumberParts<V>::Set(static_cast<T*>(self)->*member, part, value);
            };
        }
        info_.members_.push_back(std::move(m));
        return *this;
    }

    /// A property read through `get` and, when given, written through `set`.
    template <class V, class G>
    Type& Property(std::string name, G get, void (T::*set)(V) = nullptr) {
        using Value = std::remove_cvref_t<V>;
        MemberInfo m;
        m.name = std::move(name);
        m.isField = false;
        m.writable = set != nullptr;
        m.print = [get](const void* self) {
            return Codec<Value>::Print(std::invoke(get, *static_cast<const T*>(self)));
        };
        if (set) {
            m.read = [set](void* self, const YAML::Node& node, ReadContext& ctx) {
                WhenRead<Value>(node, ctx, [self, set](Value& value) { (static_cast<T*>(self)->*set)(value); });
            };
        }
        if constexpr (NumberParts<Value>::isNumber) {
            m.getNumber = [get](const void* self, std::string_view part, double& out) {
                return NumberParts<Value>::Get(std::invoke(get, *static_cast<const T*>(self)), part, out);
            };
            if (set)
                m.setNumber = [get, set](void* self, std::string_view part, double number) {
                    Value value = std::invoke(get, *static_cast<const T*>(self));
                    if (!NumberParts<Value>::Set(value, part, number)) return false;
                    (static_cast<T*>(self)->*set)(value);
                    return true;
                };
        }
        info_.members_.push_back(std::move(m));
        return *this;
    }

    /// A read-only property.
    template <class G>
    Type& Property(std::string name, G get) {
        using Value = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        return Property<Value>(std::move(name), get, nullptr);
    }

    Type& Action(std::string name, void (T::*fn)()) {
        ActionInfo a;
        a.name = std::move(name);
        a.invoke = [fn](void* self, const YAML::Node&, ReadContext&) { (static_cast<T*>(self)->*fn)(); };
        info_.actions_.push_back(std::move(a));
        return *this;
    }

    template <class A>
    Type& Action(std::string name, void (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        ActionInfo a;
        a.name = std::move(name);
        a.takesArgument = true;
        a.invoke = [fn](void* self, const YAML::Node& node, ReadContext& ctx) {
            WhenRead<Arg>(node, ctx, [self, fn](Arg& value) { (static_cast<T*>(self)->*fn)(value); });
        };
        info_.actions_.push_back(std::move(a));
        return *this;
    }

private:
    /// Reads a value and hands it on. A value with a reference to a path inside the document is handed on once the
    /// reader's deferred work has filled the reference in; any other at once.
    template <class V, class F>
    static void WhenRead(const YAML::Node& node, ReadContext& ctx, F&& use) {
        if constexpr (Codec<V>::mayHoldRefs) {
            auto value = std::make_shared<V>();  // where the fixups write, so it stays put
            size_t waiting = ctx.deferred.size();
            Codec<V>::Read(node, *value, ctx);
            if (ctx.deferred.size() == waiting)
                use(*value);
            else
                ctx.Defer([value, use = std::forward<F>(use)] { use(*value); });
        } else {
            V value{};
            Codec<V>::Read(node, value, ctx);
            use(value);
        }
    }

    static MemberInfo Adapt(const MemberInfo& m, void* (*up)(void*)) {
        MemberInfo a = m;
        if (m.read) a.read = [f = m.read, up](void* s, const YAML::Node& n, ReadContext& c) { f(up(s), n, c); };
        a.print = [f = m.print, up](const void* s) { return f(up(const_cast<void*>(s))); };
        if (m.copy) a.copy = [f = m.copy, up](void* s, const void* from) { f(up(s), up(const_cast<void*>(from))); };
        if (m.remap) a.remap = [f = m.remap, up](void* s, const RemapTable& t) { f(up(s), t); };
        if (m.getNumber)
            a.getNumber = [f = m.getNumber, up](const void* s, std::string_view p, double& o) {
                return f(up(const_cast<void*>(s)), p, o);
            };
        if (m.setNumber)
            a.setNumber = [f = m.setNumber, up](void* s, std::string_view p, double v) { return f(up(s), p, v); };
        return a;
    }

    TypeInfo& info_;
};

template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

/// A shared asset (a texture, a mesh) is written as its name; its own codec reads it.
template <class T>
concept NamedAsset = requires {
    T::kAssetKind;
};

/// The table of T, described on first use.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo* info = [] {
        auto* made = new TypeInfo(detail::TypeNameOf(typeid(T)));
        if constexpr (std::is_base_of_v<Component, T>) {
            made->isComponent_ = true;
            made->fromComponent_ = +[](Component* c) -> void* { return dynamic_cast<T*>(c); };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                made->createComponent_ = [] { return std::unique_ptr<Component>(new T()); };
            made->overridesFrame = !std::is_same_v<decltype(&T::Frame), void (Component::*)()>;
            made->overridesPhysicsStep = !std::is_same_v<decltype(&T::PhysicsStep), void (Component::*)()>;
            made->overridesAfterFrame = !std::is_same_v<decltype(&T::AfterFrame), void (Component::*)()>;
            made->overridesStarted = !std::is_same_v<decltype(&T::Started), void (Component::*)()>;
        } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            made->createPlain_ = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        }
        Type<T> builder(*made);
        T::Describe(builder);
        TypeInfo::Register(made);
        return made;
    }();
    return *info;
}

/// A described value's numbers are its members': "x" of an Index2, as scripts and clips name them.
template <class V>
struct NumberParts<V, std::enable_if_t<Described<V> && !std::is_base_of_v<Entity, V>>> {
    static constexpr bool isNumber = true;
    static bool Get(const V& v, std::string_view part, double& out) {
        const MemberInfo* member = part.empty() ? nullptr : TypeOf<V>().FindMember(part);
        return member && member->getNumber && member->getNumber(&v, "", out);
    }
    static bool Set(V& v, std::string_view part, double value) {
        const MemberInfo* member = part.empty() ? nullptr : TypeOf<V>().FindMember(part);
        return member && member->setNumber && member->setNumber(&v, "", value);
    }
};

namespace detail {
/// The described plain type of this name that can be made and is a `base`; null when there is none.
const TypeInfo* FindPlainType(std::string_view name, const TypeInfo& base);
}  // namespace detail

/// A plain instance of the described type of this name, as a B; null when there is no such type or it is no B.
template <class B>
std::shared_ptr<B> MakeByName(std::string_view name) {
    const TypeInfo* type = detail::FindPlainType(name, TypeOf<B>());
    if (!type) return nullptr;
    std::shared_ptr<void> made = type->CreatePlain();
    return std::shared_ptr<B>(made, static_cast<B*>(type->Upcast(made.get(), TypeOf<B>())));
}

/// A described plain class held by pointer is written as a map of its fields with the name of its type under `type`:
/// `{type: Wander, speed: 2}`; nothing or `none` is no object. Copies share the object, except one that holds
/// references: re-pointing them gives the copy an object of its own, so the original keeps its targets.
template <class B>
struct Codec<std::shared_ptr<B>, std::enable_if_t<Described<B> && !std::is_base_of_v<Entity, B> && !NamedAsset<B>>> {
    static constexpr bool mayHoldRefs = true;
    static void Read(const YAML::Node& node, std::shared_ptr<B>& value, ReadContext& ctx) {
        if (node.IsNull() || (node.IsScalar() && node.Scalar() == "none")) {
            value = nullptr;
            return;
        }
        const TypeInfo& base = TypeOf<B>();
        if (!node.IsMap()) ctx.Fail(node, "expected a " + base.name() + " as {type: Name, field: value...}");
        const YAML::Node& map = node;
        const YAML::Node typeNode = map["type"];
        if (!typeNode) ctx.Fail(node, "a " + base.name() + " needs the name of its type under type:");
        std::string name = detail::ScalarOf(typeNode, ctx);
        const TypeInfo* type = detail::FindPlainType(name, base);
        if (!type) ctx.Fail(typeNode, "unknown type " + name + " (expected a kind of " + base.name() + ")");
        // Made through the table, so that the fields are read into the most derived view.
        std::shared_ptr<void> made = type->CreatePlain();
        ReadMembers(*type, made.get(), node, ctx, "type");
        value = std::shared_ptr<B>(made, static_cast<B*>(type->Upcast(made.get(), base)));
    }
    static std::string Print(const std::shared_ptr<B>& value) {
        if (!value) return "none";
        auto [type, self] = Actual(value);
        std::string fields = PrintMembers(*type, self);
        return "{type: " + type->name() + (fields.size() > 2 ? ", " + fields.substr(1) : "}");
    }
    static void Remap(std::shared_ptr<B>& value, const RemapTable& table) {
        if (!value) return;
        auto [type, self] = Actual(value);
        if (!type || !type->hasRefs() || !type->canCreate()) return;
        std::shared_ptr<void> copy = type->CreatePlain();
        type->CopyFields(copy.get(), self);
        type->RemapRefs(copy.get(), table);
        value = std::shared_ptr<B>(copy, static_cast<B*>(type->Upcast(copy.get(), TypeOf<B>())));
    }

private:
    /// The table of the object's own type and its view of it; a type that is not described stays unknown.
    static std::pair<const TypeInfo*, void*> Actual(const std::shared_ptr<B>& value) {
        if constexpr (std::is_polymorphic_v<B>) {
            const TypeInfo* type = TypeInfo::Find(detail::TypeNameOf(typeid(*value)));
            return {type, type ? dynamic_cast<void*>(value.get()) : nullptr};
        } else {
            return {&TypeOf<B>(), value.get()};
        }
    }
};

/// A described struct is read as a map of its fields; fields it does not name keep their values.
template <class S>
struct Codec<S, std::enable_if_t<Described<S> && !std::is_base_of_v<Entity, S>>> {
    static constexpr bool mayHoldRefs = true;
    static void Read(const YAML::Node& node, S& value, ReadContext& ctx) {
        ReadMembers(TypeOf<S>(), &value, node, ctx);
    }
    static std::string Print(const S& value) { return PrintMembers(TypeOf<S>(), &value); }
    static void Remap(S& value, const RemapTable& table) {
        if (TypeOf<S>().hasRefs()) TypeOf<S>().RemapRefs(&value, table);
    }
};

/// A reference is written as a path inside the document ("/root/child") or as the name of a template asset.
template <class T>
struct Codec<Ref<T>> {
    static constexpr bool mayHoldRefs = true;
    static void Read(const YAML::Node& node, Ref<T>& value, ReadContext& ctx) {
        if (node.IsNull()) {
            value = nullptr;
            return;
        }
        std::string text = detail::ScalarOf(node, ctx);
        if (text.empty() || text == "none") {
            value = nullptr;
            return;
        }
        if (text.front() == '/') {
            YAML::Node at = node;
            Ref<T>* slot = &value;
            ctx.Defer([slot, text, at, &ctx] {
                GameObject* object = ctx.findInDocument ? ctx.findInDocument(text) : nullptr;
                if (!object) ctx.Fail(at, "nothing is at " + text);
                *slot = Pick(*object, text, at, ctx);
            });
            return;
        }
        if (!ctx.findTemplate) ctx.Fail(node, "no templates can be named here: " + text);
        value = Pick(*ctx.findTemplate(text, node), text, node, ctx);
    }
    static std::string Print(const Ref<T>& value) { return PrintRef(value.get()); }
    static void Remap(Ref<T>& value, const RemapTable& table) {
        if (Entity* to = table.Find(value.id())) value = Ref<T>(static_cast<T*>(to));
    }

private:
    static Ref<T> Pick(GameObject& object, const std::string& text, const YAML::Node& at, ReadContext& ctx) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return Ref<T>(&object);
        } else {
            T* found = object.GetComponent<T>();
            if (!found) ctx.Fail(at, text + " has no " + TypeOf<T>().name());
            return Ref<T>(found);
        }
    }
};
