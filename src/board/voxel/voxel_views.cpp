/*
 * Holds the two checks and hand-overs that surround meshing: the palette layout is validated
 * before use, and finished mesh data is copied to the render mesh and, separately, to the
 * collider.
 */
#include "board/voxel/voxel_views.h"

#include <stdexcept>

#include "platform/physics/collider.h"
#include "platform/physics/triangle_mesh.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace VoxelViews {

VoxelPalette RequireLayout(const Component& view, int density, int width, int height, const std::string& what) {
    const VoxelPalette layout(density, width, height);
    // The layout itself is built without complaint; only this test turns an unusable one into an
    // error.
    if (!layout.usable())
        throw std::runtime_error(view.gameObject().path() + ": " + what + " (" + std::to_string(width) + " x " +
                                 std::to_string(height) + " texels) holds no colour of " + std::to_string(density) +
                                 " texels");
    return layout;
}

std::shared_ptr<Mesh> Upload(const Component& view, MeshFilter* named, bool markDynamic, const VoxelMeshData& data,
                             MeshCollider* collider) {
    MeshFilter* filter = named ? named : view.GetComponent<MeshFilter>();
    if (!filter) throw std::runtime_error(view.gameObject().path() + ": the voxel view has no mesh filter");
    // The mesh is made once and refilled on later uploads, so other holders of the same pointer
    // see the new shape.
    if (!filter->mesh) filter->mesh = std::make_shared<Mesh>();
    if (markDynamic) filter->mesh->MarkDynamic();
    data.CopyTo(*filter->mesh);
    // The collider gets a newly built triangle mesh from the same data, independent of the render
    // mesh.
    if (collider) collider->SetMesh(std::make_shared<TriangleMesh>(data.vertices, data.triangles));
    return filter->mesh;
}

}  // namespace VoxelViews
