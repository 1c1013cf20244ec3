/*
 * Checks how a size in pixels is read from SVG text: a bake comment is taken first, then the
 * viewBox, and text with neither, or with a bad one, is refused with a BakeError.
 */
#include "bake/sprite_size.h"

#include <gtest/gtest.h>

#include "bake/bake_error.h"

namespace {

using Bake::PixelSize;

TEST(SpriteSize, TheCommentWinsOverTheViewBox) {
    // Offsets and the width attribute play no part, and fractions round to the nearest pixel: a
    // viewBox of 31.6 by 8.4 gives 32 x 8.
    const std::pair<const char*, PixelSize> cases[] = {
        {R"(<svg viewBox="0 0 12 8"><!-- bake: size 24x16 --></svg>)", {24, 16}},
        {"<svg viewBox='0 0 12 8'>\n<!--\n  bake:  size 64 x 48\n-->\n</svg>", {64, 48}},
        {R"(<svg viewBox="0 0 12 8"></svg>)", {12, 8}},
        {R"(<svg viewBox = "-4,-4, 31.6,  8.4"></svg>)", {32, 8}},
        {R"(<svg width="100" viewBox="0 0 12 8"><!-- a plain comment --></svg>)", {12, 8}},
    };
    for (const auto& [svg, size] : cases) EXPECT_EQ(Bake::SpriteSize(svg), size) << svg;
}

TEST(SpriteSize, RefusesAMissingOrBadSize) {
    // A misspelt bake comment is refused even though the viewBox beside it gives a good 12 x 8, so
    // a typing slip cannot quietly change the size.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<svg width="12" height="8"></svg>)", "gives no size"},
        {R"(<svg viewBox="0 0 12"></svg>)", "viewBox"},
        {R"(<svg viewBox="0 0 0 8"></svg>)", "not between"},
        {R"(<svg viewBox="0 0 a b"></svg>)", "viewBox"},
        {R"(<svg viewBox="0 0 12 8"><!-- bake: size 9000x16 --></svg>)", "not between"},
        {R"(<svg viewBox="0 0 12 8"><!-- bake: sise 24x16 --></svg>)", "bake: size WIDTHxHEIGHT"},
    };
    for (const auto& [svg, says] : cases) {
        try {
            Bake::SpriteSize(svg);
            ADD_FAILURE() << "not refused: " << svg;
        } catch (const Bake::BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << svg << ": " << error.what();
        }
    }
}

}  // namespace
