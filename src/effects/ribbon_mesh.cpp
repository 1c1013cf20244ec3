/*
 * Builds ribbon geometry in plain arrays and hands it to a mesh, with a few helpers for meshes,
 * the camera and interpolation. Allocate fixes the sizes; each build then calls Clear, fills
 * pairs, colours and quads in whatever order suits, and ends with Upload. Pair and PairColor take
 * a vertex index while Quad takes a quad number, so pair k sits at index 2k. Writes past the
 * allocated size are dropped.
 */
#include "effects/ribbon_mesh.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

// N quads need N + 1 pairs and six indices each: 3 segments give 8 vertices and 18 indices. With 0
// segments one pair remains and there are no triangles.
void RibbonMesh::Allocate(int segments) {
    segments_ = std::max(segments, 0);
    size_t n = static_cast<size_t>(segments_);
    vertices.assign(2 * n + 2, Vec3(0));
    normals.assign(2 * n + 2, Vec3(0));
    colors.assign(2 * n + 2, Color32(0, 0, 0, 0));
    triangles.assign(6 * n, 0);
}

void RibbonMesh::Clear() {
    std::fill(vertices.begin(), vertices.end(), Vec3(0));
    std::fill(normals.begin(), normals.end(), Vec3(0));
    std::fill(colors.begin(), colors.end(), Color32(0, 0, 0, 0));
    std::fill(triangles.begin(), triangles.end(), 0u);
}

void RibbonMesh::Pair(size_t index, const Vec3& point, const Vec3& line, const Vec3& facing, float width,
                      const Mat4& worldToLocal, bool mirrored) {
    if (index + 1 >= vertices.size()) return;
    Vec3 side = glm::cross(line, facing);
    float length = glm::length(side);
    // A line parallel to the facing has no sideways direction; a zero side folds both vertices
    // onto the point instead of dividing by almost nothing.
    side = length < 0.00001f ? Vec3(0) : side / length;
    Vec3 offset = side * (width * 0.5f);
    Vec3 first = mirrored ? point + offset : point - offset;
    Vec3 second = mirrored ? point - offset : point + offset;
    vertices[index] = Vec3(worldToLocal * Vec4(first, 1));
    vertices[index + 1] = Vec3(worldToLocal * Vec4(second, 1));
    normals[index] = normals[index + 1] = facing;
}

void RibbonMesh::PairColor(size_t index, Color32 color) {
    if (index + 1 >= colors.size()) return;
    colors[index] = colors[index + 1] = color;
}

void RibbonMesh::Quad(size_t k) {
    // Tests the last of the six slots, so a quad is written whole or not at all. With 3 segments,
    // k = 2 fills slots 12 to 17 from vertices 4 to 7.
    if (6 * k + 5 >= triangles.size()) return;
    uint32_t v = static_cast<uint32_t>(2 * k);
    uint32_t* t = &triangles[6 * k];
    t[0] = v, t[1] = v + 1, t[2] = v + 2;
    t[3] = v + 2, t[4] = v + 1, t[5] = v + 3;
}

void RibbonMesh::Upload(Mesh& mesh) const {
    mesh.MarkDynamic();
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    mesh.SetColors(colors);
    mesh.SetNormals(normals);
}

Color32 RibbonMesh::Bytes(const Color& color) {
    // The cast drops the fraction, so 0.5 becomes 127; clamping first keeps the product within a
    // byte.
    auto byte = [](float v) { return static_cast<uint8_t>(Math::Clamp01(v) * 255.0f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::shared_ptr<Mesh> TakeOrMakeMesh(MeshFilter* filter) {
    if (!filter) return nullptr;
    if (!filter->mesh) filter->mesh = std::make_shared<Mesh>();
    return filter->mesh;
}

Vec3 MainCameraPosition() {
    Camera* camera = Camera::main();
    return camera ? camera->transform().position() : Vec3(0);
}

float InverseLerpClamped(float from, float to, float value) {
    // Equal ends would divide by zero. Descending ranges work too: from 10 to 0, the value 7.5
    // gives 0.25.
    if (from == to) return 0;
    return Math::Clamp01((value - from) / (to - from));
}
