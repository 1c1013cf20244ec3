/*
 * Renders whole interface scenes off screen and checks chosen pixels of the result, and in one
 * test also clicks on it. A test makes the context before the renderer, builds a scene with a
 * camera, steps it so that the layout is done, hands the interface to the renderer with
 * Interface::Draw, renders, and reads the picture back. Positions come from the scene or the
 * camera with y counted from the bottom, while image rows count from the top, so lookups flip y.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/camera.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/ui/interface_drawing.h"
#include "showcase.h"

namespace {

// The folder is a macro that has to be defined when the tests are built.
std::filesystem::path Shaders() { return QM_SHADERS; }

// Sums the differences of red, green and blue, from 0 for equal colours to 765 for black against
// white. Alpha is left out. A limit of 12 allows 4 steps a channel on average.
int Distance(Color32 a, Color c) {
    Color32 b = Color32::From(c);
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Draws the test screen at three sizes. Set QM_UI_SHOTS to a folder to keep the pictures.
TEST(InterfaceLook, EveryControlDrawsSharpAtEverySize) {
    OffscreenContext context;
    Renderer renderer{Shaders()};
    const int sizes[][2] = {{1024, 768}, {1280, 720}, {2340, 1080}};
    for (const auto& size : sizes) {
        // A fresh scene for every size, so controls from the previous round cannot show up in this
        // picture.
        UiScene ui(size[0], size[1]);
        GameObject& eye = GameObject::Create("camera");
        Camera& camera = eye.AddComponent<Camera>();
        camera.clearFlags = CameraClear::Color;
        camera.backgroundColor = {0.45f, 0.72f, 0.33f, 1};
        Showcase screen(ui);
        ui.Step();
        if (size[0] == 2340) {
            // Open the list and type into the field, to see both.
            screen.language->Show();
            screen.name->ActivateInputField();
            // The list and the caret came after the first step, so another one is needed before
            // they are drawn.
            ui.Step();
        }
        OffscreenSurface surface(size[0], size[1]);
        // The interface has to be handed over before Render, which draws what the renderer has
        // been given.
        Interface::Draw(renderer);
        renderer.Render(surface.surface());
        Image image = renderer.ReadPixels();
        std::string at = std::to_string(size[0]) + "x" + std::to_string(size[1]);
        if (const char* folder = std::getenv("QM_UI_SHOTS")) {
            image.SavePng(std::filesystem::path(folder) / ("interface-" + at + ".png"));
            // And four times the start of the panel's title, to judge edges and glyphs.
            Vec2 corner = ui.Pixel(*screen.panel, {0.1f, 0.9f});
            // Dividing by 4 shows a source area of 60 by 40 pixels, beginning 8 pixels left of and
            // above the chosen point. The clamps keep the reads inside the picture.
            Image zoom(240, 160);
            for (int y = 0; y < zoom.height; ++y)
                for (int x = 0; x < zoom.width; ++x)
                    zoom.at(x, y) =
                        image.at(std::clamp(static_cast<int>(corner.x) - 8 + x / 4, 0, image.width - 1),
                                 std::clamp(size[1] - static_cast<int>(corner.y) - 8 + y / 4, 0, image.height - 1));
            zoom.SavePng(std::filesystem::path(folder) / ("interface-" + at + "-corner.png"));
        }

        auto pixel = [&](const RectTransform& rect, Vec2 fraction) {
            Vec2 p = ui.Pixel(rect, fraction);
            // The lowest row of the screen, y = 0, is the last row of the image: 767 at a height
            // of 768.
            return image.at(static_cast<int>(p.x), size[1] - 1 - static_cast<int>(p.y));
        };
        // The panel shows its colour inside and ink along its edge, and the play button its green.
        EXPECT_LT(Distance(pixel(*screen.panel, {0.02f, 0.5f}), Look::kPanel), 12) << at;
        // A fraction above 1 lies outside the panel. 0.75 units over the top edge is the middle of
        // the 1.5 unit outline.
        EXPECT_LT(Distance(pixel(*screen.panel, {0.5f, 1 + 0.75f / 96}), Look::kInk), 30) << at;
        // The point near the upper right corner keeps clear of the centred label.
        EXPECT_LT(Distance(pixel(*screen.shop->GetComponent<RectTransform>(), {0.9f, 0.85f}), Look::kRed), 12) << at;
        // The batches stay few: the whole screen in a handful of draws.
        EXPECT_LE(renderer.stats().drawCalls, 16) << at;
    }
}

}  // namespace

namespace {

TEST(InterfaceLook, WorldCanvasStandsWhereItsTransformPutsItAndTakesClicks) {
    OffscreenContext context;
    Renderer renderer{Shaders()};
    UiScene ui(320, 180);
    Interface::Install();
    GameObject& eye = GameObject::Create("camera");
    // Marks this camera as the main one, for code that looks it up by tag.
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.clearFlags = CameraClear::Color;
    camera.backgroundColor = {0, 0, 0, 1};
    camera.fieldOfView = 30;

    // A sign two units wide, one unit to the right, turned a little, holding a red button.
    GameObject& sign = GameObject::Create("sign");
    sign.transform().SetPosition({1, 0, 0});
    sign.transform().SetEulerAngles({0, 20, 0});
    // At a tenth of the size the 20 by 10 canvas measures 2 by 1 in the world. Turned by 20
    // degrees it still spans about 0.94 to either side of x = 1.
    sign.transform().SetLocalScale(Vec3(0.1f));
    auto& canvas = sign.AddComponent<Canvas>();
    canvas.renderMode = CanvasMode::World;
    canvas.rectTransform().sizeDelta = {20, 10};
    RectTransform& face = ui.Element("face", {0, 0}, {0, 0}, &canvas.rectTransform());
    face.Fill();
    face.gameObject().AddComponent<UiImage>().color = Look::kRed;
    int clicks = 0;
    // The handler counts into a local by reference, so `clicks` must live as long as clicks can
    // arrive.
    face.gameObject().AddComponent<Button>().clicked.Add(nullptr, std::function<void()>([&] { ++clicks; }));
    ui.Step();
    Interface::Draw(renderer);
    OffscreenSurface surface(320, 180);
    renderer.Render(surface.surface());
    Image image = renderer.ReadPixels();

    Vec3 middle = camera.WorldToScreenPoint({1, 0, 0});
    Color32 shown = image.at(static_cast<int>(middle.x), 179 - static_cast<int>(middle.y));
    EXPECT_LT(Distance(shown, Look::kRed), 12);
    // The sign's left edge is near x = 0.06, so -1.5 is well off it, and the pixel there must be
    // exactly the clear colour.
    Vec3 beside = camera.WorldToScreenPoint({-1.5f, 0, 0});
    EXPECT_EQ(image.at(static_cast<int>(beside.x), 179 - static_cast<int>(beside.y)), Color32(0, 0, 0, 255));

    ui.Click(Vec2(middle));
    EXPECT_EQ(clicks, 1);
    // A click beside the sign must leave the count as it was.
    ui.Click(Vec2(beside));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

/// A rectangle red along its left edge and blue along its right: a graphic whose corners differ in colour.
class Gradient : public Graphic {
public:
    static void Describe(Type<Gradient>& type) { type.Base<Graphic>(); }
    void Populate(UiMesh& mesh, float) override {
        Rect r = rectTransform().rect();
        const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
        // The corners go round from lower left over upper left and upper right to lower right, and
        // both triangles run the same way along the shared diagonal. As colour changes with x
        // alone, the two halves meet without a seam.
        uint32_t a = mesh.Add(r.min, {0, 0}, red), b = mesh.Add({r.min.x, r.max().y}, {0, 1}, red);
        uint32_t c = mesh.Add(r.max(), {1, 1}, blue), d = mesh.Add({r.max().x, r.min.y}, {1, 0}, blue);
        mesh.Triangle(a, b, c);
        mesh.Triangle(c, d, a);
    }
};

TEST(InterfaceLook, OverlayQuadsBlendTheColoursOfTheirCorners) {
    OffscreenContext context;
    Renderer renderer{Shaders()};
    UiScene ui(320, 180);
    GameObject& eye = GameObject::Create("camera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.clearFlags = CameraClear::Color;
    RectTransform& bar = ui.Element("bar", {0, 0}, {200, 40});
    bar.gameObject().AddComponent<Gradient>();
    ui.Step();
    OffscreenSurface surface(320, 180);
    Interface::Draw(renderer);
    renderer.Render(surface.surface());
    Image image = renderer.ReadPixels();
    auto pixel = [&](float fraction) {
        Vec2 p = ui.Pixel(bar, {fraction, 0.5f});
        return image.at(static_cast<int>(p.x), 179 - static_cast<int>(p.y));
    };
    Color32 left = pixel(0.05f), middle = pixel(0.5f), right = pixel(0.95f);
    // At 5 percent from the left red is still 0.95 * 255, about 242, and blue about 13, so the
    // bounds leave some 20 steps for rounding.
    EXPECT_GT(left.r, 220);
    EXPECT_LT(left.b, 35);
    EXPECT_GT(right.b, 220);
    EXPECT_LT(right.r, 35);
    // Halfway both channels are near 128, which also pins down that stored colour values are
    // blended: mixing in linear light would give about 188.
    EXPECT_NEAR(middle.r, 128, 12);
    EXPECT_NEAR(middle.b, 128, 12);
}

}  // namespace
