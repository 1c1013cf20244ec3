/*
 * Fills and resizes textures kept in memory and converts a sprite's texels to texture coordinates.
 * Fill and Resize end with Touch, which raises the version that tells of changed texels.
 */
#include "platform/ui/ui_texture.h"

#include <algorithm>
#include <cstring>

namespace {

// Shifts of 24, 16, 8 and 0 write red, green, blue and alpha in that order whatever the machine's
// byte order.
void FillTexels(std::vector<uint8_t>& texels, size_t from, uint32_t fill) {
    for (size_t i = from; i + 3 < texels.size(); i += 4)
        for (int c = 0; c < 4; ++c) texels[i + c] = static_cast<uint8_t>(fill >> (24 - 8 * c));
}

}  // namespace

CpuTexture::CpuTexture(int width, int height, uint32_t fill) : UiTexture(width, height) {
    texels_.resize(static_cast<size_t>(width) * height * 4);
    FillTexels(texels_, 0, fill);
}

void CpuTexture::Fill(uint32_t fill) {
    FillTexels(texels_, 0, fill);
    Touch();
}

void CpuTexture::Resize(int width, int height, uint32_t fill) {
    std::vector<uint8_t> resized(static_cast<size_t>(width) * height * 4, 0);
    FillTexels(resized, 0, fill);
    // Rows are copied singly because their lengths differ: from 4 by 4 to 6 by 2, two runs of 16
    // bytes land 24 bytes apart, keeping the lower left part.
    int rows = std::min(height, height_), bytes = std::min(width, width_) * 4;
    for (int y = 0; y < rows; ++y)
        std::memcpy(resized.data() + static_cast<size_t>(y) * width * 4,
                    texels_.data() + static_cast<size_t>(y) * width_ * 4, bytes);
    texels_ = std::move(resized);
    width_ = width;
    height_ = height;
    Touch();
}

Rect UiSprite::texelRect() const {
    if (rect.size.x > 0 || !texture) return rect;
    return {Vec2(0), Vec2(texture->width(), texture->height())};
}

Rect UiSprite::uvRect() const {
    if (!texture) return {Vec2(0), Vec2(1)};
    Vec2 scale(1.0f / texture->width(), 1.0f / texture->height());
    Rect r = texelRect();
    return {r.min * scale, r.size * scale};
}
