/*
 * Gathers chunks once, then appends the faces of each to one shared meshData and uploads that as a
 * single mesh. Created runs the whole path; GenerateMesh may be run again, but goes over the list
 * found at creation, so chunks added later are not in it.
 */
#include "board/voxel/voxel_chunk_view_multi.h"

#include "board/voxel/voxel_face_mesher.h"
#include "board/voxel/voxel_palette.h"
#include "board/voxel/voxel_views.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void VoxelChunkViewMulti::Describe(Type<VoxelChunkViewMulti>& type) {
    type.Base<Component>()
        .Field("paletteColors", &VoxelChunkViewMulti::paletteColors)
        .Field("paletteDensity", &VoxelChunkViewMulti::paletteDensity)
        .Field("meshFilter", &VoxelChunkViewMulti::meshFilter)
        .Field("markDynamic", &VoxelChunkViewMulti::markDynamic)
        .Field("ignoreRight", &VoxelChunkViewMulti::ignoreRight)
        .Field("ignoreLeft", &VoxelChunkViewMulti::ignoreLeft)
        .Field("ignoreUp", &VoxelChunkViewMulti::ignoreUp)
        .Field("ignoreDown", &VoxelChunkViewMulti::ignoreDown)
        .Field("ignoreForward", &VoxelChunkViewMulti::ignoreForward)
        .Field("ignoreBack", &VoxelChunkViewMulti::ignoreBack)
        .Action("GenerateMesh", &VoxelChunkViewMulti::GenerateMesh);
}

void VoxelChunkViewMulti::Created() {
    std::vector<VoxelChunk*> found;
    gameObject().GetComponentsInChildren(found);
    chunks.assign(found.begin(), found.end());
    // Looked up before GenerateMesh, whose upload hands the collider on.
    collider = GetComponent<MeshCollider>();
    GenerateMesh();
}

void VoxelChunkViewMulti::GenerateMesh() {
    // With the defaults 32 * 8 = 256 texels wide and 8 * 7 = 56 high; no texture is consulted.
    paletteWidth = static_cast<float>(paletteColors * paletteDensity);
    paletteHeight = static_cast<float>(paletteDensity * paletteRows);
    const VoxelPalette palette = VoxelViews::RequireLayout(*this, paletteDensity, paletteColors * paletteDensity,
                                                           paletteDensity * paletteRows, "the voxel model's palette");

    VoxelFaceMesher::Options options;
    // The legacy tile table uses rows 0 to 6, which matches paletteRows.
    options.legacy = true;
    // Each flag adds its side's bit, so ignoreUp with ignoreDown gives Top | Bottom and leaves the
    // four upright sides.
    options.ignoreFaces =
        (ignoreRight ? static_cast<int>(VoxelSide::Right) : 0) | (ignoreLeft ? static_cast<int>(VoxelSide::Left) : 0) |
        (ignoreUp ? static_cast<int>(VoxelSide::Top) : 0) | (ignoreDown ? static_cast<int>(VoxelSide::Bottom) : 0) |
        (ignoreForward ? static_cast<int>(VoxelSide::Front) : 0) | (ignoreBack ? static_cast<int>(VoxelSide::Back) : 0);
    // Cleared once, ahead of the loop, because Build appends.
    meshData.Clear();
    for (const Ref<VoxelChunk>& ref : chunks) {
        const VoxelChunk* chunk = ref.get();
        // A reference that has become empty since creation is skipped.
        if (!chunk) continue;
        // Cells beyond a chunk count as empty unless it is linked to a neighbour there.
        options.origin = chunk->transform().position();
        // Only the position is applied, not a chunk's rotation or scale: a chunk at x = 16 with
        // cells of size 1 puts the low side of its cell 2 at x = 18.
        VoxelFaceMesher::Build(chunk->volume(), palette, options, meshData);
    }
    UpdateMesh();
}

void VoxelChunkViewMulti::UpdateMesh() {
    mesh = VoxelViews::Upload(*this, meshFilter.get(), markDynamic, meshData, collider.get());
}
