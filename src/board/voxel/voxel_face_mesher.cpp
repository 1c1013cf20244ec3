/*
 * Appends one quad for each open side of each filled voxel. Build walks the grid and gives AddCell
 * the lowest corner of every cell; AddCell reads the neighbours and passes each open face on with
 * its two shading states. The output is not cleared here, so several volumes can share one mesh.
 */
#include "board/voxel/voxel_face_mesher.h"

namespace VoxelFaceMesher {

void Build(const VoxelVolume& volume, const VoxelPalette& palette, const Options& options, VoxelMeshData& out) {
    if (!volume.hasGrid()) return;
    const float s = volume.cellSize;
    for (int i = 0; i < volume.sizeX; ++i)
        for (int j = 0; j < volume.sizeZ; ++j)
            for (int k = 0; k < volume.sizeY; ++k)
                AddCell(volume, palette, options, i, k, j, options.origin + Vec3(s * i, s * k, s * j), out);
}

void AddCell(const VoxelVolume& volume, const VoxelPalette& palette, const Options& options, int x, int y, int z,
             const Vec3& corner, VoxelMeshData& out) {
    const uint32_t value = volume.grid->Get(x, y, z);
    // Faces belong to the filled voxel, so an empty cell adds none.
    if (value == 0) return;
    const uint32_t fill = options.outOfBoundsFill;
    const VoxelCell cell = volume.GetCell(x, y, z, fill);
    const VoxelCellCorners corners = volume.GetCellCorners(x, y, z);

    const float s = volume.cellSize;
    const float xs = corner.x, ys = corner.y, zs = corner.z;
    // p0 to p3 go round the bottom and p4 to p7 lie above them: from corner 0 with s = 1, p2 is
    // (1, 0, 1) and p6 is (1, 1, 1).
    const Vec3 p0(xs, ys, zs), p1(xs, ys, zs + s), p2(xs + s, ys, zs + s), p3(xs + s, ys, zs);
    const Vec3 p4(xs, ys + s, zs), p5(xs, ys + s, zs + s), p6(xs + s, ys + s, zs + s), p7(xs + s, ys + s, zs);
    auto open = [&](uint32_t neighbour, VoxelSide side) {
        return neighbour == 0 && !HasSide(options.ignoreFaces, side);
    };
    auto face = [&](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, uint32_t colorState,
                    uint32_t cornerState) {
        out.AddCellFace(palette, a, b, c, d, value, colorState, cornerState, options.legacy);
    };

    // The colour state comes from the cell the face looks into: for x = 3 that is cell 2, whose
    // own neighbours border the face. Corners run in a zigzag, c and d being a and b moved one
    // cell sideways, not round the rim.
    if (open(cell.left, VoxelSide::Left))
        face(p1, p5, p0, p4, volume.GetCell(x - 1, y, z, fill).leftState(), corners.leftState());
    if (open(cell.right, VoxelSide::Right))
        face(p3, p7, p2, p6, volume.GetCell(x + 1, y, z, fill).rightState(), corners.rightState());
    if (open(cell.forward, VoxelSide::Front))
        face(p2, p6, p1, p5, volume.GetCell(x, y, z + 1, fill).forwardState(), corners.forwardState());
    if (open(cell.back, VoxelSide::Back))
        face(p0, p4, p3, p7, volume.GetCell(x, y, z - 1, fill).backState(), corners.backState());
    if (open(cell.up, VoxelSide::Top))
        face(p4, p5, p7, p6, volume.GetCell(x, y + 1, z, fill).upState(), corners.upState());
    if (open(cell.down, VoxelSide::Bottom))
        face(p1, p0, p2, p3, volume.GetCell(x, y - 1, z, fill).downState(), corners.downState());
}

}  // namespace VoxelFaceMesher
