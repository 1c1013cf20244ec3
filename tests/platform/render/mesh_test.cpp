/*
 * Checks a mesh's bounds, index checks, normals and merging on plain data, without a renderer.
 * Mesh::Box supplies a closed shape with known outward normals, which RecalculateNormals must
 * reproduce from the triangles alone. The merging test relies on that: it recalculates a copy to
 * prove the winding of each part.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh.h"

namespace {

// Compares with a tolerance, as rotations leave small rounding errors.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Meshes, BoundsFollowTheVerticesAndIndicesAreChecked) {
    Mesh mesh;
    std::vector<Vec3> vertices{{-1, 0, 2}, {3, 1, 2}, {0, -2, 5}};
    mesh.SetVertices(vertices);
    std::vector<uint32_t> triangle{0, 1, 2};
    uint64_t before = mesh.version();
    mesh.SetTriangles(triangle);
    EXPECT_NE(mesh.version(), before);
    ExpectNear(mesh.bounds().min(), {-1, -2, 2});
    ExpectNear(mesh.bounds().max(), {3, 1, 5});
    EXPECT_EQ(mesh.triangleCount(), 1u);

    // Three vertices allow indices 0 to 2.
    std::vector<uint32_t> pastTheEnd{0, 1, 3};
    EXPECT_THROW(mesh.SetTriangles(pastTheEnd), std::out_of_range);
    std::vector<uint32_t> notWhole{0, 1};
    EXPECT_THROW(mesh.SetTriangles(notWhole), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles(triangle, 1), std::out_of_range);
}

TEST(Meshes, RecalculatedNormalsPointOutOfClockwiseFronts) {
    auto box = Mesh::Box(Vec3(2));
    std::vector<Vec3> given(box->normals().begin(), box->normals().end());
    box->RecalculateNormals();
    for (size_t i = 0; i < given.size(); ++i) ExpectNear(box->normals()[i], given[i]);
}

TEST(Meshes, CombinePlacesPartsTurnsNormalsAndKeepsFrontsWhenMirrored) {
    auto box = Mesh::Box(Vec3(1), Vec3(0), {200, 100, 50, 255});
    Mat4 moved = glm::translate(Mat4(1), Vec3(10, 0, 0));
    Mat4 turned = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 1, 0));
    // Scaling x by -1 reverses the winding of each triangle; unless Combine turns it back,
    // recalculated normals would point inwards.
    Mat4 mirrored = glm::scale(glm::translate(Mat4(1), Vec3(0, 5, 0)), Vec3(-1, 1, 1));
    std::vector<CombineInstance> parts{{box, 0, moved}, {box, 0, turned}, {box, 0, mirrored}};

    auto merged = Mesh::Combine(parts);
    // Three boxes of 24 vertices and 12 triangles.
    EXPECT_EQ(merged->vertexCount(), 72u);
    EXPECT_EQ(merged->subMeshCount(), 1);
    EXPECT_EQ(merged->triangleCount(), 36u);
    ExpectNear(merged->bounds().min(), {-0.5f, -0.5f, -0.5f});
    ExpectNear(merged->bounds().max(), {10.5f, 5.5f, 0.5f});
    // Vertex 30 belongs to the second box, which holds 24 to 47.
    EXPECT_EQ(merged->colors()[30], Color32(200, 100, 50, 255));
    // The turned box's face that looked along -z now looks along -x.
    ExpectNear(merged->normals()[24], glm::mat3(turned) * box->normals()[0]);

    // Every part keeps its faces facing out, the mirrored one too.
    Mesh check(*merged);
    check.RecalculateNormals();
    for (size_t i = 0; i < merged->vertexCount(); ++i) ExpectNear(check.normals()[i], merged->normals()[i]);

    auto separate = Mesh::Combine(parts, false);
    EXPECT_EQ(separate->subMeshCount(), 3);
    // Indices stay relative to the shared vertex list, so the third part starts at 2 * 24 = 48.
    EXPECT_EQ(separate->indices(2)[0], 48u);
}

}  // namespace
