#include "platform/physics/triangle_mesh.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace {

// A bumpy height field of 32 x 32 cells facing up, two triangles a cell.
TriangleMesh Terrain() {
    const int n = 32;
    std::vector<Vec3> vertices;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) vertices.push_back({x, std::sin(x * 0.7f) + std::cos(z * 0.5f), z});
    std::vector<uint32_t> indices;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            // Clockwise seen from above: a, c, d and a, d, b.
            indices.insert(indices.end(), {a, c, d, a, d, b});
        }
    return TriangleMesh(vertices, indices);
}

// The hierarchy must find the same nearest face as trying every triangle, and must never see a back face.
TEST(TriangleMesh, RaysFindTheSameNearestFrontFaceAsTryingEveryTriangle) {
    TriangleMesh mesh = Terrain();
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(0, 32), tilt(-0.5f, 0.5f);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        Vec3 origin(across(random), 5, across(random));
        Vec3 direction = glm::normalize(Vec3(tilt(random), -1, tilt(random)));
        float nearest = 1e30f;
        for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
            TriangleMesh::Triangle tri = mesh.triangle(t);
            TriangleMesh one({tri.a, tri.b, tri.c}, {0, 1, 2});
            if (auto h = one.Raycast(origin, direction, 100, false)) nearest = std::min(nearest, h->t);
        }
        auto hit = mesh.Raycast(origin, direction, 100, false);
        ASSERT_EQ(hit.has_value(), nearest < 1e30f) << i;
        if (!hit) continue;
        ++hits;
        EXPECT_NEAR(hit->t, nearest, 1e-4f) << i;
        EXPECT_GT(hit->normal.y, 0) << i;
        EXPECT_FALSE(mesh.Raycast(origin + direction * (hit->t + 0.01f), -direction, 100, false)) << i;
        EXPECT_TRUE(mesh.Raycast(origin + direction * (hit->t + 0.01f), -direction, 100, true)) << i;
    }
    EXPECT_GT(hits, 200);
}

TEST(TriangleMesh, RejectsIndicesThatDoNotMakeTriangles) {
    EXPECT_THROW(TriangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1}), std::invalid_argument);
    EXPECT_THROW(TriangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3}), std::invalid_argument);
}

}  // namespace
