/*
 * Derives the number of colours from a texture's width and records the brightness of its first
 * texel row for lookup by voxel value.
 */
#include "board/voxel/voxel_palette.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"

VoxelPalette::VoxelPalette(int density, int width, int height)
    : density_(density), colors_(density > 0 ? std::max(width, 0) / density : 0), width_(width), height_(height) {}

VoxelPalette VoxelPalette::Of(const Texture2D& texture, int density) {
    VoxelPalette palette(density, texture.width(), texture.height());
    palette.brightness_.reserve(static_cast<size_t>(texture.width()));
    for (int x = 0; x < texture.width(); ++x)
        palette.brightness_.push_back(Brightness(texture.GetPixel(x, 0).ToColor()));
    return palette;
}

float VoxelPalette::Brightness(uint32_t value) const {
    if (brightness_.empty()) return 1;
    // Signed 64-bit arithmetic lets value 0 go negative and clamp to texel 0, and keeps large
    // values from wrapping. With density 8, value 3 reads texel 16.
    int64_t x = static_cast<int64_t>(density_) * (static_cast<int64_t>(value) - 1);
    x = std::clamp<int64_t>(x, 0, static_cast<int64_t>(brightness_.size()) - 1);
    return brightness_[static_cast<size_t>(x)];
}

float VoxelPalette::Brightness(const Color& color) {
    return std::sqrt(0.241f * color.r * color.r + 0.691f * color.g * color.g + 0.068f * color.b * color.b);
}
