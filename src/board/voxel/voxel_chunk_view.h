#pragma once
// Shows a voxel chunk: turns it into a mesh on the mesh filter, one quad for every visible voxel face, textured from
// a palette of tiles that shade the faces lying in creases. It rebuilds at most once a frame after its chunk changed,
// and feeds the mesh to a mesh collider on the same object when there is one. The object is expected to carry the
// chunk's placement: the vertices are in the chunk's own cell coordinates from 0. VoxelChunkViewGreedy makes the
// same picture from fewer quads.

#include <cstdint>
#include <functional>
#include <memory>

#include "board/voxel/voxel_chunk.h"
#include "board/voxel/voxel_mesh_data.h"
#include "board/voxel/voxel_palette.h"
#include "board/voxel/voxel_side.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Mesh;
class MeshFilter;
class MeshCollider;
class Texture;

class VoxelChunkView : public Component {
public:
    using Face = VoxelSide;

    static void Describe(Type<VoxelChunkView>& type);

    /// Texels per tile, across and up.
    int paletteDensity = 8;
    Ref<VoxelChunk> chunk;
    /// Receives the mesh; the object's own mesh filter when none is named.
    Ref<MeshFilter> meshFilter;
    /// Marks the mesh as changing often before each upload.
    bool markDynamic = false;
    /// What cells outside the chunk read as where it has no neighbour; non-zero hides the border faces.
    uint32_t outOfBoundsFill = 0;
    /// Face bits of the sides that never get faces.
    int ignoreFaces = 0;
    /// Colours darker than this get no crease shading (greedy meshing only).
    float ambientOcclusionCutoff = 0;
    /// Chooses tiles from the older table of rows 0 to 6.
    bool legacy = false;

    /// The mesh last uploaded.
    std::shared_ptr<Mesh> mesh;
    /// The mesh collider on the same object, if any.
    Ref<MeshCollider> collider;
    /// The mesh under construction.
    VoxelMeshData meshData;
    /// The chunk changed since the last upload.
    bool chunkChanged = false;
    /// Colour columns of the palette texture, known once `texture` has been read.
    int paletteColors = 0;

    /// The palette texture: on the first read, the main texture of the shared material of the object's mesh
    /// renderer.
    const std::shared_ptr<Texture>& texture();
    void SetTexture(std::shared_ptr<Texture> palette);

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    void MarkChunkChanged() { chunkChanged = true; }
    void Clear() { meshData.Clear(); }
    /// Rebuilds the mesh from the chunk and uploads it. Throws std::runtime_error, naming the object, when the chunk
    /// or the palette is missing or unusable.
    virtual void GenerateMesh();
    /// Uploads the mesh under construction to the mesh filter (and the collider).
    void UpdateMesh();

protected:
    /// The chunk, or an error naming the object.
    VoxelChunk& RequireChunk();
    /// The palette's layout; with `texels`, also its colours, which needs a texture with readable texels.
    VoxelPalette RequirePalette(bool texels);
    /// The rebuild of every view: the legacy note, the checks of chunk and palette (with its colours when
    /// `readTexels`), then `build` adds the faces of the chunk's volume to the emptied mesh data, which is uploaded.
    void Rebuild(bool readTexels, const std::function<void(const VoxelVolume&, const VoxelPalette&)>& build);

private:
    std::shared_ptr<Texture> texture_;
    uint64_t meshedChange_ = 0;  // the chunk's change count when last meshed
    Ref<VoxelChunk> subscribed_;
};
