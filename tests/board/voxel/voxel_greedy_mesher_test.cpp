#include "board/voxel/voxel_greedy_mesher.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "board/voxel/voxel_face_mesher.h"
#include "board/voxel/voxel_palette_painter.h"
#include "platform/render/texture.h"
#include "voxel_test_kit.h"

namespace {

using VoxelTestKit::CoverOf;
using VoxelTestKit::Quads;

const VoxelPalette kPalette(8, 32, 120);

std::vector<VoxelTestKit::Quad> Greedy(const VoxelGrid& grid, const VoxelGreedyMesher::Options& options = {},
                                       const VoxelPalette& palette = kPalette) {
    VoxelGreedyMesher mesher;
    VoxelMeshData out;
    mesher.Build(VoxelVolume(grid), palette, options, out);
    return Quads(out, palette);
}

TEST(VoxelGreedyMesher, AFlatLayerIsSixQuads) {
    VoxelGrid grid(16, 1, 16);
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) grid.Set(x, 0, z, 1);
    auto quads = Greedy(grid);
    ASSERT_EQ(quads.size(), 6u);
    for (const auto& q : quads) {
        Vec3 size = q.max - q.min;
        EXPECT_FLOAT_EQ(size.x + size.y + size.z, q.side == VoxelSide::Top || q.side == VoxelSide::Bottom ? 32 : 17);
    }

    VoxelGreedyMesher::Options options;
    options.ignoreFaces = static_cast<int>(VoxelSide::Top) | static_cast<int>(VoxelSide::Left);
    EXPECT_EQ(Greedy(grid, options).size(), 4u);
}

TEST(VoxelGreedyMesher, EdgeShadedFacesMergeWhateverTheirCorners) {
    // A wall along z on a floor: the strip beside it has one edge each and becomes one quad.
    VoxelGrid wall(3, 2, 6);
    for (int z = 0; z < 6; ++z) {
        for (int x = 0; x < 3; ++x) wall.Set(x, 0, z, 1);
        wall.Set(2, 1, z, 1);
    }
    int stripQuads = 0;
    for (const auto& q : Greedy(wall))
        if (q.side == VoxelSide::Top && q.min.y == 1 && q.min.x == 1) {
            ++stripQuads;
            EXPECT_EQ(q.max.z - q.min.z, 6);
            EXPECT_EQ(q.row, 1);
        }
    EXPECT_EQ(stripQuads, 1);

    // Cut the wall short and put a block across the gap: the last strip face before the gap has the same edge and a
    // corner besides (row 7 on its own), yet it joins the strip, which shows the tile of its first face (row 1); the
    // face in the gap has the block on its left, another edge state, and the wall's end at its back right.
    VoxelGrid notch = wall;
    notch.Set(2, 1, 5, 0);
    notch.Set(0, 1, 5, 1);
    std::vector<std::pair<int, int>> strip;  // row, length
    for (const auto& q : Greedy(notch))
        if (q.side == VoxelSide::Top && q.min.y == 1 && q.min.x == 1)
            strip.emplace_back(q.row, static_cast<int>(q.max.z - q.min.z));
    std::sort(strip.begin(), strip.end());
    EXPECT_EQ(strip, (std::vector<std::pair<int, int>>{{1, 5}, {7, 1}}));

    // Corner shading alone never merges, even between identical faces: two diagonal blocks over a floor.
    VoxelGrid corners(4, 2, 3);
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 3; ++z) corners.Set(x, 0, z, 1);
    corners.Set(0, 1, 0, 1);
    corners.Set(3, 1, 0, 1);
    int cornerFaces = 0;
    for (const auto& q : Greedy(corners))
        if (q.side == VoxelSide::Top && q.row == 6) {
            ++cornerFaces;
            EXPECT_EQ(q.max.x - q.min.x, 1);
            EXPECT_EQ(q.max.z - q.min.z, 1);
        }
    EXPECT_EQ(cornerFaces, 2);
}

