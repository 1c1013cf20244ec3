/*
 * Finds the mesh through the object's MeshFilter and places its box in the world. The filter and
 * the box are both cached, and each is checked again on every request.
 */
#include "platform/render/mesh_renderer.h"

#include <cmath>

#include "platform/render/asset_store.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void MeshFilter::Describe(Type<MeshFilter>& type) { type.Base<Component>().Field("mesh", &MeshFilter::mesh); }

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Drawable>().Property(
        "bounds", [](const MeshRenderer& r) { return const_cast<MeshRenderer&>(r).worldBounds().size(); });
}

Mesh* MeshRenderer::mesh() {
    MeshFilter* filter = filter_.get();
    // A cached filter counts only while it sits on this same object; otherwise it is looked up
    // again.
    if (!filter || &filter->gameObject() != &gameObject()) {
        filter = gameObject().GetComponent<MeshFilter>();
        filter_ = filter;
    }
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::worldBounds() {
    Mesh* m = mesh();
    const Transform& t = transform();
    // The null test comes first, so version() is not called without a mesh.
    if (m == boundsMesh_ && (!m || m->version() == boundsMeshVersion_) && t.version() == boundsPlacement_)
        return bounds_;
    boundsMesh_ = m;
    boundsMeshVersion_ = m ? m->version() : 0;
    boundsPlacement_ = t.version();
    bounds_ = m ? TransformBounds(m->bounds(), t.localToWorld()) : Bounds{t.position(), Vec3(0)};
    return bounds_;
}

Bounds TransformBounds(const Bounds& local, const Mat4& placement) {
    Vec3 center = Vec3(placement * Vec4(local.center, 1));
    Vec3 extents(0);
    // Column k of the matrix is where local axis k goes. Absolute values keep rotated axes from
    // cancelling: extents of 1 turned 45 degrees about y give about 1.41 in x and z.
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 3; ++k) extents[axis] += std::abs(placement[k][axis]) * local.extents[k];
    return {center, extents};
}
