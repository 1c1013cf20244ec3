#pragma once
// The layout of a palette texture as the meshers see it: colour c (from 1) is the column of tiles that starts at texel
// x = density * (c - 1), tile row r starts at texel y = density * r (rows count from the bottom). The palette also
// knows how bright each colour is, from the first texel row, so that the greedy mesher can leave dark colours
// unshaded.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

class Texture2D;

class VoxelPalette {
public:
    VoxelPalette() = default;
    /// A palette of `width` x `height` texels with tiles of `density` texels; its colours are width / density.
    /// No colour is known, so every colour counts as bright.
    VoxelPalette(int density, int width, int height);
    /// The layout and the colours of a texture.
    static VoxelPalette Of(const Texture2D& texture, int density);

    int density() const { return density_; }
    /// Number of colour columns; values past it take the last one.
    int colors() const { return colors_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// A palette that no face can be coloured from: no colour column, or no texel.
    bool usable() const { return colors_ > 0 && density_ > 0 && height_ > 0; }

    /// The texture coordinates of the centre of texel (x, y).
    Vec2 TexelUV(int x, int y) const {
        return {(static_cast<float>(x) + 0.5f) / static_cast<float>(width_),
                (static_cast<float>(y) + 0.5f) / static_cast<float>(height_)};
    }
    /// The colour column (from 1) that shows a voxel value: the value, or the last column for a larger one.
    int Column(uint32_t value) const {
        return value > static_cast<uint32_t>(colors_) ? colors_ : static_cast<int>(value);
    }
    /// The perceived brightness of the texel at (density * (value - 1), 0), clamped to the texture; 1 when the
    /// palette knows no colours.
    float Brightness(uint32_t value) const;

    /// Perceived brightness, 0 to 1: the square root of 0.241 r^2 + 0.691 g^2 + 0.068 b^2; alpha does not count.
    static float Brightness(const Color& color);

private:
    int density_ = 8;
    int colors_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<float> brightness_;  // of every texel of the first row
};
