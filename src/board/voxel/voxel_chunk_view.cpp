/*
 * Turns change notices from one chunk into mesh rebuilds. A notice just raises chunkChanged;
 * Frame, or Enabled after a pause, lowers it and calls the virtual GenerateMesh, which runs
 * through Rebuild: check chunk and palette, empty meshData, let a mesher fill it, note the chunk's
 * change count, upload. That count is how Enabled finds out about changes made while the view was
 * not listening.
 */
#include "board/voxel/voxel_chunk_view.h"

#include <stdexcept>

#include "board/voxel/voxel_face_mesher.h"
#include "board/voxel/voxel_views.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/asset_store.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void VoxelChunkView::Describe(Type<VoxelChunkView>& type) {
    type.Base<Component>()
        .Field("paletteDensity", &VoxelChunkView::paletteDensity)
        .Field("chunk", &VoxelChunkView::chunk)
        .Field("meshFilter", &VoxelChunkView::meshFilter)
        .Field("markDynamic", &VoxelChunkView::markDynamic)
        .Field("outOfBoundsFill", &VoxelChunkView::outOfBoundsFill)
        .Field("ignoreFaces", &VoxelChunkView::ignoreFaces)
        .Field("ambientOcclusionCutoff", &VoxelChunkView::ambientOcclusionCutoff)
        .Field("legacy", &VoxelChunkView::legacy)
        .Property("chunkChanged", [](const VoxelChunkView& view) { return view.chunkChanged; })
        .Property("paletteColors", [](const VoxelChunkView& view) { return view.paletteColors; })
        .Property<std::shared_ptr<Texture>>(
            "texture", [](const VoxelChunkView& view) { return view.texture_; }, &VoxelChunkView::SetTexture)
        .Action("MarkChunkChanged", &VoxelChunkView::MarkChunkChanged)
        .Action("GenerateMesh", &VoxelChunkView::GenerateMesh);
}

// As long as no material with a main texture is found this stays null and each call looks again;
// once set, later changes of the material are not followed.
const std::shared_ptr<Texture>& VoxelChunkView::texture() {
    if (!texture_) {
        const MeshRenderer* renderer = GetComponent<MeshRenderer>();
        const Material* material = renderer ? renderer->sharedMaterial().get() : nullptr;
        if (material && material->mainTexture) SetTexture(material->mainTexture);
    }
    return texture_;
}

void VoxelChunkView::SetTexture(std::shared_ptr<Texture> palette) {
    texture_ = std::move(palette);
    // Whole columns only: a texture 256 texels wide at density 8 gives 32, and a remainder is
    // dropped. The density test keeps the division from running with 0.
    paletteColors = texture_ && paletteDensity > 0 ? texture_->width() / paletteDensity : 0;
    if (texture_) Log::Info("colors: {}", paletteColors);
}

void VoxelChunkView::Created() { collider = GetComponent<MeshCollider>(); }

void VoxelChunkView::Enabled() {
    if (VoxelChunk* shown = chunk.get()) {
        shown->onChange.Add(this, &VoxelChunkView::MarkChunkChanged);
        // The public `chunk` may be pointed elsewhere while the view is on, so the chunk that
        // holds the listener is remembered for Disabled to remove it from.
        subscribed_ = shown;
        // Changes made while the view was off (or before it existed) count too.
        if (shown->changeCount() != meshedChange_) chunkChanged = true;
    }
    // Meshes at once instead of waiting for Frame; the flag may also have been raised before the
    // view was enabled.
    if (chunkChanged) {
        chunkChanged = false;
        GenerateMesh();
    }
}

void VoxelChunkView::Disabled() {
    if (VoxelChunk* shown = subscribed_.get()) shown->onChange.Remove(this, &VoxelChunkView::MarkChunkChanged);
    subscribed_ = nullptr;
}

void VoxelChunkView::Frame() {
    // Cleared first, so that a chunk the view cannot show reports its error once rather than every frame.
    if (!chunkChanged) return;
    chunkChanged = false;
    GenerateMesh();
}

VoxelChunk& VoxelChunkView::RequireChunk() {
    VoxelChunk* shown = chunk.get();
    if (!shown) throw std::runtime_error(gameObject().path() + ": the voxel view has no chunk");
    return *shown;
}

// The layout needs just the texture's size. The colours need the cast to Texture2D below, so
// another kind of texture passes while `texels` is false.
VoxelPalette VoxelChunkView::RequirePalette(bool texels) {
    const std::shared_ptr<Texture>& palette = texture();
    if (!palette)
        throw std::runtime_error(gameObject().path() +
                                 ": the voxel view has no palette texture (the main texture of its mesh renderer)");
    const std::string what = "the palette texture " + palette->name;
    const VoxelPalette layout =
        VoxelViews::RequireLayout(*this, paletteDensity, palette->width(), palette->height(), what);
    if (!texels) return layout;
    const auto* readable = dynamic_cast<const Texture2D*>(palette.get());
    if (!readable) throw std::runtime_error(gameObject().path() + ": " + what + " is not a two-dimensional texture");
    return VoxelPalette::Of(*readable, paletteDensity);
}

// Both checks run before Clear, so when one throws, the previous mesh data and the uploaded mesh
// stay as they were.
void VoxelChunkView::Rebuild(bool readTexels,
                             const std::function<void(const VoxelVolume&, const VoxelPalette&)>& build) {
    if (legacy) Log::Info("VoxelChunkView generating mesh in legacy mode");
    VoxelChunk& shown = RequireChunk();
    const VoxelPalette palette = RequirePalette(readTexels);
    Clear();
    build(shown.volume(), palette);
    meshedChange_ = shown.changeCount();
    UpdateMesh();
}

// The options are copied from the fields on every rebuild; changing a field does not raise
// chunkChanged, so it shows with the next rebuild.
void VoxelChunkView::GenerateMesh() {
    Rebuild(false, [this](const VoxelVolume& volume, const VoxelPalette& palette) {
        VoxelFaceMesher::Options options;
        options.outOfBoundsFill = outOfBoundsFill;
        options.ignoreFaces = ignoreFaces;
        options.legacy = legacy;
        VoxelFaceMesher::Build(volume, palette, options, meshData);
    });
}

void VoxelChunkView::UpdateMesh() {
    // The triangle list holds three indices per triangle, so 6 indices are logged as 2.
    Log::Info("update mesh, verts: {}, tris: {}", meshData.vertices.size(), meshData.triangles.size() / 3);
    mesh = VoxelViews::Upload(*this, meshFilter.get(), markDynamic, meshData, collider.get());
    // Also settles a pending notice when GenerateMesh was called directly, for instance through
    // its action, so that Frame does not build the same mesh again.
    chunkChanged = false;
}
