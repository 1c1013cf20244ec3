#include "board/voxel/voxel_face_mesher.h"

#include <gtest/gtest.h>

#include "voxel_test_kit.h"

namespace {

using VoxelTestKit::Quads;

// A palette of 4 colours and 15 tile rows of 8 texels.
const VoxelPalette kPalette(8, 32, 120);

std::vector<VoxelTestKit::Quad> Mesh(const VoxelGrid& grid, const VoxelFaceMesher::Options& options = {}) {
    VoxelMeshData out;
    VoxelFaceMesher::Build(VoxelVolume(grid), kPalette, options, out);
    EXPECT_EQ(out.triangles.size(), out.faceCount() * 6);
    EXPECT_EQ(out.uvs.size(), out.vertices.size());
    return Quads(out, kPalette);
}

int CountSide(const std::vector<VoxelTestKit::Quad>& quads, VoxelSide side) {
    int n = 0;
    for (const auto& q : quads) n += q.side == side;
    return n;
}

TEST(VoxelFaceMesher, ALoneVoxelHasSixPlainFacesThatLookOutwards) {
    VoxelGrid grid(3, 3, 3);
    grid.Set(1, 1, 1, 2);
    VoxelMeshData out;
    VoxelFaceMesher::Build(VoxelVolume(grid, 0.5f), kPalette, {}, out);
    ASSERT_EQ(out.vertices.size(), 24u);
    EXPECT_EQ(out.triangles.size(), 36u);
    auto quads = Quads(out, kPalette, 0.5f);
    for (VoxelSide side :
         {VoxelSide::Left, VoxelSide::Right, VoxelSide::Top, VoxelSide::Bottom, VoxelSide::Back, VoxelSide::Front})
        EXPECT_EQ(CountSide(quads, side), 1) << static_cast<int>(side);
    for (const auto& q : quads) {
        EXPECT_EQ(q.column, 2);
        EXPECT_EQ(q.row, 0);
        EXPECT_EQ(q.rotation, 0);
        // Each face lies on the voxel's own boundary, on the side it faces.
        Vec3 centre = (q.min + q.max) * 0.5f - Vec3(1.5f);
        EXPECT_FLOAT_EQ(glm::length(centre), 0.5f);
    }
}

TEST(VoxelFaceMesher, NeighboursHideTheirSharedFacesAndShadeTheCrease) {
    VoxelGrid grid(4, 4, 4);
    grid.Set(1, 1, 1, 1);
    grid.Set(2, 1, 1, 1);
    EXPECT_EQ(Mesh(grid).size(), 10u);

    // A voxel on a floor: the floor's top faces around it are shaded towards it.
    VoxelGrid floor(3, 2, 3);
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 3; ++z) floor.Set(x, 0, z, 1);
    floor.Set(1, 1, 1, 1);
    std::map<std::pair<int, int>, VoxelTestKit::Quad> tops;
    for (const auto& q : Mesh(floor))
        if (q.side == VoxelSide::Top && q.min.y == 1) tops[std::pair(int(q.min.x), int(q.min.z))] = q;
    ASSERT_EQ(tops.size(), 8u);
    EXPECT_EQ(tops[std::pair(0, 1)].row, 1);  // the voxel is to its right: one edge, turned to edge 2
    EXPECT_EQ(tops[std::pair(0, 1)].rotation, 2);
    EXPECT_EQ(tops[std::pair(0, 0)].row, 6);  // diagonal at its front right: one corner, corner 2
    EXPECT_EQ(tops[std::pair(0, 0)].rotation, 2);
}

// The worked example: the air above a top face has filled cells to its left and behind, and the voxel's upper front
// right diagonal is filled.
TEST(VoxelFaceMesher, ATopFaceInAnInnerCornerWithAFarDiagonalShowsRowTen) {
    VoxelGrid grid(3, 2, 3);
    grid.Set(1, 0, 1, 1);  // the face's voxel
    grid.Set(0, 1, 1, 1);  // left of the air above
    grid.Set(1, 1, 0, 1);  // behind the air above
    grid.Set(2, 1, 2, 1);  // front right top diagonal
    for (const auto& q : Mesh(grid))
        if (q.side == VoxelSide::Top && q.min == Vec3(1, 1, 1)) {
            EXPECT_EQ(q.row, 10);
            EXPECT_EQ(q.rotation, 0);
            return;
        }
    FAIL() << "no top face on the voxel";
}

// With a non-zero fill the outside counts as filled: no faces on the border sides, and the edge states of the other
// faces see it, but their corner states (which read the grid alone) do not.
TEST(VoxelFaceMesher, TheFillHidesBorderFacesAndShadesEdgesButNotCorners) {
    VoxelGrid grid(1, 1, 1);
    grid.Set(0, 0, 0, 1);
    VoxelFaceMesher::Options options;
    options.outOfBoundsFill = 1;
    EXPECT_TRUE(Mesh(grid, options).empty());

    VoxelGrid tall(1, 3, 3);
    tall.Set(0, 1, 1, 1);
    auto quads = Mesh(tall, options);
    ASSERT_EQ(quads.size(), 4u);  // up, down, back and front; left and right lie on the border
    for (const auto& q : quads) {
        EXPECT_EQ(q.row, 5) << static_cast<int>(q.side);  // both sides filled by the fill: opposite edges
        EXPECT_NE(q.side, VoxelSide::Left);
    }
}

TEST(VoxelFaceMesher, IgnoredSidesAndLargeValuesAndAnOrigin) {
    VoxelGrid grid(2, 2, 2);
    grid.Set(0, 0, 0, 3);
    grid.Set(1, 1, 1, 40);  // past the 4 colours: the last column
    VoxelFaceMesher::Options options;
    options.ignoreFaces = static_cast<int>(VoxelSide::Bottom) | static_cast<int>(VoxelSide::Back);
    options.origin = Vec3(10, 0, 0);
    auto quads = Mesh(grid, options);
    EXPECT_EQ(quads.size(), 8u);
    EXPECT_EQ(CountSide(quads, VoxelSide::Bottom), 0);
    EXPECT_EQ(CountSide(quads, VoxelSide::Back), 0);
    for (const auto& q : quads) {
        EXPECT_GE(q.min.x, 10);
        EXPECT_EQ(q.column, q.max.y > 1 ? 4 : 3);
    }
}

}  // namespace
