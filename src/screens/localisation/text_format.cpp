/*
 * Fills numbered placeholders in one pass over the pattern and reads the parameters for them from
 * YAML. Format copies plain characters and passes each placeholder's value to FormatOne, which
 * uses Show without a format and CustomNumber for a number with one. One bad placeholder gives up
 * the whole text: an empty result from below becomes Format's error message and an empty result
 * for the caller.
 */
#include "screens/localisation/text_format.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>

namespace {

/// A number in a pattern of '0' and '#' digits, with an optional '.' and decimals. None for another pattern.
std::optional<std::string> CustomNumber(double number, std::string_view pattern) {
    size_t dot = pattern.find('.');
    std::string_view whole = pattern.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    // An empty pattern or a lone "." holds no digit to fill.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (std::string_view part : {whole, fraction})
        for (char c : part)
            if (c != '0' && c != '#') return std::nullopt;
    // Only "0" sets a minimum, and the number of decimals sets the maximum: "#0.0#" needs one
    // whole digit and one decimal and shows at most two decimals. Whole digits beyond the pattern
    // are never cut.
    int minWhole = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));
    int minFraction = static_cast<int>(std::count(fraction.begin(), fraction.end(), '0'));
    int maxFraction = static_cast<int>(fraction.size());
    // Rounded away from zero at the last shown decimal, as money and timers are shown.
    double scale = std::pow(10.0, maxFraction);
    double rounded = std::round(std::fabs(number) * scale) / scale;
    // For 5.5 in "00.0#" this gives "5.50"; the loop below drops one "0" and stops at the one
    // required decimal, then the whole part is padded, for "05.5".
    std::string digits = fmt::format("{:.{}f}", rounded, maxFraction);
    std::string wholeDigits = digits.substr(0, digits.find('.'));
    std::string fractionDigits = maxFraction > 0 ? digits.substr(digits.find('.') + 1) : "";
    while (static_cast<int>(fractionDigits.size()) > minFraction && fractionDigits.back() == '0')
        fractionDigits.pop_back();
    // Without a "0" before the point, a zero whole part is left out: 0.5 in "#.00" reads ".50".
    // Zero in "#" would leave nothing at all, hence the "0" put in below.
    if (wholeDigits == "0" && minWhole == 0) wholeDigits.clear();
    while (static_cast<int>(wholeDigits.size()) < minWhole) wholeDigits.insert(0, "0");
    std::string text = wholeDigits;
    if (!fractionDigits.empty()) text += "." + fractionDigits;
    if (text.empty()) text = "0";
    // Judged after rounding, so -0.004 in "0.00" reads "0.00" and not "-0.00".
    bool negative = number < 0 && rounded != 0;
    return negative ? "-" + text : text;
}

std::optional<std::string> FormatOne(const TextParam& param, std::string_view format) {
    if (format.empty()) return TextFormat::Show(param);
    if (const auto* text = std::get_if<std::string>(&param.value)) return *text;  // a text ignores a number format
    // Texts have returned above; the visitor still needs a branch for them, since it must compile
    // for each type in the variant.
    double number = std::visit(
        [](const auto& v) -> double {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return 0;
            else
                return static_cast<double>(v);
        },
        param.value);
    return CustomNumber(number, format);
}

// Takes the text only if all of it is a number. from_chars accepts a minus but no plus or leading
// blank, so "{0,-5}" is read and "{0, 5}" is refused.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string TextFormat::Show(const TextParam& param) {
    // A double goes through fmt for its shortest form, 1.5, where std::to_string would give
    // 1.500000.
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, double>)
                return fmt::format("{}", v);
            else
                return std::to_string(v);
        },
        param.value);
}

std::optional<std::string> TextFormat::Format(std::string_view pattern, const TextParams& params, std::string* error) {
    // The position is a byte index into the pattern, counted from 0.
    auto fail = [&](size_t at, const std::string& why) -> std::optional<std::string> {
        if (error) *error = fmt::format("{} at character {}", why, at);
        return std::nullopt;
    };
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // A placeholder's own closing brace never gets here, because the loop resumes after it.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return fail(i, "a lone '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) return fail(i, "an unclosed '{'");
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        std::string_view format;
        // The format is cut off before the comma is sought, so only a comma ahead of the colon
        // means alignment. "{0,5:00}" splits into index 0, width 5 and format "00", and 7 then
        // reads "07" after three blanks.
        if (size_t colon = inside.find(':'); colon != std::string_view::npos) {
            format = inside.substr(colon + 1);
            inside = inside.substr(0, colon);
        }
        int width = 0;
        if (size_t comma = inside.find(','); comma != std::string_view::npos) {
            if (!ParseInt(inside.substr(comma + 1), width)) return fail(i, "a bad alignment");
            inside = inside.substr(0, comma);
        }
        int index = -1;
        if (!ParseInt(inside, index) || index < 0) return fail(i, "a placeholder without a number");
        if (static_cast<size_t>(index) >= params.size())
            return fail(i, fmt::format("placeholder {{{}}} with {} parameters given", index, params.size()));
        std::optional<std::string> shown = FormatOne(params[static_cast<size_t>(index)], format);
        if (!shown) return fail(i, fmt::format("the format \"{}\"", format));
        // The width is a minimum: a longer value is shown whole.
        size_t pad = static_cast<size_t>(std::abs(width));
        if (shown->size() < pad) {
            std::string blanks(pad - shown->size(), ' ');
            *shown = width > 0 ? blanks + *shown : *shown + blanks;
        }
        out += *shown;
        i = close;
    }
    return out;
}

void Codec<TextParam>::Read(const YAML::Node& node, TextParam& value, ReadContext& ctx) {
    if (!node.IsScalar()) ctx.Fail(node, "expected a number or a text");
    const std::string& scalar = node.Scalar();
    if (node.Tag() != "!") {  // a quoted scalar stays a text
        // Whole numbers are tried first, so 12 stays an integer. 1.5 stops at the point and is
        // read as a double, as is a whole number too large for 64 bits; what neither reads in full
        // is a text.
        int64_t whole = 0;
        auto [end, ec] = std::from_chars(scalar.data(), scalar.data() + scalar.size(), whole);
        if (ec == std::errc() && end == scalar.data() + scalar.size() && !scalar.empty()) {
            value = TextParam(whole);
            return;
        }
        double number = 0;
        auto [dend, dec] = std::from_chars(scalar.data(), scalar.data() + scalar.size(), number);
        if (dec == std::errc() && dend == scalar.data() + scalar.size() && !scalar.empty()) {
            value = TextParam(number);
            return;
        }
    }
    value = TextParam(scalar);
}
