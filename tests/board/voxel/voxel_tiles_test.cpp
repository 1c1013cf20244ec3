#include "board/voxel/voxel_tiles.h"

#include <gtest/gtest.h>

namespace {

struct TileCase {
    uint32_t edges, corners;
    bool legacy;
    VoxelTile tile;
};

// Every branch of both tables, with the corner bits that matter and those that do not.
TEST(VoxelTiles, ChooseFollowsTheEdgeAndCornerTables) {
    const TileCase cases[] = {
        {0, 0, false, {0, 0}},
        {0, 1, false, {6, 0}},
        {0, 2, false, {6, 1}},
        {0, 3, false, {11, 0}},
        {0, 4, false, {6, 2}},
        {0, 5, false, {13, 0}},
        {0, 6, false, {11, 1}},
        {0, 7, false, {12, 0}},
        {0, 8, false, {6, 3}},
        {0, 9, false, {11, 3}},
        {0, 10, false, {13, 1}},
        {0, 11, false, {12, 3}},
        {0, 12, false, {11, 2}},
        {0, 13, false, {12, 2}},
        {0, 14, false, {12, 1}},
        {0, 15, false, {14, 0}},
        // One edge k: the corners k + 1 and k + 2 (beyond the far side) pick rows 7, 8, 9; the near ones do not.
        {1, 0, false, {1, 0}},
        {1, 2, false, {7, 0}},
        {1, 4, false, {8, 0}},
        {1, 6, false, {9, 0}},
        {1, 9, false, {1, 0}},
        {8, 1, false, {7, 3}},
        {8, 2, false, {8, 3}},
        {4, 9, false, {9, 2}},
        // Two adjacent edges: only the opposite corner counts.
        {3, 4, false, {10, 0}},
        {3, 11, false, {2, 0}},
        {6, 8, false, {10, 1}},
        {9, 2, false, {10, 3}},
        {12, 1, false, {10, 2}},
        // Opposite edges, three edges, all four: corners never count.
        {5, 15, false, {5, 0}},
        {10, 0, false, {5, 1}},
        {7, 8, false, {3, 0}},
        {14, 0, false, {3, 1}},
        {13, 0, false, {3, 2}},
        {11, 0, false, {3, 3}},
        {15, 15, false, {4, 0}},
        // Legacy: a lone corner only, and no corner beside an edge.
        {0, 4, true, {6, 2}},
        {0, 3, true, {0, 0}},
        {0, 15, true, {0, 0}},
        {2, 12, true, {1, 1}},
        {6, 8, true, {2, 1}},
        {10, 0, true, {5, 1}},
        {7, 0, true, {3, 0}},
        {15, 0, true, {4, 0}},
    };
    for (const TileCase& c : cases) {
        VoxelTile got = VoxelTiles::Choose(c.edges, c.corners, c.legacy);
        EXPECT_EQ(got.row, c.tile.row) << "edges " << c.edges << " corners " << c.corners << " legacy " << c.legacy;
        EXPECT_EQ(got.rotation, c.tile.rotation)
            << "edges " << c.edges << " corners " << c.corners << " legacy " << c.legacy;
    }
}

}  // namespace
