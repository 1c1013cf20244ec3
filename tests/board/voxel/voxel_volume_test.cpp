#include "board/voxel/voxel_volume.h"

#include <gtest/gtest.h>

namespace {

TEST(VoxelGrid, CountsFilledVoxelsAndIgnoresWritesOutside) {
    VoxelGrid grid(2, 3, 4);
    EXPECT_EQ(grid.Set(1, 2, 3, 5), 0u);
    EXPECT_EQ(grid.Set(1, 2, 3, 7), 5u);  // a new colour for a filled voxel
    EXPECT_EQ(grid.count(), 1);
    EXPECT_EQ(grid.Set(-1, 0, 0, 9), 0u);
    EXPECT_EQ(grid.Set(0, 3, 0, 9), 0u);
    EXPECT_EQ(grid.count(), 1);
    EXPECT_EQ(grid.Get(1, 2, 3), 7u);
    EXPECT_EQ(grid.Get(2, 0, 0), 0u);
    grid.Set(1, 2, 3, 0);
    EXPECT_EQ(grid.count(), 0);
}

// A 1 x 1 x 1 grid between neighbours on x, a neighbour above but none below: both x neighbours come from the
// adjacent grids, up from the grid above, down from the fill.
TEST(VoxelVolume, GetCellReadsAcrossBordersAndFillsWhereThereIsNoNeighbour) {
    VoxelGrid centre(1, 1, 1), left(1, 1, 1), right(1, 1, 1), above(1, 1, 1);
    centre.Set(0, 0, 0, 1);
    left.Set(0, 0, 0, 2);
    right.Set(0, 0, 0, 3);
    above.Set(0, 0, 0, 4);
    VoxelVolume volume(centre);
    volume.left = &left;
    volume.right = &right;
    volume.up = &above;
    volume.forward = &VoxelGrid::Empty();  // a neighbour that holds nothing yet reads 0, not the fill

    EXPECT_EQ(volume.GetCell(0, 0, 0, 9), VoxelCell(1, 3, 2, 4, 9, 0, 9));
    EXPECT_EQ(volume.GetCell(-1, 0, 0, 9), VoxelCell(9));
    EXPECT_EQ(volume.GetCell(0, 1, 0, 0), VoxelCell::EMPTY);
}

// Corner neighbours never leave the grid, whatever lies next to it.
TEST(VoxelVolume, GetCellCornersReadsTheGridAlone) {
    VoxelGrid grid(3, 3, 3), next(3, 3, 3);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 3; ++z) next.Set(x, y, z, 1);
    grid.Set(1, 1, 1, 5);
    grid.Set(0, 0, 0, 2);  // back left below (1, 1, 1)
    grid.Set(2, 2, 2, 3);  // front right above (1, 1, 1)
    VoxelVolume volume(grid);
    volume.left = volume.down = volume.back = &next;

    EXPECT_EQ(volume.GetCellCorners(1, 1, 1), VoxelCellCorners(5, 2, 0, 0, 0, 0, 0, 0, 3));
    EXPECT_EQ(volume.GetCellCorners(0, 0, 0), VoxelCellCorners(2, 0, 0, 0, 0, 0, 0, 0, 5));
    EXPECT_EQ(volume.GetCellCorners(3, 0, 0), VoxelCellCorners::EMPTY);
}

// Each state lists its four neighbours in a fixed order; one filled neighbour at a time shows the bit it sets.
TEST(VoxelCell, StatesSetTheBitOfEachFilledNeighbour) {
    VoxelCell cell;
    cell.left = 1;
    EXPECT_EQ(cell.upState(), 1u);
    EXPECT_EQ(cell.downState(), 1u);
    EXPECT_EQ(cell.backState(), 1u);
    EXPECT_EQ(cell.forwardState(), 4u);
    cell = VoxelCell();
    cell.forward = 1;
    EXPECT_EQ(cell.leftState(), 1u);
    EXPECT_EQ(cell.rightState(), 4u);
    EXPECT_EQ(cell.upState(), 8u);
    EXPECT_EQ(cell.downState(), 2u);

    VoxelCellCorners corners;
    corners.frontRightTop = 1;
    EXPECT_EQ(corners.upState(), 4u);
    EXPECT_EQ(corners.rightState(), 4u);
    EXPECT_EQ(corners.forwardState(), 8u);
    EXPECT_EQ(corners.downState(), 0u);
}

}  // namespace
