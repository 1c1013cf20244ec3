/*
 * Turns patterns with numbered placeholders into text. Composite scans the pattern once and hands
 * each placeholder's argument and format to FormatValue, which Value also calls for a single
 * argument. Numbers become a Decimal, a digit string with a movable point, so scaling and rounding
 * work on decimal digits and not on binary fractions. Without a format Plain prints that;
 * otherwise Standard rewrites a letter format as a custom pattern, and Custom picks a section, has
 * Analyse measure it, rounds, and lets Emit print. No state is kept between calls, and malformed
 * input leaves through Fail as an exception.
 */
#include "platform/core/format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace {

// Must stay [[noreturn]]: Standard ends its switch with a call to this and has no return after it.
[[noreturn]] void Fail(std::string_view where, std::string_view what) {
    throw std::invalid_argument(fmt::format("format \"{}\": {}", where, what));
}

/// A number as decimal digits: 0.d1d2d3... times 10^point, with no leading or trailing zeros (none at all for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }
    int Size() const { return static_cast<int>(digits.size()); }

    /// The digit at a place: 0 for units, 1 for tens, -1 for tenths.
    char DigitAt(int place) const {
        // For 12.5 the digits are "125" and point is 2, so place 0 gives index 1, the '2'. Places
        // outside the stored digits read as '0', which lets callers pad on either side.
        int index = point - 1 - place;
        return index >= 0 && index < Size() ? digits[index] : '0';
    }

    // Drops trailing zeros only. Leading ones would break the form too, but the conversions and
    // Round do not produce them.
    void Trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) point = 0;
    }

    /// Keeps `fraction` digits after the point, rounding halves away from zero.
    void Round(int fraction) {
        // The number of stored digits that survive. It is negative when even the first digit lies
        // more than one place beyond the last kept one, as with 0.05 at no decimals, so the result
        // is zero.
        int keep = point + fraction;
        if (keep >= Size()) return;
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            // Carries through a run of nines. If it runs off the front, a new leading 1 moves the
            // point: 9.96 to one decimal goes from "996" to "99", then "00", then "100" with point
            // 2, which is 10. With nothing kept, 0.5 becomes 1 the same way.
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[i];
            }
        }
        Trim();
    }
};

Decimal FromInteger(bool negative, std::uint64_t magnitude) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    // The point is set from the full length before Trim shortens the digits: 1200 ends as "12"
    // with point 4.
    Decimal d{negative, std::string(buffer, end), static_cast<int>(end - buffer)};
    if (magnitude == 0) d.digits.clear();
    d.Trim();
    return d;
}

/// The shortest digits that read back as the same float or double.
template <class F>
Decimal FromFloating(F value) {
    char buffer[40];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view text(buffer, end - buffer);
    Decimal d;
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus sign but no plus sign, so the plus has to go first.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific form has one digit before its point and Decimal has none, hence the 1: 15 arrives
    // as 1.5e+01 and becomes "15" with point 2.
    d.point = exponent + 1;
    if (d.digits.find_first_not_of('0') == std::string::npos) d.digits.clear();
    d.Trim();
    return d;
}

