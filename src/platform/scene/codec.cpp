/*
 * Turns YAML nodes into numbers, flags, texts, vectors, rotations and colours, and prints such
 * values back as text. The readers share the helpers in detail, which check a node's shape and
 * range and hand a mismatch to ReadContext::Fail, so bad content ends in a ContentError with file
 * and line. Work that must wait for the whole tree is queued on the context until RunDeferred.
 */
#include "platform/scene/codec.h"

#include <cmath>

#include <fmt/format.h>

void ReadContext::Fail(const YAML::Node& at, const std::string& message) const {
    throw ContentError(file, LineOf(at), message);
}

void ReadContext::RunDeferred() {
    // Fixups may defer further work; run until none is left.
    while (!deferred.empty()) {
        // The batch is moved out first because a fixup may call Defer, and growing the vector
        // being iterated would break the loop. The clear gives the moved-from vector a definite
        // empty state.
        auto batch = std::move(deferred);
        deferred.clear();
        for (auto& fixup : batch) fixup();
    }
}

namespace detail {

std::string ScalarOf(const YAML::Node& node, ReadContext& ctx) {
    if (!node.IsScalar()) ctx.Fail(node, "expected a single value");
    return node.Scalar();
}

YAML::Node Under(const YAML::Node& map, std::string_view key) {
    // Keys that are not scalars are skipped, and a node that is no map is returned itself, so the
    // caller still has a place to point an error at.
    if (map.IsMap())
        for (const auto& entry : map)
            if (entry.first.IsScalar() && entry.first.Scalar() == key) return entry.second;
    return map;
}

YAML::Node ListEntry(const YAML::Node& map, std::string_view key, size_t i) {
    YAML::Node list = Under(map, key);
    return list.IsSequence() && i < list.size() ? list[i] : map;
}

double NumberOf(const YAML::Node& node, ReadContext& ctx, double low, double high) {
    std::string text = ScalarOf(node, ctx);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12px" leaves end short of the text's
    // end and is refused. The finite check turns away "nan", "inf" and overflowing input such as
    // 1e999.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        ctx.Fail(node, "expected a number, not \"" + text + "\"");
    if (value < low || value > high) ctx.Fail(node, "number out of range: " + text);
    return value;
}

std::string PrintNumber(double value) {
    // Six significant digits hide the noise of a float widened to double: 0.1f prints as 0.1,
    // while 1234567 becomes 1.23457e+06.
    std::string text = fmt::format("{:.6g}", value);
    return text;
}

int VectorPartIndex(std::string_view part, int size) {
    int i = part == "x" ? 0 : part == "y" ? 1 : part == "z" ? 2 : part == "w" ? 3 : -1;
    // A part beyond the vector's size counts as unknown: "z" gives 2, which for size 2 becomes -1.
    return i < size ? i : -1;
}

int ColorPartIndex(std::string_view part) {
    return part == "r" ? 0 : part == "g" ? 1 : part == "b" ? 2 : part == "a" ? 3 : -1;
}

// out must point at N floats in a row; the vector codecs pass the address of x and rely on the
// other parts following it.
template <int N>
void ReadFloats(const YAML::Node& node, float* out, ReadContext& ctx) {
    if (node.IsScalar() && N > 1) {
        // One number fills every part: "scale: 2".
        float v = static_cast<float>(NumberOf(node, ctx, -1e30, 1e30));
        for (int i = 0; i < N; ++i) out[i] = v;
        return;
    }
    if (!node.IsSequence() || node.size() != N) ctx.Fail(node, fmt::format("expected a list of {} numbers", N));
    for (int i = 0; i < N; ++i) out[i] = static_cast<float>(NumberOf(node[i], ctx, -1e30, 1e30));
}

std::string PrintFloats(const float* values, int n) {
    std::string text = "[";
    for (int i = 0; i < n; ++i) text += (i ? ", " : "") + PrintNumber(values[i]);
    return text + "]";
}

}  // namespace detail

void Codec<bool>::Read(const YAML::Node& node, bool& value, ReadContext& ctx) {
    std::string text = detail::ScalarOf(node, ctx);
    if (text == "true" || text == "yes" || text == "on" || text == "1")
        value = true;
    else if (text == "false" || text == "no" || text == "off" || text == "0")
        value = false;
    else
        ctx.Fail(node, "expected true or false, not \"" + text + "\"");
}

void Codec<std::string>::Read(const YAML::Node& node, std::string& value, ReadContext& ctx) {
    // A key with nothing after it holds a null node, which ScalarOf would refuse; here it reads as
    // empty text.
    value = node.IsNull() ? std::string() : detail::ScalarOf(node, ctx);
}

void Codec<Vec2>::Read(const YAML::Node& node, Vec2& value, ReadContext& ctx) {
    detail::ReadFloats<2>(node, &value.x, ctx);
}
std::string Codec<Vec2>::Print(const Vec2& value) { return detail::PrintFloats(&value.x, 2); }
void Codec<Vec3>::Read(const YAML::Node& node, Vec3& value, ReadContext& ctx) {
    detail::ReadFloats<3>(node, &value.x, ctx);
}
std::string Codec<Vec3>::Print(const Vec3& value) { return detail::PrintFloats(&value.x, 3); }
void Codec<Vec4>::Read(const YAML::Node& node, Vec4& value, ReadContext& ctx) {
    detail::ReadFloats<4>(node, &value.x, ctx);
}
std::string Codec<Vec4>::Print(const Vec4& value) { return detail::PrintFloats(&value.x, 4); }

void Codec<Quat>::Read(const YAML::Node& node, Quat& value, ReadContext& ctx) {
    Vec3 euler;
    detail::ReadFloats<3>(node, &euler.x, ctx);
    value = Math::Euler(euler);
}
std::string Codec<Quat>::Print(const Quat& value) {
    Vec3 euler = Math::ToEuler(value);
    return detail::PrintFloats(&euler.x, 3);
}

void Codec<Color>::Read(const YAML::Node& node, Color& value, ReadContext& ctx) {
    if (node.IsScalar()) {
        if (!Color::FromHex(node.Scalar(), value))
            ctx.Fail(node, "expected a colour like #ff8800, not " + node.Scalar());
        return;
    }
    // Three channels mean an opaque colour; any other node goes on to the four-number reader,
    // whose error asks for four.
    if (node.IsSequence() && node.size() == 3) {
        float rgb[3];
        detail::ReadFloats<3>(node, rgb, ctx);
        value = {rgb[0], rgb[1], rgb[2], 1};
        return;
    }
    float rgba[4];
    detail::ReadFloats<4>(node, rgba, ctx);
    value = {rgba[0], rgba[1], rgba[2], rgba[3]};
}
std::string Codec<Color>::Print(const Color& value) {
    // Clamping first keeps each channel at two hex digits: 0.5 gives 127.5, rounded to 128 and
    // printed as 80, and 1.7 prints as ff.
    auto byte = [](float f) { return static_cast<int>(std::lround(Math::Clamp01(f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

bool NumberParts<Color>::Get(const Color& c, std::string_view part, double& out) {
    int i = detail::ColorPartIndex(part);
    if (i < 0) return false;
    // Indexing from r relies on the channels lying in the order r, g, b, a, matching
    // ColorPartIndex.
    out = (&c.r)[i];
    return true;
}
bool NumberParts<Color>::Set(Color& c, std::string_view part, double value) {
    int i = detail::ColorPartIndex(part);
    if (i < 0) return false;
    (&c.r)[i] = static_cast<float>(value);
    return true;
}
