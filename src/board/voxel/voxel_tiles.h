#pragma once
// Which tile of the palette a face shows, from the filled cells around it. A palette column holds one colour as a
// stack of square tiles; tile row r, turned by a quarter turn q, darkens the parts of the face that lie in a crease.
// In a tile at rotation 0, edge bit k of a side state is the tile's left, bottom, right and top edge for k = 0 to 3,
// and corner bit k its lower left, lower right, upper right and upper left corner; rotation q carries bit k to bit
// k + q. The rows:
//
//   0 plain        1 edge 0           2 edges 0 and 1     3 edges 0, 1, 2   4 all four edges  5 edges 0 and 2
//   6 corner 0     7 edge 0, corner 1 8 edge 0, corner 2  9 edge 0, corners 1 and 2   10 edges 0, 1 and corner 2
//   11 corners 0, 1    12 corners 0, 1, 2    13 corners 0, 2    14 all four corners
//
// The legacy table uses rows 0 to 6 only and shades no corner beside an edge.

#include <cstdint>

struct VoxelTile {
    int row = 0;
    int rotation = 0;  ///< quarter turns, 0 to 3
    constexpr bool operator==(const VoxelTile&) const = default;
};

namespace VoxelTiles {

/// Tile rows of a full palette and of a legacy one.
inline constexpr int kRows = 15;
inline constexpr int kLegacyRows = 7;

/// The tile for a face's edge state (`colorState`) and corner state (`cornerState`), both 4-bit masks.
VoxelTile Choose(uint32_t colorState, uint32_t cornerState, bool legacy);

}  // namespace VoxelTiles
