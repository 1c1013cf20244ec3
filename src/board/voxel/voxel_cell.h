#pragma once
// A voxel with its neighbours, as the meshers ask for it. VoxelCell holds the six voxels that share a face with it;
// VoxelCellCorners the eight that share only a corner. Each side state is a 4-bit mask of which of four of those
// neighbours are filled: a mesher asks the VoxelCell state of the empty cell in front of a face (which cells around
// it, in the face's plane, are filled: the face's edges lie in a crease) and the VoxelCellCorners state of the voxel
// itself (which cells beyond the face's corners are filled). Bit k of a state is the neighbour listed k-th.

#include <cstdint>

struct VoxelCell {
    uint32_t value = 0;
    uint32_t right = 0, left = 0, up = 0, down = 0, forward = 0, back = 0;

    constexpr VoxelCell() = default;
    /// Every field takes `fill`: what a cell outside a chunk reads as.
    explicit constexpr VoxelCell(uint32_t fill)
        : value(fill), right(fill), left(fill), up(fill), down(fill), forward(fill), back(fill) {}
    constexpr VoxelCell(uint32_t value, uint32_t right, uint32_t left, uint32_t up, uint32_t down, uint32_t forward,
                        uint32_t back)
        : value(value), right(right), left(left), up(up), down(down), forward(forward), back(back) {}

    static const VoxelCell EMPTY;

    /// forward, down, back, up
    constexpr uint32_t leftState() const { return Mask(forward, down, back, up); }
    /// back, down, forward, up
    constexpr uint32_t rightState() const { return Mask(back, down, forward, up); }
    /// left, back, right, forward
    constexpr uint32_t upState() const { return Mask(left, back, right, forward); }
    /// left, forward, right, back
    constexpr uint32_t downState() const { return Mask(left, forward, right, back); }
    /// left, down, right, up
    constexpr uint32_t backState() const { return Mask(left, down, right, up); }
    /// right, down, left, up
    constexpr uint32_t forwardState() const { return Mask(right, down, left, up); }

    constexpr bool operator==(const VoxelCell&) const = default;

    static constexpr uint32_t Mask(uint32_t b0, uint32_t b1, uint32_t b2, uint32_t b3) {
        return (b0 != 0 ? 1u : 0u) | (b1 != 0 ? 2u : 0u) | (b2 != 0 ? 4u : 0u) | (b3 != 0 ? 8u : 0u);
    }
};

inline constexpr VoxelCell VoxelCell::EMPTY{};

/// A voxel and its eight diagonal neighbours; the names give the offset: back z-1, front z+1, left x-1, right x+1,
/// and y-1 unless the name ends in Top (y+1).
struct VoxelCellCorners {
    uint32_t value = 0;
    uint32_t backLeft = 0, backRight = 0, frontLeft = 0, frontRight = 0;
    uint32_t backLeftTop = 0, backRightTop = 0, frontLeftTop = 0, frontRightTop = 0;

    constexpr VoxelCellCorners() = default;
    constexpr VoxelCellCorners(uint32_t value, uint32_t backLeft, uint32_t backRight, uint32_t frontLeft,
                               uint32_t frontRight, uint32_t backLeftTop, uint32_t backRightTop, uint32_t frontLeftTop,
                               uint32_t frontRightTop)
        : value(value),
          backLeft(backLeft),
          backRight(backRight),
          frontLeft(frontLeft),
          frontRight(frontRight),
          backLeftTop(backLeftTop),
          backRightTop(backRightTop),
          frontLeftTop(frontLeftTop),
          frontRightTop(frontRightTop) {}

    static const VoxelCellCorners EMPTY;

    constexpr uint32_t leftState() const { return VoxelCell::Mask(frontLeft, backLeft, backLeftTop, frontLeftTop); }
    constexpr uint32_t rightState() const {
        return VoxelCell::Mask(backRight, frontRight, frontRightTop, backRightTop);
    }
    constexpr uint32_t upState() const {
        return VoxelCell::Mask(backLeftTop, backRightTop, frontRightTop, frontLeftTop);
    }
    constexpr uint32_t downState() const { return VoxelCell::Mask(frontLeft, frontRight, backRight, backLeft); }
    constexpr uint32_t backState() const { return VoxelCell::Mask(backLeft, backRight, backRightTop, backLeftTop); }
    constexpr uint32_t forwardState() const {
        return VoxelCell::Mask(frontRight, frontLeft, frontLeftTop, frontRightTop);
    }

    constexpr bool operator==(const VoxelCellCorners&) const = default;
};

inline constexpr VoxelCellCorners VoxelCellCorners::EMPTY{};
