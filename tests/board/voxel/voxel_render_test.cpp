#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "board/voxel/voxel_face_mesher.h"
#include "board/voxel/voxel_greedy_mesher.h"
#include "board/voxel/voxel_palette_painter.h"
#include "platform/render/render_fixture.h"
#include "platform/render/texture.h"

namespace {

// A small voxel scene meshed both ways and drawn offscreen: a chequered floor, a big-headed figure, a stepped cairn
// and a tree. The greedy mesh must look like the plain one. Set QM_VOXEL_SHOTS to a folder to keep the pictures.
class VoxelLook : public RenderFixture {
protected:
    static void Fill(VoxelGrid& grid, glm::ivec3 from, glm::ivec3 size, uint32_t value) {
        for (int x = from.x; x < from.x + size.x; ++x)
            for (int y = from.y; y < from.y + size.y; ++y)
                for (int z = from.z; z < from.z + size.z; ++z) grid.Set(x, y, z, value);
    }

    static VoxelGrid Model() {
        VoxelGrid grid(24, 16, 24);
        for (int x = 0; x < 24; ++x)
            for (int z = 0; z < 24; ++z) grid.Set(x, 0, z, (x / 4 + z / 4) % 2 ? 1 : 2);
        // The figure: legs, body, arms, a big head with eyes and hair.
        Fill(grid, {4, 1, 5}, {1, 2, 1}, 6);
        Fill(grid, {6, 1, 5}, {1, 2, 1}, 6);
        Fill(grid, {3, 3, 4}, {5, 4, 3}, 3);
        Fill(grid, {2, 4, 5}, {1, 3, 1}, 4);
        Fill(grid, {8, 4, 5}, {1, 3, 1}, 4);
        Fill(grid, {2, 7, 3}, {7, 5, 5}, 4);
        Fill(grid, {2, 11, 3}, {7, 2, 5}, 8);
        grid.Set(4, 9, 2, 5);
        grid.Set(6, 9, 2, 5);
        // A stepped cairn.
        for (int step = 0; step < 4; ++step)
            Fill(grid, {13 + step, 1 + step, 3 + step}, {8 - 2 * step, 1, 8 - 2 * step}, 7);
        // A tree with a ragged crown.
        Fill(grid, {16, 1, 17}, {2, 5, 2}, 8);
        Fill(grid, {13, 6, 14}, {8, 4, 8}, 9);
        Fill(grid, {14, 10, 15}, {6, 2, 6}, 9);
        for (int i = 0; i < 12; ++i) grid.Set(13 + (i * 5) % 8, 6 + (i * 3) % 4, 14 + (i * 7) % 8, 0);
        return grid;
    }

    void SetUp() override {
        const Color colors[] = {{0.55f, 0.85f, 0.30f}, {0.45f, 0.76f, 0.26f}, {0.90f, 0.25f, 0.25f},
                                {1.00f, 0.80f, 0.62f}, {0.12f, 0.10f, 0.20f}, {0.25f, 0.45f, 0.95f},
                                {0.70f, 0.70f, 0.75f}, {0.55f, 0.35f, 0.20f}, {0.20f, 0.60f, 0.30f}};
        palette = VoxelPalettePainter::Paint(colors, 8, VoxelTiles::kRows);
        material = std::make_shared<Material>("lit");
        material->mainTexture = palette;
        ClearAir();
        Sun({50, 130, 0}).color = {1.0f, 0.92f, 0.8f, 1};
    }

    Image DrawMesh(const VoxelMeshData& data) {
        auto mesh = std::make_shared<Mesh>();
        data.CopyTo(*mesh);
        GameObject& object = GameObject::Create("model");
        object.AddComponent<MeshFilter>().mesh = mesh;
        object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        Image image = Draw();
        Destroy(object);
        world.Frame(0);
        return image;
    }

    static void Keep(const Image& image, const char* name) {
        if (const char* folder = std::getenv("QM_VOXEL_SHOTS")) image.SavePng(std::filesystem::path(folder) / name);
    }

    std::shared_ptr<Texture2D> palette;
    std::shared_ptr<Material> material;
};

TEST_F(VoxelLook, TheGreedyMeshLooksLikeThePlainMeshWithFarFewerQuads) {
    const VoxelGrid grid = Model();
    const VoxelVolume volume(grid, 0.25f);
    const VoxelPalette layout = VoxelPalette::Of(*palette, 8);
    VoxelMeshData plain, merged;
    VoxelFaceMesher::Build(volume, layout, {}, plain);
    VoxelGreedyMesher().Build(volume, layout, {}, merged);
    EXPECT_LT(merged.faceCount() * 3, plain.faceCount());

    Camera& camera = LookFrom({-1.5f, 6.5f, -4.5f}, {3, 1.2f, 3});
    camera.fieldOfView = 45;
    const Image a = DrawMesh(plain), b = DrawMesh(merged);
    Keep(a, "voxel_plain.png");
    Keep(b, "voxel_greedy.png");

    // The figure's face shows its eyes, the floor is chequered: the palette reached the screen.
    EXPECT_LT(Brightness(At(a, camera, {4.5f * 0.25f, 9.5f * 0.25f, 2 * 0.25f})), 200);
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i], q = b.pixels[i];
        int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        differing += d > 6;
    }
    // A few pixels along seams where a long quad meets short ones may differ by rounding; nothing more.
    EXPECT_LT(differing, static_cast<int>(a.pixels.size() / 500)) << differing << " pixels differ";
    std::cout << "plain " << plain.faceCount() << " quads, greedy " << merged.faceCount() << " quads, " << differing
              << " of " << a.pixels.size() << " pixels differ\n";
}

}  // namespace