TEST(VoxelGreedyMesher, ColoursDarkerThanTheCutoffAreNotShadedAndMergeAsPlainFaces) {
    const Color colors[] = {{0.1f, 0.1f, 0.1f}, {1, 1, 1}};
    auto texture = VoxelPalettePainter::Paint(colors, 8, VoxelTiles::kRows);
    VoxelPalette palette = VoxelPalette::Of(*texture, 8);
    EXPECT_NEAR(palette.Brightness(1), 0.1f, 0.01f);
    EXPECT_NEAR(palette.Brightness(2), 1.0f, 0.01f);
    EXPECT_NEAR(VoxelPalette::Brightness(Color(1, 0, 0)), 0.4909f, 1e-4f);

    VoxelGrid grid(4, 2, 4);
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z) grid.Set(x, 0, z, 1);
    grid.Set(1, 1, 1, 2);
    VoxelGreedyMesher::Options options;
    options.ambientOcclusionCutoff = 0.5f;
    int floorQuads = 0;
    for (const auto& q : Greedy(grid, options, palette))
        if (q.side == VoxelSide::Top && q.column == 1) {
            ++floorQuads;
            EXPECT_EQ(q.row, 0);
        }
    EXPECT_EQ(floorQuads, 4);  // the floor around the block, in four plain rectangles
}

/// A tile with the corners beside an edge left out: a merged strip shows the corners of its first face only.
std::tuple<int, int, int> EdgeTile(std::tuple<int, int, int> tile) {
    auto [column, row, rotation] = tile;
    if (row >= 7 && row <= 9) row = 1;
    if (row == 10) row = 2;
    return {column, row, rotation};
}

// On random models, with neighbour grids on some sides, the greedy quads cover exactly the faces of the plain mesher,
// each unit face once and with the tile (colour, row, turn) that the plain mesher gives it, up to the corners beside
// an edge, which a merged strip takes from its first face.
TEST(VoxelGreedyMesher, CoversTheFacesOfThePlainMesherWithTheSameTiles) {
    std::mt19937 random(11);
    for (int round = 0; round < 30; ++round) {
        const int sx = 2 + round % 7, sy = 1 + round % 5, sz = 3 + round % 4;
        VoxelGrid grid(sx, sy, sz), next(sx, sy, sz);
        const int density = 20 + static_cast<int>(random() % 60);
        for (int x = 0; x < sx; ++x)
            for (int y = 0; y < sy; ++y)
                for (int z = 0; z < sz; ++z) {
                    // Fuller near the bottom, a few colours, so that there are floors, creases and runs.
                    bool filled = static_cast<int>(random() % 100) < density - y * 10;
                    if (filled) grid.Set(x, y, z, 1 + static_cast<uint32_t>(random() % (round % 3 == 0 ? 1 : 3)));
                    if (random() % 2) next.Set(x, y, z, 1);
                }
        VoxelVolume volume(grid);
        if (round % 2) volume.right = volume.up = &next;
        if (round % 3) volume.back = &next;

        VoxelMeshData plain, merged;
        VoxelFaceMesher::Build(volume, kPalette, {}, plain);
        VoxelGreedyMesher mesher;
        mesher.Build(volume, kPalette, {}, merged);

        auto expected = CoverOf(Quads(plain, kPalette));
        auto got = CoverOf(Quads(merged, kPalette));
        EXPECT_EQ(got.overlaps, 0) << "round " << round;
        ASSERT_EQ(got.tiles.size(), expected.tiles.size()) << "round " << round;
        for (const auto& [face, tile] : expected.tiles) {
            auto found = got.tiles.find(face);
            ASSERT_NE(found, got.tiles.end()) << "round " << round;
            EXPECT_EQ(EdgeTile(found->second), EdgeTile(tile)) << "round " << round;
        }
        EXPECT_LE(merged.faceCount(), plain.faceCount());
    }
}

}  // namespace
