#include "bake/sprite_size.h"

#include <cmath>
#include <regex>
#include <string>

#include <fmt/format.h>

#include "bake/bake_error.h"

namespace Bake {
namespace {

PixelSize Checked(double width, double height, std::string_view from) {
    long w = std::lround(width), h = std::lround(height);
    if (w < 1 || h < 1 || w > kLargestSprite || h > kLargestSprite) {
        throw BakeError(
            fmt::format("the size {}x{} from {} is not between 1 and {} pixels", width, height, from, kLargestSprite));
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

PixelSize SpriteSize(std::string_view svg) {
    const std::string text(svg);
    static const std::regex directive(R"(<!--\s*bake:([\s\S]*?)-->)");
    static const std::regex size(R"(\s*size\s+(\d+)\s*x\s*(\d+)\s*)");
    std::smatch found;
    if (std::regex_search(text, found, directive)) {
        std::smatch numbers;
        const std::string words = found[1].str();
        if (!std::regex_match(words, numbers, size)) {
            throw BakeError(fmt::format("the comment \"{}\" is not \"bake: size WIDTHxHEIGHT\"", found[0].str()));
        }
        return Checked(std::stod(numbers[1].str()), std::stod(numbers[2].str()), "its bake comment");
    }
    static const std::regex viewBox(R"re(\bviewBox\s*=\s*["']([^"']*)["'])re");
    if (std::regex_search(text, found, viewBox)) {
        static const std::regex fourNumbers(R"(\s*(\S+?)[\s,]+(\S+?)[\s,]+(\S+?)[\s,]+(\S+?)\s*)");
        std::smatch numbers;
        const std::string box = found[1].str();
        double width = 0, height = 0;
        if (std::regex_match(box, numbers, fourNumbers)) {
            try {
                width = std::stod(numbers[3].str());
                height = std::stod(numbers[4].str());
            } catch (const std::exception&) {
                width = height = 0;
            }
        }
        return Checked(width, height, fmt::format("its viewBox \"{}\"", box));
    }
    throw BakeError("it gives no size: add a viewBox or a comment <!-- bake: size WIDTHxHEIGHT -->");
}

}  // namespace Bake
