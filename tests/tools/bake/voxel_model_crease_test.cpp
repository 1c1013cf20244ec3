// The shipped figures, baked as the game gets them, are shaded in their creases on every side: wherever a cell
// beside the air in front of a face is filled, that face is darker towards it, and a lone face with nothing around it
// is not shaded at all.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "bake/voxel_model_bake.h"
#include "bake/voxel_model_pose.h"
#include "bake/voxel_model_source.h"
#include "board/voxel/voxel_test_kit.h"
#include "board/voxel/voxel_tiles.h"

namespace {

// Two positive unit axes that span a face; stepping along them from the air cell stays in the
// layer in front of the face.
struct Plane {
    glm::ivec3 u, v;
};
// The sign of the normal does not matter: {-1, 0, 0} and {1, 0, 0} both give the y and z axes.
Plane PlaneOf(const glm::ivec3& normal) {
    if (normal.x) return {{0, 1, 0}, {0, 0, 1}};
    if (normal.y) return {{1, 0, 0}, {0, 0, 1}};
    return {{1, 0, 0}, {0, 1, 0}};
}
glm::ivec3 NormalOf(VoxelSide side) {
    switch (side) {
        case VoxelSide::Right:
            return {1, 0, 0};
        case VoxelSide::Left:
            return {-1, 0, 0};
        case VoxelSide::Top:
            return {0, 1, 0};
        case VoxelSide::Bottom:
            return {0, -1, 0};
        case VoxelSide::Front:
            return {0, 0, 1};
        // The back, and any side not named above, points to -z.
        default:
            return {0, 0, -1};
    }
}

TEST(VoxelModelCreases, TheFiguresAreShadedTowardsEveryCreaseOnEverySide) {
    const std::filesystem::path assets = QM_SOURCE_ASSETS;
    for (const std::string name : {"models/ninja", "models/bandit"}) {
        std::ifstream in(assets / (name + ".yaml"));
        ASSERT_TRUE(in) << name;
        std::ostringstream text;
        text << in.rdbuf();
        const Bake::VoxelModelSource model =
            Bake::ParseVoxelModel(text.str(), name + ".yaml", Bake::ModelFilesUnder(assets));
        const int colors = static_cast<int>(model.palette.size());
        const VoxelPalette palette(Bake::kModelPaletteDensity, colors * Bake::kModelPaletteDensity,
                                   VoxelTiles::kRows * Bake::kModelPaletteDensity);
        for (const Bake::ModelPose& pose : model.poses) {
            const Bake::PosedModel posed = Bake::PoseModel(model, pose.name);
            const VoxelMeshData mesh = Bake::MeshModel(posed, model.voxelSize, colors);
            auto filled = [&](const glm::ivec3& c) { return posed.grid.Get(c.x, c.y, c.z) != 0; };
            const auto quads = VoxelTestKit::Quads(mesh, palette, model.voxelSize);
            int creases = 0;
            for (size_t f = 0; f < quads.size(); ++f) {
                const VoxelTestKit::Quad& q = quads[f];
                // The corners are in voxel units of the model's own coordinates: rounding clears
                // the float error and taking off the origin gives grid cells. The sample point
                // below adds the origin back.
                const glm::ivec3 normal = NormalOf(q.side), lo = glm::ivec3(glm::round(q.min)) - posed.origin,
                                 hi = glm::ivec3(glm::round(q.max)) - posed.origin;
                const Plane plane = PlaneOf(normal);
                // The extents along the two axes add up to 2 just for a 1 x 1 face; a merged strip
                // of 1 x 3 gives 4.
                const bool single = glm::dot(Vec3(hi - lo), Vec3(plane.u + plane.v)) == 2;
                // A quad is flat, so lo and hi are equal along its normal; the max makes that loop
                // run once instead of not at all.
                for (int x = lo.x; x < std::max(hi.x, lo.x + 1); ++x)
                    for (int y = lo.y; y < std::max(hi.y, lo.y + 1); ++y)
                        for (int z = lo.z; z < std::max(hi.z, lo.z + 1); ++z) {
                            // A face on a positive side has the coordinate of its voxel's far
                            // edge: a top face at y = 3 belongs to the voxel at y = 2, while a
                            // bottom face at y = 3 belongs to the voxel at y = 3.
                            const glm::ivec3 voxel = glm::ivec3(x, y, z) - glm::max(normal, glm::ivec3(0));
                            const glm::ivec3 air = voxel + normal;
                            const Vec3 centre = Vec3(voxel) + Vec3(0.5f) + 0.5f * Vec3(normal);
                            auto shade = [&](const Vec3& step) {
                                // A step of 0.4 from the middle of the face stops 0.1 short of its
                                // edge, so the sample stays on this voxel's part of the quad.
                                const Vec3 at = (Vec3(posed.origin) + centre + 0.4f * step) * model.voxelSize;
                                return VoxelTestKit::ShadeAt(mesh, palette, f, at);
                            };
                            const std::string where = name + " " + pose.name + " side " +
                                                      std::to_string(static_cast<int>(q.side)) + " voxel " +
                                                      std::to_string(voxel.x) + "," + std::to_string(voxel.y) + "," +
                                                      std::to_string(voxel.z);
                            // The eight cells around the air cell are looked at, diagonals
                            // included, since one filled corner is enough to rule out an evenly
                            // lit face.
                            bool alone = true;
                            for (int a = -1; a <= 1; ++a)
                                for (int b = -1; b <= 1; ++b)
                                    if ((a || b) && filled(air + a * plane.u + b * plane.v)) alone = false;
                            if (alone && single) {
                                for (int a = -1; a <= 1; ++a)
                                    for (int b = -1; b <= 1; ++b)
                                        EXPECT_GT(shade(Vec3(a * plane.u + b * plane.v)), 0.99f) << where;
                            }
                            for (const glm::ivec3& e : {plane.u, -plane.u, plane.v, -plane.v}) {
                                // A groove filled on both sides is skipped: the comparison below
                                // would ask for e to be darker than -e and, on the opposite step,
                                // for the reverse.
                                if (!filled(air + e) || filled(air - e)) continue;
                                ++creases;
                                EXPECT_LT(shade(Vec3(e)), 0.85f) << where << " towards " << e.x << e.y << e.z;
                                // A merged strip shows the corners of its first face stretched along it, which may
                                // darken its other side too; a face meshed alone is darkest towards its crease.
                                if (single) {
                                    EXPECT_LT(shade(Vec3(e)), shade(Vec3(-e)) - 0.05f)
                                        << where << " towards " << e.x << e.y << e.z;
                                }
                            }
                        }
            }
            // Without this floor a pose in which no crease was found would pass, since the checks
            // above run only where there is one.
            EXPECT_GT(creases, 20) << name << " " << pose.name;
        }
    }
}

}  // namespace
