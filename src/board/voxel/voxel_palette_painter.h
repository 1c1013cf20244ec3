#pragma once
// Paints a palette texture for the voxel meshers: one column of tiles per colour, and in each column the tile rows of
// VoxelTiles, each darkening its edges and corners softly, so that a face that lies in a crease is shaded towards it.
// The shading falls off with the distance from a dark edge, and from a dark corner by the same law, so that the
// faces around a crease join without a seam.

#include <memory>
#include <span>

#include "platform/core/math.h"

class Texture2D;

namespace VoxelPalettePainter {

struct Style {
    /// How dark a crease gets at its deepest, 0 (not at all) to 1 (black).
    float depth = 0.42f;
    /// How far a crease's shading reaches into the face, in face widths.
    float reach = 1.0f;
};

/// A texture of colors.size() x rows tiles of density x density texels, rows counting from the bottom; `rows` is
/// VoxelTiles::kRows, or kLegacyRows for the older table. Filtered bilinearly and clamped at its edges.
std::shared_ptr<Texture2D> Paint(std::span<const Color> colors, int density, int rows, const Style& style = {});

/// How bright tile `row` is at (x, y) across it, each 0 to 1 from its lower left corner (rotation 0).
float Shade(int row, float x, float y, const Style& style = {});

}  // namespace VoxelPalettePainter
