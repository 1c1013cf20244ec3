#include "board/voxel/voxel_palette_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/voxel/voxel_tiles.h"
#include "platform/render/texture.h"

namespace VoxelPalettePainter {

namespace {

/// The dark edges and corners of each tile row, as bits: edge k is left, bottom, right, top; corner k lower left,
/// lower right, upper right, upper left.
struct Crease {
    uint8_t edges, corners;
};
constexpr std::array<Crease, VoxelTiles::kRows> kCreases{{
    {0b0000, 0b0000},  // 0 plain
    {0b0001, 0b0000},  // 1 edge 0
    {0b0011, 0b0000},  // 2 edges 0, 1
    {0b0111, 0b0000},  // 3 edges 0, 1, 2
    {0b1111, 0b0000},  // 4 every edge
    {0b0101, 0b0000},  // 5 edges 0, 2
    {0b0000, 0b0001},  // 6 corner 0
    {0b0001, 0b0010},  // 7 edge 0, corner 1
    {0b0001, 0b0100},  // 8 edge 0, corner 2
    {0b0001, 0b0110},  // 9 edge 0, corners 1, 2
    {0b0011, 0b0100},  // 10 edges 0, 1, corner 2
    {0b0000, 0b0011},  // 11 corners 0, 1
    {0b0000, 0b0111},  // 12 corners 0, 1, 2
    {0b0000, 0b0101},  // 13 corners 0, 2
    {0b0000, 0b1111},  // 14 every corner
}};

float Falloff(float distance, float reach) {
    float t = 1 - std::min(distance / reach, 1.0f);
    return t * t;
}

}  // namespace

float Shade(int row, float x, float y, const Style& style) {
    if (row < 0 || row >= VoxelTiles::kRows) return 1;
    const Crease crease = kCreases[static_cast<size_t>(row)];
    const std::array<float, 4> edgeDistance{x, y, 1 - x, 1 - y};
    const std::array<Vec2, 4> cornerPoint{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    float occlusion = 0;
    for (int k = 0; k < 4; ++k) {
        if (crease.edges & (1 << k)) occlusion += Falloff(edgeDistance[static_cast<size_t>(k)], style.reach);
        if (crease.corners & (1 << k))
            occlusion += Falloff(glm::length(Vec2(x, y) - cornerPoint[static_cast<size_t>(k)]), style.reach);
    }
    // Two creases meeting in a corner darken it further, but not without limit.
    constexpr float kDeepest = 1.25f;
    return 1 - style.depth * std::min(occlusion, kDeepest) / kDeepest;
}

std::shared_ptr<Texture2D> Paint(std::span<const Color> colors, int density, int rows, const Style& style) {
    density = std::max(density, 1);
    rows = std::clamp(rows, 1, VoxelTiles::kRows);
    auto texture = std::make_shared<Texture2D>(static_cast<int>(colors.size()) * density, rows * density);
    texture->filterMode = FilterMode::Bilinear;
    texture->wrapMode = TextureWrap::Clamp;
    // Texel centres at the tile's rim sit exactly on its edges, as the meshers sample them.
    const float span = static_cast<float>(std::max(density - 1, 1));
    for (size_t c = 0; c < colors.size(); ++c)
        for (int row = 0; row < rows; ++row)
            for (int ty = 0; ty < density; ++ty)
                for (int tx = 0; tx < density; ++tx) {
                    float shade = Shade(row, static_cast<float>(tx) / span, static_cast<float>(ty) / span, style);
                    const Color& base = colors[c];
                    texture->SetPixel(static_cast<int>(c) * density + tx, row * density + ty,
                                      Color(base.r * shade, base.g * shade, base.b * shade, base.a));
                }
    texture->Apply();
    return texture;
}

}  // namespace VoxelPalettePainter
