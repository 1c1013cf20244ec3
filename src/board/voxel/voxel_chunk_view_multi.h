#pragma once
// One mesh of every voxel chunk among the children of its object, built once when it is created: for static voxel
// models made of several chunks. It meshes face by face with the legacy tiles, over a palette whose size follows from
// its fields (paletteColors columns and 7 rows of paletteDensity texels) rather than from the texture. Later changes
// of the chunks are not picked up. The vertices are in world coordinates (each chunk's position plus its cells), so
// the object is expected at the origin without rotation or scale.

#include <memory>
#include <vector>

#include "board/voxel/voxel_chunk.h"
#include "board/voxel/voxel_mesh_data.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Mesh;
class MeshFilter;
class MeshCollider;

class VoxelChunkViewMulti : public Component {
public:
    static void Describe(Type<VoxelChunkViewMulti>& type);

    static constexpr int paletteRows = 7;

    int paletteColors = 32;
    int paletteDensity = 8;
    /// Receives the mesh; the object's own mesh filter when none is named.
    Ref<MeshFilter> meshFilter;
    bool markDynamic = false;
    bool ignoreRight = false, ignoreLeft = false, ignoreUp = false, ignoreDown = false, ignoreForward = false,
         ignoreBack = false;

    /// The chunks meshed: every active chunk on the object and under it, in hierarchy order.
    std::vector<Ref<VoxelChunk>> chunks;
    std::shared_ptr<Mesh> mesh;
    Ref<MeshCollider> collider;
    VoxelMeshData meshData;
    /// The palette's size in texels, for texture coordinates.
    float paletteWidth = 0, paletteHeight = 0;

    void Created() override;
    /// Meshes the chunks again.
    void GenerateMesh();

private:
    void UpdateMesh();
};
