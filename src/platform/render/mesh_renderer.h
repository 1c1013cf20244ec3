#pragma once
// A mesh on a scene object: MeshFilter holds the mesh, MeshRenderer draws it with the renderer's materials (one per
// sub-mesh) at the object's placement.

#include <memory>

#include "platform/core/ref.h"
#include "platform/render/drawable.h"
#include "platform/render/mesh.h"

class MeshFilter : public Component {
public:
    static void Describe(Type<MeshFilter>& type);

    std::shared_ptr<Mesh> mesh;
};

class MeshRenderer : public Drawable {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// The mesh of the object's MeshFilter, or null.
    Mesh* mesh();
    Bounds worldBounds() override;
    bool immediate() const override { return false; }

private:
    Ref<MeshFilter> filter_;
    // The world box, kept while the placement and the mesh stay the same.
    const Mesh* boundsMesh_ = nullptr;
    uint64_t boundsMeshVersion_ = 0, boundsPlacement_ = ~uint64_t(0);
    Bounds bounds_;
};

/// The box around `local` placed by `placement`.
Bounds TransformBounds(const Bounds& local, const Mat4& placement);