/// The plain form: all the digits, in scientific notation ("1E+15") for floating values of 1E+15 and up or below 1E-5.
std::string Plain(const Decimal& d, bool floating) {
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    int exponent = d.point - 1;
    if (floating && (exponent >= 15 || exponent < -5)) {
        out += d.digits[0];
        if (d.Size() > 1) out.append(".").append(d.digits, 1);
        return out + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    // For 0.05, stored as "5" with point -1, this writes the units zero, the integer loop does
    // nothing, and the fraction loop runs over places -1 and -2 to give "05".
    if (d.point <= 0) out += '0';
    for (int place = d.point - 1; place >= 0; --place) out += d.DigitAt(place);
    if (d.Size() > d.point) {
        out += '.';
        for (int place = -1; place >= d.point - d.Size(); --place) out += d.DigitAt(place);
    }
    return out;
}

// Literal tokens carry the character to print. The other kinds have a meaning in the pattern, and
// of those only Percent is also printed from its character.
enum class Kind { Zero, Hash, Point, Comma, Percent, Literal, Section };
struct Token {
    Kind kind;
    char c = 0;
};

// Quotes and escapes are resolved here, before Custom splits the sections, so a quoted or escaped
// ';' or '0' is plain text to everything after.
std::vector<Token> Tokenize(std::string_view format, std::string_view where) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        static constexpr std::pair<char, Kind> plain[] = {{'0', Kind::Zero},    {'#', Kind::Hash},
                                                          {'.', Kind::Point},   {',', Kind::Comma},
                                                          {'%', Kind::Percent}, {';', Kind::Section}};
        auto found = std::find_if(std::begin(plain), std::end(plain), [c](const auto& p) { return p.first == c; });
        if (found != std::end(plain)) {
            tokens.push_back({found->second, c});
            continue;
        }
        switch (c) {
            case '\\':
                if (++i == format.size()) Fail(where, "ends with a lone backslash");
                tokens.push_back({Kind::Literal, format[i]});
                break;
            case '\'':
            case '"': {
                // The quote ends at the next character of the same kind. A backslash inside has no
                // special meaning, and the other kind of quote can appear freely.
                size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) Fail(where, "a quoted literal is not closed");
                for (char q : format.substr(i + 1, close - i - 1)) tokens.push_back({Kind::Literal, q});
                i = close;
                break;
            }
            case 'E':
            case 'e': {
                // Only an E followed by a zero, with or without a sign between, counts as an
                // exponent pattern. Any other E is ordinary text, so a word in a pattern needs no
                // quotes for it.
                std::string_view rest = format.substr(i + 1);
                if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) rest.remove_prefix(1);
                if (!rest.empty() && rest[0] == '0') Fail(where, "exponent patterns are not supported");
                tokens.push_back({Kind::Literal, c});
                break;
            }
            default:
                tokens.push_back({Kind::Literal, c});
        }
    }
    return tokens;
}

/// What a section of a custom pattern asks for.
struct Layout {
    int intPlaces = 0;  // digit placeholders before the point
    int minInt = 0;     // integer digits always shown (from the first 0 on)
    int maxFrac = 0;    // digit placeholders after the point
    int minFrac = 0;    // fraction digits always shown (up to the last 0)
    int scale = 0;      // commas just before the point: each divides by 1000
    int percent = 0;    // each % multiplies by 100
    bool grouping = false;
};

// Measures one section without printing, because Emit must know the number of placeholders before
// it reaches the first. For "#,##0.0#" the result is intPlaces 4, minInt 1, maxFrac 2, minFrac 1
// and grouping.
Layout Analyse(std::span<const Token> section) {
    Layout layout;
    bool fraction = false;
    int firstZero = -1, commaAt = -1, commas = 0;
    for (const Token& t : section) {
        switch (t.kind) {
            case Kind::Zero:
            case Kind::Hash:
                if (fraction) {
                    ++layout.maxFrac;
                    if (t.kind == Kind::Zero) layout.minFrac = layout.maxFrac;
                } else {
                    if (t.kind == Kind::Zero && firstZero < 0) firstZero = layout.intPlaces;
                    ++layout.intPlaces;
                }
                break;
            case Kind::Point:
                fraction = true;
                break;
            case Kind::Comma:
                if (fraction || layout.intPlaces == 0) break;
                // commaAt is the count of integer placeholders seen when the current run of commas
                // began. An equal count means the run goes on; a different one means digits
                // followed the earlier run, which therefore stood between digits and asks for
                // grouping.
                if (commaAt == layout.intPlaces) {
                    ++commas;
                } else {
                    if (commaAt >= 0) layout.grouping = true;
                    commaAt = layout.intPlaces;
                    commas = 1;
                }
                break;
            case Kind::Percent:
                ++layout.percent;
                break;
            default:
                break;
        }
    }
    // Only a run after the last integer placeholder scales. "0,," gives scale 2, so 12345678
    // prints as 12, while "#,##0," both groups and divides by 1000.
    if (commaAt >= 0 && commaAt == layout.intPlaces) layout.scale = commas;
    if (commaAt >= 0 && commaAt < layout.intPlaces) layout.grouping = true;
    layout.minInt = firstZero < 0 ? 0 : layout.intPlaces - firstZero;
    return layout;
}

