/*
 * Turns two 4-bit neighbour masks into a tile row and a quarter turn. Choose branches on the edge
 * mask first, because a dark edge already covers the corners at its two ends; the corner mask then
 * only matters for corners that no dark edge touches. The small helpers return the rotation for a
 * mask pattern, or -1 to let the next case try.
 */
#include "board/voxel/voxel_tiles.h"

#include <array>

namespace VoxelTiles {

namespace {

// The index wraps modulo 4, so callers can pass k + 1 or k + 2 without reducing it.
constexpr bool Bit(uint32_t mask, int k) { return (mask >> (k & 3)) & 1u; }

/// The bit k of a mask with exactly one bit set; -1 otherwise.
constexpr int SingleBit(uint32_t mask) {
    switch (mask) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 4:
            return 2;
        case 8:
            return 3;
        default:
            return -1;
    }
}

/// The lower of two adjacent bits k, k + 1 (modulo 4) for masks 3, 6, 12, 9; -1 otherwise.
constexpr int AdjacentPair(uint32_t mask) {
    switch (mask) {
        case 3:
            return 0;
        case 6:
            return 1;
        case 12:
            return 2;
        case 9:
            return 3;
        default:
            return -1;
    }
}

/// The missing bit m of a mask with three bits set; -1 otherwise.
constexpr int MissingBit(uint32_t mask) {
    switch (mask) {
        case 14:
            return 0;
        case 13:
            return 1;
        case 11:
            return 2;
        case 7:
            return 3;
        default:
            return -1;
    }
}

/// Corner shading alone, by corner state 1 to 15.
constexpr std::array<VoxelTile, 16> kCornerTiles{{{0, 0},
                                                  {6, 0},
                                                  {6, 1},
                                                  {11, 0},
                                                  {6, 2},
                                                  {13, 0},
                                                  {11, 1},
                                                  {12, 0},
                                                  {6, 3},
                                                  {11, 3},
                                                  {13, 1},
                                                  {12, 3},
                                                  {11, 2},
                                                  {12, 2},
                                                  {12, 1},
                                                  {14, 0}}};

}  // namespace

VoxelTile Choose(uint32_t colorState, uint32_t cornerState, bool legacy) {
    const uint32_t e = colorState & 15u, c = cornerState & 15u;
    if (e == 0) {
        if (legacy) {
            // A legacy palette has a tile for one dark corner only, so two or more corners fall
            // back to plain.
            int k = SingleBit(c);
            return k < 0 ? VoxelTile{0, 0} : VoxelTile{6, k};
        }
        // State 9 (corners 0 and 3), for example, gives row 11 turned by 3, which carries corners
        // 0 and 1 to 3 and 0.
        return kCornerTiles[c];
    }
    if (int k = SingleBit(e); k >= 0) {
        if (legacy) return {1, k};
        // Edge k touches corners k and k + 3, which leaves k + 1 and k + 2 to be shaded
        // separately.
        bool near = Bit(c, k + 1), far = Bit(c, k + 2);
        return {near && far ? 9 : near ? 7 : far ? 8 : 1, k};
    }
    if (int k = AdjacentPair(e); k >= 0) {
        if (legacy) return {2, k};
        // Edges k and k + 1 leave one corner free, k + 2. For e = 9, k is 3 and the free corner is
        // 1.
        return {Bit(c, k + 2) ? 10 : 2, k};
    }
    if (e == 5) return {5, 0};
    if (e == 10) return {5, 1};
    // Row 3 lacks edge 3 at rotation 0, so a turn of m + 1 moves the gap to m: e = 14 lacks edge 0
    // and gets rotation 1.
    if (int m = MissingBit(e); m >= 0) return {3, (m + 1) % 4};
    return {4, 0};
}

}  // namespace VoxelTiles
