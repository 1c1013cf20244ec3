#pragma once
// Texts with numbered placeholders, filled with parameters: "{0}" is the first parameter, "{1:00}" the second
// padded with zeros to at least two digits, "{0,5}" the first right-aligned in five characters ("{0,-5}" left);
// "{{" and "}}" stand for braces. A parameter is a whole number, a number or a text. Number formats are runs of "0"
// (a digit always shown) and "#" (a digit shown when it counts), with an optional "." and decimals, as in "0.00".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/codec.h"

/// One value for a placeholder.
struct TextParam {
    std::variant<int64_t, double, std::string> value;

    TextParam() : value(int64_t{0}) {}
    TextParam(int v) : value(int64_t{v}) {}
    TextParam(int64_t v) : value(v) {}
    TextParam(double v) : value(v) {}
    TextParam(float v) : value(double{v}) {}
    TextParam(std::string v) : value(std::move(v)) {}
    TextParam(const char* v) : value(std::string(v)) {}
    bool operator==(const TextParam&) const = default;
};

using TextParams = std::vector<TextParam>;

namespace TextFormat {

/// The text with its placeholders filled, or none when a placeholder is malformed, names a parameter that was not
/// given or has a format that is not understood; `error`, when given, then says which and where.
std::optional<std::string> Format(std::string_view pattern, const TextParams& params, std::string* error = nullptr);

/// The parameter as a placeholder without a format shows it.
std::string Show(const TextParam& param);

}  // namespace TextFormat

/// In content a parameter is a scalar: a whole number, a number, or else a text ("'12'" keeps digits as a text).
template <>
struct Codec<TextParam> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, TextParam& value, ReadContext& ctx);
    static std::string Print(const TextParam& value) { return TextFormat::Show(value); }
};
