/*
 * Checks where the layout code puts rectangles, first for anchors on a scaled canvas and then for
 * the row, column and grid groups. A test builds its elements in a UiScene, calls
 * Canvas::RefreshAll and only then reads rectangles, since the layout is worked out there.
 * Expected values are in canvas units with the origin at the canvas centre and y pointing up, so
 * the top of a 144 unit canvas is at 72. The expected sums are spelled out term by term so that a
 * changed padding or gap can be traced.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout_group.h"
#include "ui_scene.h"

namespace {

// Compares the lower left corner and the size rather than two corners, so a failure tells a
// shifted rectangle from a stretched one.
void ExpectRect(const RectTransform& rect, Rect expected, const char* what) {
    Rect r = rect.canvasRect();
    EXPECT_NEAR(r.min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(r.size.x, expected.size.x, 1e-3f) << what;
    EXPECT_NEAR(r.size.y, expected.size.y, 1e-3f) << what;
}

TEST(CanvasLayout, AnchorsHoldFromFourThirdsToTwentyOneNinths) {
    struct Case {
        int width, height;
        float canvasWidth;
    };
    // The height stays 144 units and the width follows the screen's shape: 1024 * 144 / 768 = 192,
    // and 2560 * 144 / 1080 is about 341.3.
    const Case cases[] = {{1024, 768, 192}, {1280, 720, 256}, {2560, 1080, 2560 * 144.0f / 1080}};
    for (const Case& c : cases) {
        UiScene ui(c.width, c.height);
        // A pause button kept 4 units from the upper right corner, a bar across the bottom with 8 units each side.
        RectTransform& pause = ui.Element("pause", {-4, -4}, {16, 16}, nullptr, {1, 1});
        // With the pivot in its own upper right corner, the button's offset of -4 is measured from
        // that corner, so its left edge lies 4 + 16 = 20 units in from the canvas edge.
        pause.pivot = {1, 1};
        RectTransform& bar = ui.Element("bar", {0, 6}, {-16, 10});
        // Anchors at both ends make the size relative to the canvas: -16 means 16 units narrower
        // than it, 8 on each side. The height keeps its plain 10 because both anchors have y = 0.
        bar.anchorMin = {0, 0};
        bar.anchorMax = {1, 0};
        bar.pivot = {0.5f, 0};
        Canvas::RefreshAll();
        float half = c.canvasWidth / 2;
        std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(ui.canvas->rectTransform().rect().size.x, c.canvasWidth, 1e-3f) << at;
        EXPECT_NEAR(ui.canvas->rectTransform().rect().size.y, 144, 1e-3f) << at;
        ExpectRect(pause, {{half - 20, 72 - 20}, {16, 16}}, at.c_str());
        ExpectRect(bar, {{-half + 8, -72 + 6}, {c.canvasWidth - 16, 10}}, at.c_str());
        // On the screen the button's corner stays the same share of the height away from the screen's corner.
        Vec2 corner = ui.Pixel(pause, {1, 1});
        // One unit is height / 144 pixels, so at 1280x720 the 4 unit margin is 20 pixels.
        EXPECT_NEAR(c.width - corner.x, 4 * c.height / 144.0f, 0.01f) << at;
        EXPECT_NEAR(c.height - corner.y, 4 * c.height / 144.0f, 0.01f) << at;
    }
}

TEST(CanvasLayout, MatchingWidthKeepsTheReferenceWidth) {
    UiScene ui(1024, 768);
    // With the width matched, 1024 pixels become 256 units, 4 pixels to a unit, and the height
    // follows as 768 / 4 = 192.
    ui.canvas->match = 0;
    Canvas::RefreshAll();
    EXPECT_NEAR(ui.canvas->rectTransform().rect().size.x, 256, 1e-3f);
    EXPECT_NEAR(ui.canvas->rectTransform().rect().size.y, 192, 1e-3f);
}

TEST(LayoutGroups, RowSharesWhatIsLeftByFlexibleSize) {
    UiScene ui;
    RectTransform& row = ui.Element("row", {0, 0}, {100, 20});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.padding = {2, 2, 1, 1};
    group.spacing = 4;
    // Forced expansion would also hand spare room to the first cell, whose flexible width is 0,
    // and spoil the shares expected below.
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    float widths[3] = {10, 20, 10};
    float flexible[3] = {0, 1, 3};
    RectTransform* cells[3];
    for (int i = 0; i < 3; ++i) {
        cells[i] = &ui.Element("cell", {0, 0}, {1, 1}, &row);
        auto& element = cells[i]->gameObject().AddComponent<LayoutElement>();
        element.preferred = {widths[i], 8};
        element.flexible = {flexible[i], -1};
    }
    Canvas::RefreshAll();
    // 100 - 4 padding - 8 spacing - 40 preferred = 48 left: a quarter to the second, three quarters to the third.
    const float left = -50;
    // The row's top is at 10; less 1 of padding and the cell's height of 8, its lower edge is at
    // 1. The later cells start after the widths and gaps before them: 2 + 10 + 4 = 16, then 16 +
    // 32 + 4 = 52. The last one ends at 98, leaving the right padding of 2.
    ExpectRect(*cells[0], {{left + 2, 10 - 1 - 8}, {10, 8}}, "first");
    ExpectRect(*cells[1], {{left + 16, 10 - 1 - 8}, {32, 8}}, "second");
    ExpectRect(*cells[2], {{left + 52, 10 - 1 - 8}, {46, 8}}, "third");
}

TEST(LayoutGroups, ColumnWithFitterGrowsToItsChildrenAndGridFillsRows) {
    UiScene ui;
    RectTransform& column = ui.Element("column", {0, 0}, {40, 5});
    // The pivot on the top edge keeps the top at y = 0 while the fitter changes the height from 5
    // to 30, so the lines can be measured downwards from 0.
    column.pivot = {0.5f, 1};
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 2;
    group.childForceExpandWidth = true;
    column.gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        ui.Element("line", {0, 0}, {1, 1}, &column).gameObject().AddComponent<LayoutElement>().preferred = {10, 6};
    RectTransform& hidden = ui.Element("hidden", {0, 0}, {1, 1}, &column);
    // Were this fifth child counted, its gap alone would make the column 2 units taller than the
    // sum expected below.
    hidden.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;

    RectTransform& grid = ui.Element("grid", {0, 0}, {50, 50});
    auto& cells = grid.gameObject().AddComponent<GridLayoutGroup>();
    cells.cellSize = {10, 10};
    cells.spacing = {2, 2};
    cells.constraint = GridConstraint::FixedColumnCount;
    // Four columns would fit in 50 units (4 * 10 + 3 * 2 = 46), so the place of the fifth cell
    // shows that the fixed count of three is obeyed.
    cells.constraintCount = 3;
    RectTransform* items[5];
    for (int i = 0; i < 5; ++i) items[i] = &ui.Element("cell", {0, 0}, {1, 1}, &grid);
    Canvas::RefreshAll();

    EXPECT_NEAR(column.rect().size.y, 4 * 6 + 3 * 2, 1e-3f);
    Rect third = column.transform().GetChild(2).gameObject().GetComponent<RectTransform>()->canvasRect();
    // Two lines with their gaps take 16 units, and the third ends 6 further down, at -22.
    EXPECT_NEAR(third.min.y, -(2 * 8 + 6), 1e-3f);
    EXPECT_NEAR(third.size.x, 40, 1e-3f) << "forced to expand across";
    ExpectRect(*items[4], {{-25 + 12, 25 - 12 - 10}, {10, 10}}, "fifth cell: second row, second column");
}

}  // namespace
