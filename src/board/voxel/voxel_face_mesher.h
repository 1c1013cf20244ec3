#pragma once
// The plain voxel mesher: one quad for every face of a filled voxel whose neighbour on that side is empty, coloured
// from the palette by the voxel's value and shaded by the tile that the cells around the face choose.

#include <cstdint>

#include "board/voxel/voxel_mesh_data.h"
#include "board/voxel/voxel_palette.h"
#include "board/voxel/voxel_volume.h"

namespace VoxelFaceMesher {

struct Options {
    /// What cells outside the volume read as where no neighbour grid is there; non-zero hides the border faces.
    uint32_t outOfBoundsFill = 0;
    /// VoxelSide bits of the sides that never get faces.
    int ignoreFaces = 0;
    /// Chooses tiles from the older table of rows 0 to 6.
    bool legacy = false;
    /// Where voxel (0, 0, 0) has its lower corner.
    Vec3 origin{0};
};

/// Adds the faces of every voxel, x outermost, then z, then y.
void Build(const VoxelVolume& volume, const VoxelPalette& palette, const Options& options, VoxelMeshData& out);
/// Adds the faces of one voxel whose lower corner is at `corner`; nothing for an empty voxel.
void AddCell(const VoxelVolume& volume, const VoxelPalette& palette, const Options& options, int x, int y, int z,
             const Vec3& corner, VoxelMeshData& out);

}  // namespace VoxelFaceMesher
