/*
 * Finds a sprite's size by searching the SVG as plain text, without an XML parser. SpriteSize asks
 * for a "bake:" comment first and looks at the viewBox only when there is none. Both ways end in
 * Checked, which rounds and applies the limits, so its `from` text is what tells the reader which
 * of the two gave a bad size.
 */
#include "bake/sprite_size.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bake/bake_error.h"
#include "bake/text.h"

namespace Bake {
namespace {

// The number must fill the whole text: "64" is read, "64px" and an empty text give nullopt.
std::optional<double> Number(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

PixelSize Checked(double width, double height, std::string_view from) {
    // Rounding comes before the range check, so 0.5 becomes 1 and passes while 0.4 becomes 0 and
    // is refused. The message shows the sizes as they were given.
    long w = std::lround(width), h = std::lround(height);
    if (w < 1 || h < 1 || w > kLargestSprite || h > kLargestSprite) {
        throw BakeError(
            fmt::format("the size {}x{} from {} is not between 1 and {} pixels", width, height, from, kLargestSprite));
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

/// The text of the first comment that starts with "bake:", after it; nullopt when there is none.
std::optional<std::string_view> BakeComment(std::string_view svg) {
    for (std::size_t at = svg.find("<!--"); at != std::string_view::npos; at = svg.find("<!--", at)) {
        std::size_t end = svg.find("-->", at + 4);
        // A comment that is never closed ends the search, since everything after it belongs to it.
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view inside = Trimmed(svg.substr(at + 4, end - at - 4));
        // The first "bake:" comment is returned whatever it says, so that SpriteSize can refuse
        // one it can't read instead of quietly using the viewBox.
        if (inside.starts_with("bake:")) return Trimmed(inside.substr(5));
        at = end + 3;
    }
    return std::nullopt;
}

/// "size 64x48" (blanks allowed around the x).
std::optional<PixelSize> SizeWords(std::string_view words) {
    if (!words.starts_with("size")) return std::nullopt;
    std::string digits;
    // Dropping the blanks turns " 64 x 48" into "64x48", which is then split at the x.
    for (char c : words.substr(4)) {
        if (kBlanks.find(c) == std::string_view::npos) digits += c;
    }
    std::size_t x = digits.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto width = Number(std::string_view(digits).substr(0, x));
    auto height = Number(std::string_view(digits).substr(x + 1));
    // Fractions are refused here, not rounded as for a viewBox. A whole number out of range passes
    // this line and makes Checked throw.
    if (!width || !height || *width != std::floor(*width) || *height != std::floor(*height)) return std::nullopt;
    return Checked(*width, *height, "its bake comment");
}

/// The value of the viewBox attribute; nullopt when there is none.
std::optional<std::string_view> ViewBox(std::string_view svg) {
    for (std::size_t at = svg.find("viewBox"); at != std::string_view::npos; at = svg.find("viewBox", at + 1)) {
        std::size_t cursor = svg.find_first_not_of(kBlanks, at + 7);
        // A mention of the word without an equals sign and a quote after it is passed over, and
        // the search goes on behind it.
        if (cursor == std::string_view::npos || svg[cursor] != '=') continue;
        cursor = svg.find_first_not_of(kBlanks, cursor + 1);
        if (cursor == std::string_view::npos || (svg[cursor] != '"' && svg[cursor] != '\'')) continue;
        // The value ends at the same kind of quote that opened it.
        std::size_t close = svg.find(svg[cursor], cursor + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return svg.substr(cursor + 1, close - cursor - 1);
    }
    return std::nullopt;
}

}  // namespace

PixelSize SpriteSize(std::string_view svg) {
    if (std::optional<std::string_view> words = BakeComment(svg)) {
        if (std::optional<PixelSize> size = SizeWords(*words)) return *size;
        throw BakeError(fmt::format("the comment \"bake: {}\" is not \"bake: size WIDTHxHEIGHT\"", *words));
    }
    if (std::optional<std::string_view> box = ViewBox(svg)) {
        std::vector<double> numbers;
        std::size_t at = 0;
        // Commas separate numbers as blanks do, so "0 0 64,48" gives 0, 0, 64 and 48. After the
        // last number `at` becomes npos, which ends the loop.
        while ((at = box->find_first_not_of(" \t\r\n,", at)) != std::string_view::npos) {
            std::size_t end = box->find_first_of(" \t\r\n,", at);
            std::optional<double> number = Number(box->substr(at, end == std::string_view::npos ? end : end - at));
            if (!number) break;
            numbers.push_back(*number);
            at = end;
        }
        if (numbers.size() != 4) {
            throw BakeError(fmt::format("its viewBox \"{}\" is not four numbers", *box));
        }
        // The first two numbers place the box's corner and have no bearing on the size.
        return Checked(numbers[2], numbers[3], fmt::format("its viewBox \"{}\"", *box));
    }
    throw BakeError("it gives no size: add a viewBox or a comment <!-- bake: size WIDTHxHEIGHT -->");
}

}  // namespace Bake
