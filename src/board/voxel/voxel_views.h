#pragma once
// What the voxel views share around their meshers: checking that a palette can colour a face at all, and uploading a
// finished mesh into the view's mesh filter and mesh collider. Both name the view's object in their errors.

#include <memory>
#include <string>

#include "board/voxel/voxel_mesh_data.h"
#include "board/voxel/voxel_palette.h"

class Component;
class Mesh;
class MeshCollider;
class MeshFilter;

namespace VoxelViews {

/// The layout of a palette of `width` x `height` texels in tiles of `density`; throws std::runtime_error when it
/// holds no whole colour or no texel row. `what` names the palette in the message.
VoxelPalette RequireLayout(const Component& view, int density, int width, int height, const std::string& what);

/// Replaces the mesh of `named` (or of the view's own mesh filter when none is named) with `data`, making the
/// filter's mesh when it has none and marking it dynamic when asked, and gives the new shape to `collider` when there
/// is one. Returns the mesh; throws std::runtime_error when there is no mesh filter.
std::shared_ptr<Mesh> Upload(const Component& view, MeshFilter* named, bool markDynamic, const VoxelMeshData& data,
                             MeshCollider* collider);

}  // namespace VoxelViews
