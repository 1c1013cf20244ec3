/*
 * Tests text from markup to finished lines: parsing into coloured characters, line breaking, the
 * choice of font face, and the Text component that fits all this into a box. The free helpers work
 * in pixels and call the layout directly, while the component tests build a UiScene of 1280x720,
 * where 5 pixels make a unit. Most expected widths are measured with the same layout code instead
 * of being written as numbers, so the cases do not hang on the exact metrics of a font. The last
 * test uses a font table of its own with a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/fonts.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "ui_scene.h"

namespace {

/// The lines of a layout as UTF-8, without their trailing blanks.
std::vector<std::string> Lines(const LaidText& laid, const std::u32string& text) {
    std::vector<std::string> lines;
    for (const LaidText::Line& line : laid.lines) {
        // A line is a range of characters in the parsed text, so `text` must be what the layout
        // saw. With markup in it the tags would shift the ranges.
        std::u32string part = text.substr(line.first, line.count);
        while (!part.empty() && (part.back() == U' ' || part.back() == U'\n')) part.pop_back();
        lines.push_back(RichText::Encode(part));
    }
    return lines;
}

// The box is 1000 pixels high so that height never matters in these cases. A width of 0 lays the
// text out without wrapping, which AdvanceOf relies on to measure it.
LaidText Lay(const std::string& text, float boxWidth, int pixelSize = 20) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.box = {boxWidth, 1000};
    return LayoutText(RichText::Parse(text, Color(1, 1, 1), false, true), style, Fonts::Get());
}

int AdvanceOf(const std::string& text, int pixelSize = 20) { return Lay(text, 0, pixelSize).size.x; }

TEST(TextLayout, BreaksLatinBetweenWordsCjkBetweenCharactersAndKeepsClosingMarksOn) {
    struct Case {
        std::string text;
        std::string fitsOnALine;  // sets the box's width
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the quick brown fox jumps", "the quick brown", {"the quick brown", "fox jumps"}},
        {"Съешь же ещё этих", "Съешь же", {"Съешь же", "ещё этих"}},
        {"日本語の文章です", "日本語", {"日本語", "の文章", "です"}},
        // A full stop may not begin a line: the character before it goes down with it.
        {"一二三。四", "一二三", {"一二", "三。四"}},
        // A word longer than the line is cut where it must be.
        {"abcdefghij", "abcd", {"abcd", "efgh", "ij"}},
        {"one\ntwo", "one two three", {"one", "two"}},
    };
    for (const Case& c : cases) {
        // The box is exactly as wide as the sample. For the sample of three CJK characters the
        // eight of the text fall into lines of 3, 3 and 2.
        LaidText laid = Lay(c.text, static_cast<float>(AdvanceOf(c.fitsOnALine)));
        EXPECT_EQ(Lines(laid, RichText::Decode(c.text)), c.lines) << c.text;
        for (const LaidText::Line& line : laid.lines) EXPECT_LE(line.width, AdvanceOf(c.fitsOnALine)) << c.text;
    }
}

TEST(TextLayout, ColourMarkupColoursItsSpanAndUnknownTagsShowAsWritten) {
    Color base(1, 1, 1, 0.5f), blue;
    ASSERT_TRUE(Color::FromHex("#66bbff", blue));
    std::vector<StyledChar> chars =
        RichText::Parse("a<color='#66bbff'>b<color=red>c</color>d</color>e<x>", base, false, true);
    // Tags that were understood leave no characters behind, while the unknown <x> stays as three.
    std::u32string shown;
    for (const StyledChar& c : chars) shown += c.c;
    EXPECT_EQ(RichText::Encode(shown), "abcde<x>");
    EXPECT_EQ(chars[0].color, base);
    // A tag replaces red, green and blue but keeps the alpha of the base colour, so faded text
    // stays faded.
    EXPECT_EQ(chars[1].color, Color(blue.r, blue.g, blue.b, 0.5f));
    EXPECT_EQ(chars[2].color, Color(1, 0, 0, 0.5f));
    // After the inner tag closes, the outer colour is back, so the colours have to be kept as a
    // stack.
    EXPECT_EQ(chars[3].color, chars[1].color);
    EXPECT_EQ(chars[4].color, base);
    // Without markup the tags are text.
    EXPECT_EQ(RichText::Parse("<b>x</b>", base, false, false).size(), 8u);

    // The glyphs carry the colours of their characters.
    LaidText laid = Lay("a<color=#66bbff>b</color>", 0);
    ASSERT_EQ(laid.glyphs.size(), 2u);
    EXPECT_EQ(laid.glyphs[1].color, blue);
}

TEST(TextLayout, CjkCharactersComeFromTheFallbackFace) {
    Fonts& fonts = Fonts::Get();
    Fonts::Found latin = fonts.Lookup("Play", false, U'A');
    Fonts::Found cyrillic = fonts.Lookup("Play", false, U'Ж');
    Fonts::Found cjk = fonts.Lookup("Play", false, U'字');
    // Glyph 0 is the one a font shows for characters it lacks, so any other index means the face
    // really has the character.
    EXPECT_NE(latin.index, 0u);
    EXPECT_EQ(cyrillic.face, latin.face);
    EXPECT_NE(cjk.index, 0u);
    EXPECT_NE(cjk.face, latin.face);
    // The fallback is recognised by its file path, so this needs such a font installed where the
    // tests run.
    EXPECT_NE(cjk.face->path().find("wqy"), std::string::npos);
    // Drawn: a glyph with ink, about a square at the pixel size.
    LaidText laid = Lay("字", 0, 32);
    ASSERT_EQ(laid.glyphs.size(), 1u);
    EXPECT_GT(laid.glyphs[0].quad.size.x, 20);
    EXPECT_GT(laid.glyphs[0].quad.size.y, 20);
}

TEST(TextComponent, BestFitShrinksUntilTheTextFillsItsBox) {
    UiScene ui(1280, 720);  // 5 pixels a unit
    RectTransform& box = ui.Element("label", {0, 0}, {60, 20});
    auto& text = box.gameObject().AddComponent<Text>();
    text.text = "Every button presses down and clicks; every panel slides or fades.";
    text.bestFit = true;
    // The limits are in canvas units: 2 to 16 is 10 to 80 pixels here, in a box of 300 by 100
    // pixels.
    text.bestFitMin = 2;
    text.bestFitMax = 16;
    Canvas::RefreshAll();
    const LaidText& laid = text.Laid();
    EXPECT_TRUE(laid.fits);
    EXPECT_LT(text.shownFontSize(), 16);
    EXPECT_GT(laid.lines.size(), 1u);
    // One pixel larger would not fit: the text reaches its box.
    TextStyle style;
    // Repeats the layout outside the component, with the box turned into pixels by hand. The
    // factor must match the scene's 5 pixels a unit, or the comparison means nothing.
    style.pixelSize = laid.pixelSize + 1;
    style.box = box.rect().size * 5.0f;
    EXPECT_FALSE(LayoutText(RichText::Parse(text.text, Color(), false, true), style, Fonts::Get()).fits);

    // Text that fits at the largest size keeps it.
    text.text = "Go";
    // No refresh in between: asking for the size has to notice the changed text by itself.
    EXPECT_NEAR(text.shownFontSize(), 16, 0.1f);
}

TEST(TextComponent, AFontThatCannotBeHadEmptiesItsTextAloneAndIsSaidOnce) {
    UiScene ui(1280, 720);
    auto& broken = ui.Element("broken", {0, 0}, {60, 20}).gameObject().AddComponent<Text>();
    broken.font = "No Such Family";
    broken.text = "Lost";
    auto& fine = ui.Element("fine", {0, 30}, {60, 20}).gameObject().AddComponent<Text>();
    fine.text = "Found";
    Canvas::RefreshAll();
    int errors = 0;
    // Counts error lines that contain the object's name. It is added after the refresh, so the one
    // report expected must come from the first call of Laid below.
    auto handler = Log::onMessage().Add(nullptr, [&](const std::string& line, const std::string&, LogKind kind) {
        if (kind == LogKind::Error && line.find("broken") != std::string::npos) ++errors;
    });
    // The error is expected, so it is kept out of the test's output until the calls are done.
    Log::SetEcho(false);
    EXPECT_TRUE(broken.Laid().lines.empty());
    // The second call must give the same empty result without reporting again.
    EXPECT_TRUE(broken.Laid().lines.empty());
    EXPECT_FALSE(fine.Laid().lines.empty()) << "the other texts still show";
    Log::SetEcho(true);
    // The handler refers to a local counter and has to be gone before the test returns.
    Log::onMessage().Remove(handler);
    EXPECT_EQ(errors, 1) << "named once, with the text's object";
}

TEST(TextComponent, SizesForLayoutFollowTheText) {
    UiScene ui(1280, 720);
    RectTransform& box = ui.Element("label", {0, 0}, {30, 10});
    auto& text = box.gameObject().AddComponent<Text>();
    text.fontSize = 8;
    text.text = "one two three four";
    Canvas::RefreshAll();
    // Axis 0 is the width the text would like on a single line, so it may exceed the box's 30.
    // Axis 1 is the height it needs when wrapped at the width it has.
    float wide = text.preferredSize(0);
    EXPECT_GT(wide, 30);
    float oneLine = text.preferredSize(1);
    EXPECT_GT(text.Laid().lines.size(), 1u);
    EXPECT_GT(oneLine, 8 * 1.5f) << "wrapped at its width, it needs more than one line";
}

}  // namespace

namespace {

TEST(Fonts, TableFindsBakedCopiesAndSaysWhatIsMissing) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillmoor-fonts-test";
    std::filesystem::create_directories(folder);
    // Copies an installed font under the name the table looks for. Overwriting lets the test run
    // again when an earlier run left its folder behind.
    std::filesystem::copy_file("/usr/share/fonts/truetype/play/Play-Regular.ttf", folder / "Play.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    // A table of its own, so that changing the folders does not touch the shared one the other
    // tests use.
    Fonts fonts;
    fonts.SetFolders({folder.string()});
    EXPECT_EQ(fonts.Face("Play", false).path(), (folder / "Play.ttf").string());
    try {
        fonts.Face("Play", true);
        // Reached only when no exception came; it records a failure without throwing, so the catch
        // below sees nothing but the table's own error.
        ADD_FAILURE() << "the bold file is not there";
    } catch (const std::runtime_error& error) {
        // The message has to name both the missing file and the folder searched, so that a reader
        // knows what to put where.
        EXPECT_NE(std::string(error.what()).find("Play Bold.ttf"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos) << error.what();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
