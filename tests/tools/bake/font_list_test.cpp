/*
 * Checks that a YAML list of fonts is read in order, that one installed file is chosen for a font,
 * and that a bad list is refused with a message saying where. Whether a path is installed is asked
 * through a function, so no test depends on the fonts of the machine it runs on.
 */
#include "bake/font_list.h"

#include <gtest/gtest.h>

#include "bake/bake_error.h"

namespace {

namespace fs = std::filesystem;

TEST(FontList, TakesTheFirstInstalledPath) {
    auto fonts = Bake::ParseFontList(
        "Play:\n"
        "  package: fonts-play\n"
        "  paths: [/usr/share/fonts/truetype/play/Play-Regular.ttf]\n"
        "WenQuanYi Micro Hei:\n"
        "  package: fonts-wqy-microhei\n"
        "  paths: [/old/wqy-microhei.ttc, /new/wqy-microhei.ttc]\n");
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[1].name, "WenQuanYi Micro Hei");
    EXPECT_EQ(fonts[1].package, "fonts-wqy-microhei");
    // Only paths under /new/ count as installed, so the second font's first path is passed over
    // and the first font has none left.
    auto installed = [](const fs::path& path) { return path.string().starts_with("/new/"); };
    fs::path chosen = Bake::ChooseFontFile(fonts[1], installed);
    EXPECT_EQ(chosen, "/new/wqy-microhei.ttc");
    // The name comes from the list and the extension from the chosen file, so a collection stays
    // .ttc.
    EXPECT_EQ(Bake::FontOutput(fonts[1], chosen), "fonts/WenQuanYi Micro Hei.ttc");
    try {
        Bake::ChooseFontFile(fonts[0], installed);
        ADD_FAILURE() << "a missing font was taken";
    } catch (const Bake::BakeError& error) {
        EXPECT_NE(std::string(error.what()).find("Debian package fonts-play"), std::string::npos) << error.what();
    }
}

TEST(FontList, RefusesABadList) {
    // The last case is broken YAML, which must also arrive as a BakeError with a line.
    const std::pair<const char*, const char*> cases[] = {
        {"- Play\n", "not a map"},
        {"Play:\n  package: fonts-play\n", "line 1: Play needs a package and paths"},
        {"Play:\n  package: fonts-play\n  paths: [fonts/Play.ttf]\n", "line 3: a font's path must be absolute"},
        {"../Play:\n  package: fonts-play\n  paths: [/a.ttf]\n", "cannot be a file name"},
        {"Play:\n  package: fonts-play\n  path: [/a.ttf]\n", "line 3: \"path\" is not"},
        {"Play: [\n", "line 2"},
    };
    for (const auto& [yaml, says] : cases) {
        try {
            Bake::ParseFontList(yaml);
            ADD_FAILURE() << "not refused: " << yaml;
        } catch (const Bake::BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << yaml << ": " << error.what();
        }
    }
}

}  // namespace
