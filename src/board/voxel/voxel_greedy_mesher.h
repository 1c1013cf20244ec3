#pragma once
// The greedy voxel mesher: the same faces as the plain mesher, merged into far fewer quads. For each side it sweeps
// the volume layer by layer, collects the visible faces of a layer in a mask and merges runs of equal faces into the
// largest rectangles it finds, greedily in scan order; each rectangle shows one tile stretched over it. Plain faces
// merge freely. A face with edge shading merges with the faces of the same edge state whatever their corners, and
// the rectangle shows the tile of its first face in scan order (so a strip along a crease shows that face's corner
// shading, or none, along its whole length); a face with corner shading alone never merges.
//
// It works on any VoxelVolume: a chunk's grid with its neighbours, or a lone grid (the bake). Keep one mesher and
// reuse it, so that its mask keeps its memory.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/voxel/voxel_mesh_data.h"
#include "board/voxel/voxel_palette.h"
#include "board/voxel/voxel_side.h"
#include "board/voxel/voxel_tiles.h"
#include "board/voxel/voxel_volume.h"

class VoxelGreedyMesher {
public:
    struct Options {
        /// VoxelSide bits of the sides that never get faces.
        int ignoreFaces = 0;
        /// Chooses tiles from the older table of rows 0 to 6.
        bool legacy = false;
        /// Colours darker than this (palette brightness, 0 to 1) get no edge or corner shading.
        float ambientOcclusionCutoff = 0;
    };

    /// One visible face: the voxel's value, its edge and corner states, its side, and the tile they choose.
    struct VoxelFace {
        uint32_t type = 0;
        uint32_t colorState = 0;
        uint32_t cornerState = 0;
        VoxelSide side = VoxelSide::Nothing;
        VoxelTile tile;

        /// Whether two faces of one layer may share a quad: the same value and edge state, and either edge shading
        /// (whatever the corner states: the quad shows the corners of its first face) or no shading at all.
        bool Equals(const VoxelFace& other) const {
            if (type != other.type || colorState != other.colorState) return false;
            return colorState != 0 || (cornerState == 0 && other.cornerState == 0);
        }
    };

    /// The face of voxel (x, y, z) on `side`, or none when the voxel is empty, its neighbour there is filled (cells
    /// outside the volume without a neighbour grid count as empty) or `side` is not one of the six.
    static std::optional<VoxelFace> getVoxelFace(const VoxelVolume& volume, const VoxelPalette& palette,
                                                 const Options& options, int x, int y, int z, VoxelSide side);

    /// Adds the merged quads of the volume, in voxel coordinates times the cell size: first the sides that look
    /// towards -x, -y and -z, then those towards +x, +y and +z, each swept from the lowest layer up.
    void Build(const VoxelVolume& volume, const VoxelPalette& palette, const Options& options, VoxelMeshData& out);

private:
    /// The face of a voxel known to show on `side`.
    static VoxelFace Shade(const VoxelVolume& volume, const VoxelPalette& palette, const Options& options,
                           uint32_t value, int x, int y, int z, VoxelSide side);

    std::vector<VoxelFace> mask_;  // a face, or none where its type is 0
};
