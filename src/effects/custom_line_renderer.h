#pragma once
// A flat line mesh through the object's children in order (and back to the first with `closeLoop`): one quad of
// `width` for each consecutive pair, lying flat across the world's up axis. Built once at start, and every frame
// while `isDynamic`.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/mesh_renderer.h"

class CustomLineRenderer : public Component {
public:
    static void Describe(Type<CustomLineRenderer>& type);

    /// Rebuilds the mesh from the children as they stand.
    void GenerateMesh();
    /// Appends one quad from `start` to `end` (world positions) to the lists, in the object's local space.
    virtual void GenerateSegment(const Vec3& start, const Vec3& end);

    void Created() override;
    void Started() override;
    void Frame() override;

    float width = 0.1f;
    bool closeLoop = false;
    bool isDynamic = false;

    Ref<MeshFilter> meshFilter;
    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;
};
