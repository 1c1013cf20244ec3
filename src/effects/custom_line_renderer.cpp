/*
 * Turns the object's children into a strip of separate quads. GenerateMesh empties the lists, has
 * GenerateSegment append four vertices and six indices per pair of neighbours, then uploads the
 * result to the mesh that Created obtained.
 */
#include "effects/custom_line_renderer.h"

#include "effects/ribbon_mesh.h"
#include "platform/scene/type.h"

void CustomLineRenderer::Describe(Type<CustomLineRenderer>& type) {
    type.Base<Component>()
        .Field("width", &CustomLineRenderer::width)
        .Field("closeLoop", &CustomLineRenderer::closeLoop)
        .Field("isDynamic", &CustomLineRenderer::isDynamic)
        .Action("GenerateMesh", &CustomLineRenderer::GenerateMesh);
}

void CustomLineRenderer::Created() {
    meshFilter = GetComponent<MeshFilter>();
    mesh = TakeOrMakeMesh(meshFilter.get());
}

void CustomLineRenderer::Started() { GenerateMesh(); }

void CustomLineRenderer::Frame() {
    if (isDynamic) GenerateMesh();
}

void CustomLineRenderer::GenerateMesh() {
    vertices.clear();
    triangles.clear();
    Transform& own = transform();
    size_t children = own.childCount();
    for (size_t j = 1; j < children; ++j) GenerateSegment(own.GetChild(j - 1).position(), own.GetChild(j).position());
    // With a single child this runs from the child to itself, and GenerateSegment drops it.
    if (closeLoop && children > 0) GenerateSegment(own.GetChild(children - 1).position(), own.GetChild(0).position());
    if (!mesh) return;
    if (isDynamic) mesh->MarkDynamic();
    // Cleared first, so that old triangles cannot point past a shorter new vertex list.
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
}

void CustomLineRenderer::GenerateSegment(const Vec3& start, const Vec3& end) {
    Vec3 along = end - start;
    // Flat across world up; a vertical segment lies across world forward instead.
    Vec3 side = glm::cross(along, Vec3(0, 1, 0));
    if (glm::length(side) < 0.00001f) side = glm::cross(along, Vec3(0, 0, 1));
    float length = glm::length(side);
    if (length < 0.00001f) return;  // the two ends coincide
    // Scales the cross product to half the width: a segment along (2, 0, 0) gives side (0, 0, 2),
    // which at width 0.1 becomes (0, 0, 0.05).
    side *= width * 0.5f / length;
    Mat4 worldToLocal = transform().worldToLocal();
    auto local = [&](const Vec3& p) { return Vec3(worldToLocal * Vec4(p, 1)); };
    // Index of this quad's first vertex; the second quad starts at 4 and uses 4, 5, 6, 6, 5, 7.
    uint32_t b = static_cast<uint32_t>(vertices.size());
    vertices.push_back(local(start - side));
    vertices.push_back(local(start + side));
    vertices.push_back(local(end - side));
    vertices.push_back(local(end + side));
    // Clockwise seen from above, the front of the renderer's meshes.
    for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) triangles.push_back(b + i);
}
