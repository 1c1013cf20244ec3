/*
 * Samples noise on a grid of cell positions and hands each resulting value to the chunk manager's
 * SetField. Frame only forwards to WriteTerrain, which is also registered as an action, so a pass
 * can be triggered on its own. Nothing is written while no manager is set.
 */
#include "board/voxel/voxel_terrain.h"

#include "board/voxel/voxel_chunk_terrain.h"
#include "platform/scene/type.h"

void VoxelTerrain::Describe(Type<VoxelTerrain>& type) {
    type.Base<Component>()
        .Field("minValue", &VoxelTerrain::minValue)
        .Field("maxValue", &VoxelTerrain::maxValue)
        .Field("valueWeighting", &VoxelTerrain::valueWeighting)
        .Field("noiseScale", &VoxelTerrain::noiseScale)
        .Field("offset", &VoxelTerrain::offset)
        .Field("voxelManager", &VoxelTerrain::voxelManager)
        .Action("WriteTerrain", &VoxelTerrain::WriteTerrain);
}

void VoxelTerrain::Frame() { WriteTerrain(); }

void VoxelTerrain::WriteTerrain() {
    VoxelChunkManager* manager = voxelManager.get();
    if (!manager) return;
    const float c = manager->cellSize;
    // The negated test refuses NaN as well as zero and negative sizes. A step of zero would never
    // reach the far edge, and the loops below would not end.
    if (!(c > 0)) return;
    const Bounds b = manager->worldBounds();
    const Vec3 low = b.min(), high = b.max();
    // Each step counted from the box's corner rather than summed, so that a long row does not drift off the cells.
    for (int sx = 0;; ++sx) {
        const float x = low.x + static_cast<float>(sx) * c;
        if (!(x < high.x)) break;
        for (int sz = 0;; ++sz) {
            const float z = low.z + static_cast<float>(sz) * c;
            if (!(z < high.z)) break;
            // Snaps to the nearest whole multiple of the cell size, so the noise is sampled
            // exactly where the voxel is written: with c = 0.5, x = 1.3 gives ix = 3 and px = 1.5.
            const int ix = Math::RoundToInt(x / c), iz = Math::RoundToInt(z / c);
            const float px = c * static_cast<float>(ix), pz = c * static_cast<float>(iz);
            const uint32_t v = TerrainValue(minValue, maxValue, valueWeighting, px * noiseScale + offset.x,
                                            pz * noiseScale + offset.z);
            manager->SetField(Vec3(px, 0, pz), v);
        }
    }
}
