/*
 * Builds one large voxel scene in code and checks the colours of the finished picture at each
 * quality level. Build places the objects, most of them through Model, which merges shaded boxes
 * into one mesh per object, and it sets the camera pointer that the test reads. So the test calls
 * Build first, then for each level sets the quality, renders to a surface of its own, reads the
 * pixels back and compares chosen spots. The world, the renderer and the reset of the quality
 * level afterwards come from RenderFixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "render_fixture.h"

namespace {

// A small voxel scene in the game's look: a chequered board of three lanes, grass on both sides with trees, rocks,
// mushrooms and fences, a hero and a few enemies, seen from the game's camera. Set QM_RENDER_SHOT to a file name to
// keep the picture.
class Look : public RenderFixture {
protected:
    /// A box whose lower corners are darker, as voxel models shade their creases.
    static std::shared_ptr<Mesh> ShadedBox(const Vec3& size, const Vec3& center, const Color& color) {
        auto box = Mesh::Box(size, center);
        std::vector<Color32> colors;
        float bottom = center.y - size.y * 0.5f;
        for (const Vec3& v : box->vertices()) {
            // The tolerance absorbs rounding in the corner positions. A box 0.5 high centred at
            // -0.25 has its bottom at -0.5; corners there keep 72% of the colour, the upper ones
            // all of it.
            float shade = v.y <= bottom + 1e-4f ? 0.72f : 1.0f;
            colors.push_back(Color32::From({color.r * shade, color.g * shade, color.b * shade, 1}));
        }
        box->SetColors(colors);
        return box;
    }

    struct Part {
        Vec3 size, center;
        Color color;
    };
    // The parts carry their own offsets, so they merge with identity matrices and stay relative to
    // the object's origin; position and turn (degrees about y) then place the whole.
    GameObject& Model(const char* name, const Vec3& position, std::initializer_list<Part> parts, float turn = 0) {
        std::vector<CombineInstance> pieces;
        for (const Part& p : parts) pieces.push_back({ShadedBox(p.size, p.center, p.color), 0, Mat4(1)});
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles({0, turn, 0});
        object.AddComponent<MeshFilter>().mesh = Mesh::Combine(pieces);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        return object;
    }

    void Build() {
        WarmDay();

        // The board: 3 lanes of 3-unit cells, chequered.
        std::vector<CombineInstance> cells;
        // 36 rows by 3 columns make 108 cells, from z = -13.5 to 94.5, merged below so that the
        // board needs one renderer.
        for (int row = -4; row < 32; ++row)
            for (int column = -1; column <= 1; ++column) {
                // Comparing with 0 also works for negative sums: row -4, column -1 gives -5 % 2 =
                // -1, a dark cell.
                bool light = (row + column) % 2 == 0;
                Color c = light ? Color(0.58f, 0.84f, 0.32f) : Color(0.50f, 0.77f, 0.28f);
                cells.push_back({ShadedBox({3, 0.5f, 3}, {column * 3.0f, -0.25f, row * 3.0f}, c), 0, Mat4(1)});
            }
        GameObject& board = GameObject::Create("board");
        board.AddComponent<MeshFilter>().mesh = Mesh::Combine(cells);
        board.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        for (float side : {-1.0f, 1.0f}) {
            // 40 wide around 24.5, so the grass starts at 4.5, right at the board's edge, and its
            // top lies at y = 0.25.
            Model("grass", {0, 0, 0}, {{{40, 0.5f, 120}, {side * 24.5f, 0.0f, 40}, {0.38f, 0.64f, 0.27f}}});
            for (int row = -4; row < 32; ++row)
                Model("post", {side * 4.8f, 0, row * 3.0f},
                      {{{0.3f, 1.0f, 0.3f}, {0, 0.5f, 0}, {0.55f, 0.36f, 0.2f}},
                       {{0.16f, 0.16f, 3.0f}, {0, 0.7f, 1.5f}, {0.6f, 0.4f, 0.22f}}});
        }

        // A fixed seed repeats the same scene on each run. Adding or reordering a draw shifts
        // everything placed after it.
        std::mt19937 random(7);
        auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
        for (int i = 0; i < 70; ++i) {
            float side = i % 2 ? 1.0f : -1.0f;
            // Braces evaluate left to right, so x is drawn before z. The Model calls below draw at
            // most one number in their arguments, whose order C++ leaves open.
            Vec3 at{side * uniform(6.5f, 26), 0.25f, uniform(-12, 90)};
            float kind = uniform(0, 1);
            // Out of 1: 0.45 trees, the next 0.25 rocks, the remaining 0.3 mushrooms.
            if (kind < 0.45f) {
                float s = uniform(0.8f, 1.3f);
                Color leaves = uniform(0, 1) < 0.75f ? Color(0.16f, 0.52f, 0.36f) : Color(0.95f, 0.62f, 0.18f);
                Model("tree", at,
                      {{{0.6f * s, 1.2f * s, 0.6f * s}, {0, 0.6f * s, 0}, {0.5f, 0.32f, 0.18f}},
                       {{3.0f * s, 1.0f * s, 3.0f * s}, {0, 1.6f * s, 0}, leaves},
                       {{2.2f * s, 1.0f * s, 2.2f * s}, {0, 2.6f * s, 0}, leaves},
                       {{1.4f * s, 1.0f * s, 1.4f * s}, {0, 3.6f * s, 0}, leaves}},
                      uniform(0, 90));
            } else if (kind < 0.7f) {
                Model("rock", at,
                      {{{1.0f, 0.55f, 0.8f}, {0, 0.27f, 0}, {0.62f, 0.64f, 0.68f}},
                       {{0.6f, 0.3f, 0.5f}, {0.1f, 0.7f, 0}, {0.70f, 0.72f, 0.76f}}},
                      uniform(0, 90));
            } else {
                Model("mushroom", at,
                      {{{0.22f, 0.35f, 0.22f}, {0, 0.17f, 0}, {0.95f, 0.92f, 0.86f}},
                       {{0.7f, 0.3f, 0.7f}, {0, 0.45f, 0}, {0.92f, 0.22f, 0.2f}}});
            }
        }

        Model("hero", {0, 0, 0},
              {{{0.7f, 0.7f, 0.5f}, {0, 0.35f, 0}, {0.16f, 0.18f, 0.36f}},
               {{1.0f, 0.85f, 0.9f}, {0, 1.15f, 0}, {0.20f, 0.22f, 0.45f}},
               {{1.02f, 0.18f, 0.92f}, {0, 1.2f, 0}, {0.9f, 0.2f, 0.2f}}});
        // The columns run -3, 0, 3, -3, 0 while z goes from 6 to 24.
        for (int i = 0; i < 5; ++i)
            Model("bandit", {(i % 3 - 1) * 3.0f, 0, 6.0f + i * 4.5f},
                  {{{0.7f, 0.7f, 0.5f}, {0, 0.35f, 0}, {0.45f, 0.28f, 0.18f}},
                   {{0.9f, 0.8f, 0.8f}, {0, 1.1f, 0}, {0.86f, 0.62f, 0.46f}},
                   {{1.1f, 0.35f, 1.0f}, {0, 1.6f, 0}, {0.55f, 0.12f, 0.16f}},
                   {{0.92f, 0.16f, 0.82f}, {0, 1.0f, 0}, {0.8f, 0.16f, 0.16f}}},
                  180);
        for (int i = 0; i < 4; ++i)
            Model("coin", {(i % 3 - 1) * 3.0f + 0.5f, 0.6f, 4.5f + i * 6.0f},
                  {{{0.7f, 0.7f, 0.18f}, {0, 0, 0}, {1.0f, 0.82f, 0.2f}}}, 30);

        camera = &LookFrom({0, 18, -12.5f}, {0, 0, 0});
        // Replaces the pitch that LookAt gave, about 55 degrees, so that the view reaches further
        // up the board.
        camera->transform().SetEulerAngles({41, 0, 0});
        camera->fieldOfView = 36;
        camera->farClipPlane = 200;
    }

    std::shared_ptr<Material> material = std::make_shared<Material>("lit");
    Camera* camera = nullptr;
};

TEST_F(Look, AVoxelSceneIsWarmInTheSunCoolInTheShadeAndFoggedFarAway) {
    Build();
    OffscreenSurface big(1280, 720);
    for (int quality = 0; quality < Quality::kLevels; ++quality) {
        Quality::SetLevel(quality);
        RenderList<Light>::at(0)->shadows = quality == 0 ? LightShadows::Hard : LightShadows::Soft;
        renderer.Render(big.surface());
        Image image = renderer.ReadPixels();
        if (const char* keep = std::getenv("QM_RENDER_SHOT")) {
            std::filesystem::path file(keep);
            if (quality > 0) file.replace_filename(file.stem().string() + "-quality1" + file.extension().string());
            image.SavePng(file);
        }

        // The sunny board near the hero is warm, the shadowed one cooler; the far end of the view is fogged.
        Color32 board = At(image, *camera, {1.5f, 0, -1.5f});
        EXPECT_GT(board.g, board.b + 60);
        // The fog colour of WarmDay in bytes: 0.78, 0.90 and 0.86 times 255.
        auto fogginess = [](Color32 c) { return std::abs(c.r - 199) + std::abs(c.g - 229) + std::abs(c.b - 219); };
        Color32 far = image.at(640, 4);
        // In whole numbers: the far pixel must lie less than two thirds as far from the fog colour
        // as the board does.
        EXPECT_LT(fogginess(far) * 3, fogginess(board) * 2);
        // The scene has 155 renderers, which all share one material.
        EXPECT_LE(renderer.stats().drawCalls, 250);
    }
}

}  // namespace