// Expects d already scaled and rounded for this layout, since it cuts off fraction digits past
// maxFrac without rounding them.
std::string Emit(std::span<const Token> section, const Layout& layout, const Decimal& d, bool sign) {
    std::string out = sign && d.negative && !d.IsZero() ? "-" : "";
    int intDigits = std::max(d.point, 0);
    // Shows as many fraction digits as the value has, but at least minFrac and at most maxFrac:
    // under "0.0##", 2 prints as 2.0 and 1.25 as 1.25.
    int fracShown = std::clamp(std::max(layout.minFrac, d.Size() - d.point), 0, layout.maxFrac);
    auto integerDigit = [&](int place) {
        out += d.DigitAt(place);
        // Commas follow the digit's place in the number, not where they stood in the pattern.
        if (layout.grouping && place > 0 && place % 3 == 0) out += ',';
    };
    int place = layout.intPlaces, fracPlace = 0;
    bool fraction = false;
    for (const Token& t : section) {
        switch (t.kind) {
            case Kind::Zero:
            case Kind::Hash:
                if (fraction) {
                    if (++fracPlace <= fracShown) out += d.DigitAt(-fracPlace);
                    break;
                }
                // With "00" and 12345, the first placeholder is place 1, so places 4 to 2 print
                // "123" here and the two placeholders add "45".
                if (--place == layout.intPlaces - 1)  // the first placeholder takes the digits beyond the pattern
                    for (int p = intDigits - 1; p > place; --p) integerDigit(p);
                if (place < intDigits || place < layout.minInt) integerDigit(place);
                break;
            case Kind::Point:
                if (fraction) break;
                // A pattern such as ".00" has no integer placeholder to print the whole part, so
                // it goes out just before the point: 12.5 gives 12.50.
                if (layout.intPlaces == 0)
                    for (int p = intDigits - 1; p >= 0; --p) integerDigit(p);
                fraction = true;
                // The point disappears when no fraction digit follows it, so 5 under "0.##" prints
                // as 5.
                if (fracShown > 0) out += '.';
                break;
            case Kind::Percent:
            case Kind::Literal:
                out += t.c;
                break;
            default:
                break;
        }
    }
    return out;
}

// The sections are spans into tokens, so tokens must not change once they are split.
std::string Custom(Decimal d, std::string_view format, std::string_view where) {
    std::vector<Token> tokens = Tokenize(format, where);
    std::vector<std::span<const Token>> sections;
    auto start = tokens.begin();
    for (auto it = tokens.begin();; ++it) {
        if (it == tokens.end() || it->kind == Kind::Section) {
            sections.emplace_back(start, it);
            if (it == tokens.end()) break;
            start = it + 1;
        }
    }
    if (sections.size() > 3) Fail(where, "more than three sections");
    // An empty second or third section counts as absent, and the first one takes its numbers.
    bool hasZero = sections.size() == 3 && !sections[2].empty();
    size_t chosen = d.negative && sections.size() >= 2 && !sections[1].empty() ? 1 : 0;
    if (d.IsZero() && hasZero) chosen = 2;
    Layout layout = Analyse(sections[chosen]);
    Decimal value = d;
    // Scaling only moves the point, so it is exact, and it must come before rounding: 0.125 under
    // "0%" becomes 12.5 and then 13.
    value.point += 2 * layout.percent - 3 * layout.scale;
    value.Round(layout.maxFrac);
    // Rounding can produce a zero that the first choice did not see. With "0;(0);none", -0.4
    // starts in the negative section and ends up printing "none".
    if (value.IsZero() && hasZero && chosen != 2) {
        chosen = 2;
        layout = Analyse(sections[chosen]);
    }
    // Only the first section gets an automatic minus sign. A negative section marks the number
    // itself, so -5 under "0;(0)" prints as (5).
    return Emit(sections[chosen], layout, value, chosen == 0);
}

/// A standard format as the custom pattern it stands for, or "" when `format` is no standard one.
std::string Standard(std::string_view format, bool integer, std::string_view where) {
    // Standard formats are one letter and at most two digits. Whatever does not fit that shape is
    // left to be read as a custom pattern, but a lone unknown letter is an error.
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return {};
    int precision = -1;
    if (format.size() > 1) {
        auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), precision);
        if (error != std::errc() || end != format.data() + format.size()) return {};
    }
    auto fraction = [&](int fallback) {
        int n = precision < 0 ? fallback : precision;
        std::string text;
        if (n > 0) text.append(".").append(n, '0');
        return text;
    };
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
        case 'F':
            return std::string("0").append(fraction(2));
        case 'N':
            return std::string("#,##0").append(fraction(2));
        case 'P':
            return std::string("#,##0").append(fraction(2)).append(" %");
        case 'D':
            if (!integer) Fail(where, "D needs an integer");
            // One zero per required digit: D5 gives "00000", which prints 42 as 00042. D and D0
            // both ask for one digit.
            return std::string(std::max(precision, 1), '0');
        default:
            Fail(where, fmt::format("unsupported standard format {}", format));
    }
}

