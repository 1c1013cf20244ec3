// How long the renderer takes for a frame of the game's size: 1280x720 offscreen, 250 draws of 40,000 triangles in
// view with the sun's shadows, and a few hundred interface quads, waiting for GL to finish each frame. With the
// software renderer the frame's real time follows how many cores its rasterising threads get (LP_NUM_THREADS, and
// what else the machine runs): compare figures taken under the same load, by the median of repeated runs
// (--benchmark_repetitions).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/surface.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

constexpr int kModels = 240;       // of 13 boxes each: 156 triangles
constexpr int kGroundStrips = 10;  // of 256 triangles each
constexpr int kInterfaceQuads = 300;

std::shared_ptr<Mesh> Boxes(std::mt19937& random, int count, float spread) {
    std::uniform_real_distribution<float> place(-spread, spread), size(0.2f, 0.9f), shade(0.3f, 1.0f);
    std::vector<CombineInstance> parts;
    for (int i = 0; i < count; ++i) {
        Color32 c = Color32::From({shade(random), shade(random), shade(random), 1});
        Vec3 at{place(random), size(random) + place(random) * 0.5f + spread, place(random)};
        parts.push_back({Mesh::Box(Vec3(size(random), size(random), size(random)), at, c), 0, Mat4(1)});
    }
    return Mesh::Combine(parts);
}

class RenderBench {
public:
    RenderBench(bool shadows, bool interface) : interface(interface) {
        std::mt19937 random(11);
        Camera::SetScreenSize(1280, 720);
        auto lit = std::make_shared<Material>("lit");
        GameObject::Create("air").AddComponent<SceneLighting>();
        GameObject& sunObject = GameObject::Create("sun");
        sunObject.transform().SetEulerAngles({52, 125, 0});
        sunObject.AddComponent<Light>().shadows = shadows ? LightShadows::Hard : LightShadows::None;
        GameObject& cameraObject = GameObject::Create("camera");
        cameraObject.transform().SetPosition({0, 18, -12.5f});
        cameraObject.transform().SetEulerAngles({41, 0, 0});
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.fieldOfView = 36;
        camera.farClipPlane = 200;

        auto add = [&](std::shared_ptr<Mesh> mesh, const Vec3& at) {
            GameObject& object = GameObject::Create("model");
            object.transform().SetPosition(at);
            object.AddComponent<MeshFilter>().mesh = std::move(mesh);
            object.AddComponent<MeshRenderer>().SetSharedMaterial(lit);
        };
        // Ground strips across the view, each 64 cells of two triangles... in 32 boxes' tops and sides.
        for (int i = 0; i < kGroundStrips; ++i) {
            std::vector<CombineInstance> cells;
            for (int c = 0; c < 21; ++c)
                cells.push_back({Mesh::Box({3, 0.5f, 4.5f}, {c * 3.0f - 30, -0.25f, 0}), 0, Mat4(1)});
            auto strip = Mesh::Combine(cells);
            // 21 boxes are 252 triangles; four more make the strip's 256.
            std::vector<uint32_t> indices(strip->indices().begin(), strip->indices().end());
            indices.insert(indices.end(), indices.begin(), indices.begin() + 12);
            strip->SetTriangles(indices);
            add(strip, {0, 0, i * 3.2f});
        }
        // Scenery and figures, every one a mesh of its own, all in view.
        Frustum view = camera.frustum();
        std::uniform_real_distribution<float> x(-24, 24), z(-3, 32);
        for (int placed = 0; placed < kModels;) {
            Vec3 at{x(random), 0, z(random)};
            auto model = Boxes(random, 13, 0.7f);
            if (!view.Intersects({at + model->bounds().center, model->bounds().extents})) continue;
            add(model, at);
            ++placed;
        }
        icons = std::make_shared<Texture2D>(64, 64, Color32(240, 200, 60, 255));
        surface = std::make_unique<OffscreenSurface>(1280, 720);
    }

    void Frame() {
        // Mostly glyphs of a few lines of text, and some icons and panels.
        std::mt19937 random(5);
        std::uniform_real_distribution<float> x(0, 1180), y(0, 660);
        for (int i = 0; i < (interface ? kInterfaceQuads : 0); ++i) {
            bool glyph = i % 6 != 0;
            float size = glyph ? 18 : 56;
            renderer.overlay().Add({x(random), y(random), size * (glyph ? 0.7f : 1.0f), size}, {1, 1, 1, 1},
                                   icons.get(), glyph ? Vec4(0, 0, 0.1f, 0.1f) : Vec4(0.5f, 0.5f, 1, 1));
        }
        renderer.Render(surface->surface());
        glFinish();
    }

    OffscreenContext context;
    World world;
    Renderer renderer{std::filesystem::path(QM_SHADERS)};
    std::unique_ptr<OffscreenSurface> surface;
    std::shared_ptr<Texture2D> icons;
    bool interface;
};

/// Arguments: the quality level, whether the sun casts shadows, whether interface quads are drawn.
void RenderFrame(benchmark::State& state) {
    Quality::SetLevel(static_cast<int>(state.range(0)));
    RenderBench bench(state.range(1) != 0, state.range(2) != 0);
    bench.Frame();  // programs compile and meshes upload in the first frame
    for (auto _ : state) bench.Frame();
    const FrameStats& stats = bench.renderer.stats();
    state.counters["draws"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["shadowDraws"] = stats.shadowDrawCalls;
    state.counters["visible"] = stats.visible;
    state.counters["culled"] = stats.culled;
    Quality::SetLevel(0);
}
// The CPU column is the calling thread's time per frame: with a software renderer, the vertex work and the floor of a
// frame's time; its rasterising threads run beside it.
BENCHMARK(RenderFrame)
    ->ArgNames({"quality", "shadows", "interface"})
    ->Args({0, 1, 1})
    ->Args({0, 0, 1})
    ->Args({0, 1, 0})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
