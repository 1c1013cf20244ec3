/*
 * Samples the palette once on creation and answers lookups from that copy, so a texture or density
 * changed later has no effect until BuildColors runs again.
 */
#include "board/voxel/particles/voxel_colors.h"

#include "platform/render/asset_store.h"
#include "platform/render/texture.h"
#include "platform/scene/type.h"

void VoxelColors::Describe(Type<VoxelColors>& type) {
    type.Base<Singleton<VoxelColors>>()
        .Field("fromTexture", &VoxelColors::fromTexture)
        .Field("paletteDensity", &VoxelColors::paletteDensity)
        .Property("colorCount", [](const VoxelColors& palette) { return static_cast<int>(palette.colors.size()); });
}

void VoxelColors::Created() {
    Singleton<VoxelColors>::Created();
    BuildColors();
}

void VoxelColors::BuildColors() {
    colors.clear();
    // Leaves the palette empty, so lookups give white; the density test also keeps the next line
    // from dividing by zero.
    if (!fromTexture || paletteDensity <= 0) return;
    // Whole blocks only: width 20 with density 8 gives 2 colours, from texels 0 and 8.
    const int count = fromTexture->width() / paletteDensity;
    colors.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) colors.push_back(fromTexture->GetPixel(i * paletteDensity, 0).ToColor());
}

Color VoxelColors::operator[](int colorIndex) const {
    if (colors.empty()) return Color(1, 1, 1, 1);
    if (colorIndex < 0 || colorIndex >= static_cast<int>(colors.size())) return colors.back();
    return colors[static_cast<size_t>(colorIndex)];
}
