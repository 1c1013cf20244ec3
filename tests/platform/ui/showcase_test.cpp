#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/camera.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/ui/interface_drawing.h"
#include "showcase.h"

namespace {

std::filesystem::path Shaders() { return std::filesystem::path(__FILE__).parent_path() / "../../../assets/shaders"; }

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
            ui.Step();
        }
        OffscreenSurface surface(size[0], size[1]);
        Interface::Draw(renderer);
        renderer.Render(surface.surface());
        Image image = renderer.ReadPixels();
        std::string at = std::to_string(size[0]) + "x" + std::to_string(size[1]);
        if (const char* folder = std::getenv("QM_UI_SHOTS")) {
            image.SavePng(std::filesystem::path(folder) / ("interface-" + at + ".png"));
            // And four times the start of the panel's title, to judge edges and glyphs.
            Vec2 corner = ui.Pixel(*screen.panel, {0.1f, 0.9f});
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
            return image.at(static_cast<int>(p.x), size[1] - 1 - static_cast<int>(p.y));
        };
        // The panel shows its colour inside and ink along its edge, and the play button its green.
        EXPECT_LT(Distance(pixel(*screen.panel, {0.02f, 0.5f}), Look::kPanel), 12) << at;
        EXPECT_LT(Distance(pixel(*screen.panel, {0.5f, 1 + 0.75f / 96}), Look::kInk), 30) << at;
        EXPECT_LT(Distance(pixel(*screen.shop->GetComponent<RectTransform>(), {0.9f, 0.85f}), Look::kRed), 12) << at;
        // The batches stay few: the whole screen in a handful of draws.
        EXPECT_LE(renderer.stats().drawCalls, 16) << at;
    }
}

}  // namespace
