/*
 * Loads the voxels of a baked pose and the palette of a skin into the VoxelParticles on the same
 * object, and throws at the first of these that it does not find.
 */
#include "board/voxel/particles/voxel_model_burst.h"

#include <stdexcept>

#include "board/voxel/particles/voxel_particles.h"
#include "board/voxel/voxel_burst_file.h"
#include "platform/render/asset_store.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/storage/resources.h"

void VoxelModelBurst::Describe(Type<VoxelModelBurst>& type) {
    type.Base<Component>()
        .Field("model", &VoxelModelBurst::model)
        .Field("pose", &VoxelModelBurst::pose)
        .Field("skin", &VoxelModelBurst::skin)
        .Action("Fill", &VoxelModelBurst::Fill);
}

void VoxelModelBurst::Fill() {
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(gameObject().path() + ": VoxelModelBurst " + what);
    };
    VoxelParticles* burst = GetComponent<VoxelParticles>();
    if (!burst) fail("needs a VoxelParticles on its object");
    std::string file = model + "/" + pose + ".burst";
    std::optional<std::string> text = Resources::LoadText(file);
    if (!text) fail("finds no baked " + file);
    // The old voxels go first, so that a second Fill, run through the action after a change of
    // pose, replaces the burst and does not add to it.
    burst->Clear();
    for (const VoxelBurstVoxel& voxel : VoxelBurstFile::Decode(*text, file))
        burst->AddParticle({voxel.position, voxel.color});
    std::shared_ptr<Texture> palette = AssetStore<Texture>::Find(model + "/" + skin);
    if (!palette) fail("finds no skin " + skin + " of " + model);
    // The cast gives null for a texture that is not a Texture2D; the burst then takes its colours
    // from VoxelColors.
    burst->texture = std::dynamic_pointer_cast<Texture2D>(palette);
}
