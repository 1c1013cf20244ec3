// The shading of a face must fall on the part of it that lies in the crease: for every side, with one cell filled
// beside the air in front of the face (next to an edge, or diagonally off a corner), the face is darkest towards that
// cell. This ties the state bits, the tile tables, the quads' corner orders and texture turns, and the painted tiles
// together on every side, for both meshers.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/voxel/voxel_face_mesher.h"
#include "board/voxel/voxel_greedy_mesher.h"
#include "board/voxel/voxel_tiles.h"
#include "voxel_test_kit.h"

namespace {

constexpr int kDensity = 8;
const VoxelPalette kPalette(kDensity, 2 * kDensity, VoxelTiles::kRows* kDensity);

struct SideAxes {
    VoxelSide side;
    glm::ivec3 normal, u, v;  // u and v span the face's plane
};
constexpr std::array<SideAxes, 6> kSides{{
    {VoxelSide::Left, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {VoxelSide::Right, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {VoxelSide::Bottom, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {VoxelSide::Top, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {VoxelSide::Back, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {VoxelSide::Front, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
}};

TEST(VoxelCrease, EverySideIsDarkestTowardsTheCellThatMakesItsCrease) {
    for (bool greedy : {false, true})
        for (const SideAxes& axes : kSides)
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b) {
                    if (a == 0 && b == 0) continue;
                    const glm::ivec3 voxel(2, 2, 2), offset = a * axes.u + b * axes.v;
                    const glm::ivec3 crease = voxel + axes.normal + offset;
                    VoxelGrid grid(5, 5, 5);
                    grid.Set(voxel.x, voxel.y, voxel.z, 1);
                    grid.Set(crease.x, crease.y, crease.z, 1);
                    VoxelMeshData mesh;
                    if (greedy)
                        VoxelGreedyMesher().Build(VoxelVolume(grid), kPalette, {}, mesh);
                    else
                        VoxelFaceMesher::Build(VoxelVolume(grid), kPalette, {}, mesh);

                    const std::string where = std::string(greedy ? "greedy" : "plain") + " side " +
                                              std::to_string(static_cast<int>(axes.side)) + " towards (" +
                                              std::to_string(a) + ", " + std::to_string(b) + ")";
                    // The voxel's face on this side: the one whose centre lies half a cell out from the voxel's.
                    const Vec3 centre = Vec3(voxel) + Vec3(0.5f) + 0.5f * Vec3(axes.normal);
                    const auto quads = VoxelTestKit::Quads(mesh, kPalette);
                    size_t face = quads.size();
                    for (size_t f = 0; f < quads.size(); ++f)
                        if (quads[f].side == axes.side &&
                            glm::length((quads[f].min + quads[f].max) * 0.5f - centre) < 1e-3f)
                            face = f;
                    ASSERT_LT(face, quads.size()) << where;

                    // Probes at the four edge middles and four corners, a little inside the face.
                    auto probe = [&](float pa, float pb) {
                        return VoxelTestKit::ShadeAt(mesh, kPalette, face,
                                                     centre + 0.4f * (pa * Vec3(axes.u) + pb * Vec3(axes.v)));
                    };
                    const float towards = probe(static_cast<float>(a), static_cast<float>(b));
                    const float away = probe(static_cast<float>(-a), static_cast<float>(-b));
                    EXPECT_LT(towards, away - 0.1f) << where;
                    for (int pa = -1; pa <= 1; ++pa)
                        for (int pb = -1; pb <= 1; ++pb) {
                            if (pa == 0 && pb == 0) continue;
                            EXPECT_LE(towards, probe(static_cast<float>(pa), static_cast<float>(pb)) + 1e-4f)
                                << where << " probe " << pa << pb;
                        }
                }
}

}  // namespace
