/*
 * Builds small canvases, refreshes their layout and checks the vertices, indices and batches that
 * BatchCanvas returns. The tests cover merging by texture, keeping the drawing order where
 * elements overlap, and applying masks and group alpha to the geometry. Canvas::RefreshAll comes
 * before BatchCanvas each time, after the last change to the scene.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_batcher.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "ui_scene.h"

namespace {

// Cuts the i-th 16 by 16 cell from an atlas with eight cells in a row: cell 10 starts at (32, 16).
std::shared_ptr<UiSprite> Cell(const std::shared_ptr<UiTexture>& atlas, int i) {
    auto sprite = std::make_shared<UiSprite>();
    sprite->texture = atlas;
    sprite->rect = {Vec2((i % 8) * 16, (i / 8) * 16), Vec2(16)};
    return sprite;
}

TEST(Batcher, FiftyImagesFromOneAtlasAreOneBatch) {
    UiScene ui;
    auto atlas = std::make_shared<CpuTexture>(128, 128, 0xffffffffu);
    for (int i = 0; i < 50; ++i) {
        RectTransform& rect = ui.Element("icon", {-90.0f + (i % 10) * 18, -40.0f + (i / 10) * 18}, {16, 16});
        rect.gameObject().AddComponent<UiImage>().sprite = Cell(atlas, i);
    }
    Canvas::RefreshAll();
    CanvasDraw draw = BatchCanvas(*ui.canvas);
    ASSERT_EQ(draw.batches.size(), 1u);
    EXPECT_EQ(draw.batches[0].texture, atlas);
    // Each icon is a quad of four vertices and two triangles, hence six indices.
    EXPECT_EQ(draw.batches[0].indexCount, 50u * 6);
    EXPECT_EQ(draw.vertices.size(), 50u * 4);
    // Vertices are screen pixels: the first icon's corner.
    float scale = 768 / 144.0f;
    // A canvas unit is 768 / 144, about 5.33 pixels, and the canvas centre is pixel (512, 384).
    // The corner is thus near (-10.7, 128).
    EXPECT_NEAR(draw.vertices[0].position.x, 512 + (-90 - 8) * scale, 0.01f);
    EXPECT_NEAR(draw.vertices[0].position.y, 384 + (-40 - 8) * scale, 0.01f);
}

TEST(Batcher, ButtonsWithLabelsNeedOneBatchForFacesAndOneForLabels) {
    UiScene ui;
    auto atlas = std::make_shared<CpuTexture>(64, 64, 0xffffffffu);
    // Buttons sit 13 units apart and are 12 high, so no face overlaps another button's label and
    // all faces can be drawn before all labels.
    for (int i = 0; i < 10; ++i) {
        RectTransform& face = ui.Element("button", {0, -60.0f + i * 13}, {60, 12});
        face.gameObject().AddComponent<UiImage>().sprite = Cell(atlas, 0);
        RectTransform& label = ui.Element("label", {0, 0}, {60, 12}, &face);
        label.gameObject().AddComponent<Text>().text = "Play " + std::to_string(i);
    }
    // A panel over the third button must cover its label: it cannot join the faces' batch below the labels.
    RectTransform& cover = ui.Element("cover", {0, -60.0f + 2 * 13}, {20, 20});
    cover.gameObject().AddComponent<UiImage>().sprite = Cell(atlas, 1);
    Canvas::RefreshAll();
    CanvasDraw draw = BatchCanvas(*ui.canvas);
    ASSERT_EQ(draw.batches.size(), 3u);
    EXPECT_EQ(draw.batches[0].texture, atlas);
    EXPECT_EQ(draw.batches[0].indexCount, 10u * 6);
    EXPECT_NE(draw.batches[1].texture, atlas);
    EXPECT_EQ(draw.batches[2].texture, atlas);
    EXPECT_EQ(draw.batches[2].indexCount, 6u);
}

TEST(Batcher, MasksClipAndGroupsFade) {
    UiScene ui;
    RectTransform& window = ui.Panel("window", {0, 0}, {40, 40});
    window.gameObject().AddComponent<Mask>().showMaskGraphic = false;
    RectTransform& inside = ui.Panel("inside", {20, 0}, {40, 20}, &window);  // half of it sticks out to the right
    inside.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Canvas::RefreshAll();
    CanvasDraw draw = BatchCanvas(*ui.canvas);
    ASSERT_EQ(draw.batches.size(), 1u);
    // The window ends 20 units right of the centre, while the panel inside spans 0 to 40.
    float scale = 768 / 144.0f, right = 512 + 20 * scale;
    float widest = 0;
    for (const UiVertex& v : draw.vertices) {
        widest = std::max(widest, v.position.x);
        // Half of 255 is 127.5, which rounds up to 128.
        EXPECT_EQ(v.color[3], 128);
    }
    EXPECT_NEAR(widest, right, 0.01f);
    // The mask's own graphic, hidden, draws nothing: the triangles cover the visible half of the panel alone.
    float area = 0;
    for (size_t i = 0; i < draw.indices.size(); i += 3) {
        Vec3 a = draw.vertices[draw.indices[i]].position, b = draw.vertices[draw.indices[i + 1]].position,
             c = draw.vertices[draw.indices[i + 2]].position;
        // Half the cross product of two edges is the triangle's area; abs makes the winding
        // irrelevant.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    // The visible 20 by 20 units come to about 11378 square pixels, so a tolerance of 1 is tight.
    EXPECT_NEAR(area, 20 * 20 * scale * scale, 1);
}

}  // namespace