std::string FormatValue(const FormatArg& arg, std::string_view format, std::string_view where) {
    if (const auto* text = std::get_if<std::string>(&arg.value)) return *text;
    Decimal d;
    bool floating = false;
    if (const auto* i = std::get_if<std::int64_t>(&arg.value)) {
        // Negating in unsigned arithmetic also covers the smallest 64-bit integer, whose magnitude
        // does not fit in the signed type.
        d = FromInteger(*i < 0, *i < 0 ? 0 - static_cast<std::uint64_t>(*i) : static_cast<std::uint64_t>(*i));
    } else if (const auto* u = std::get_if<std::uint64_t>(&arg.value)) {
        d = FromInteger(false, *u);
    } else {
        double v = std::holds_alternative<float>(arg.value) ? std::get<float>(arg.value) : std::get<double>(arg.value);
        if (std::isnan(v)) return "NaN";
        if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
        // A float is converted from its own type. Widened to double first, 0.1f would print as
        // 0.10000000149011612. The widened copy serves only the tests for NaN and infinity.
        d = std::holds_alternative<float>(arg.value) ? FromFloating(std::get<float>(arg.value)) : FromFloating(v);
        floating = true;
    }
    if (format.empty()) return Plain(d, floating);
    // Custom receives a view into this string, so it has to live until that call returns.
    std::string standard = Standard(format, !floating, where);
    return Custom(d, standard.empty() ? format : std::string_view(standard), where);
}

// Counts the bytes that are not UTF-8 continuation bytes, so an accented letter stored in two
// bytes takes one column of the alignment width.
size_t CodePoints(std::string_view text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

}  // namespace

namespace Format {

std::string Composite(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    size_t i = 0, n = pattern.size();
    auto number = [&](std::string_view what) {
        size_t start = i;
        int value = 0;
        // Stopping at seven digits keeps the value far from overflowing an int. An eighth digit
        // stays unread and makes the placeholder fail as not closed.
        while (i < n && i - start < 7 && pattern[i] >= '0' && pattern[i] <= '9')
            value = value * 10 + (pattern[i++] - '0');
        if (i == start) Fail(pattern, fmt::format("placeholder at offset {} has no {}", start, what));
        return value;
    };
    auto skipBlanks = [&] {
        while (i < n && pattern[i] == ' ') ++i;
    };
    while (i < n) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 >= n || pattern[i + 1] != '}') Fail(pattern, fmt::format("lone '}}' at offset {}", i));
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t open = i++;
        // Blanks are accepted after the index and around the alignment, but not before the index.
        int index = number("index");
        skipBlanks();
        int alignment = 0;
        if (i < n && pattern[i] == ',') {
            ++i;
            skipBlanks();
            bool left = i < n && pattern[i] == '-';
            if (left) ++i;
            alignment = number("alignment") * (left ? -1 : 1);
            skipBlanks();
        }
        std::string_view format;
        if (i < n && pattern[i] == ':') {
            size_t start = ++i;
            while (i < n && pattern[i] != '}' && pattern[i] != '{') ++i;
            format = pattern.substr(start, i - start);
        }
        if (i >= n || pattern[i] != '}') Fail(pattern, fmt::format("placeholder at offset {} is not closed", open));
        ++i;
        if (static_cast<size_t>(index) >= args.size())
            Fail(pattern, fmt::format("placeholder {{{}}} has no argument ({} given)", index, args.size()));
        std::string text = FormatValue(args[index], format, pattern);
        size_t width = static_cast<size_t>(std::abs(alignment)), length = CodePoints(text);
        // The width is a minimum and longer text is not cut. A positive alignment pads on the
        // left, a negative one on the right.
        if (alignment > 0 && length < width) out.append(width - length, ' ');
        out += text;
        if (alignment < 0 && length < width) out.append(width - length, ' ');
    }
    return out;
}

std::string Value(const FormatArg& arg, std::string_view format) { return FormatValue(arg, format, format); }

}  // namespace Format
