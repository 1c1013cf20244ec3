/*
 * Builds the vertex, triangle and texture coordinate lists of quads and uploads them to a Mesh.
 * AddCellFace only chooses the tile and leaves the rest to AddFace.
 */
#include "board/voxel/voxel_mesh_data.h"

#include "board/voxel/voxel_palette.h"
#include "board/voxel/voxel_tiles.h"
#include "platform/render/mesh.h"

void VoxelMeshData::CopyTo(Mesh& mesh) const {
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetUVs(uvs);
    mesh.SetTriangles(triangles, 0, false);
    // Normals and bounds are derived from the geometry, so they come after the vertices and
    // triangles are set.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

void VoxelMeshData::AddCellFace(const VoxelPalette& palette, const Vec3& v1, const Vec3& v2, const Vec3& v3,
                                const Vec3& v4, uint32_t colorValue, uint32_t colorState, uint32_t cornerState,
                                bool legacy) {
    AddFace(palette, v1, v2, v3, v4, colorValue, VoxelTiles::Choose(colorState, cornerState, legacy));
}

void VoxelMeshData::AddFace(const VoxelPalette& palette, const Vec3& v1, const Vec3& v2, const Vec3& v3, const Vec3& v4,
                            uint32_t colorValue, VoxelTile tile) {
    const int density = palette.density();
    const int x0 = density * (palette.Column(colorValue) - 1), y0 = tile.row * density;
    // With density 8, colour 3 and row 2 span texels 16 to 23 both ways. Stopping at the centres
    // of the rim texels keeps filtering from mixing in the next tile.
    const Vec2 low = palette.TexelUV(x0, y0), high = palette.TexelUV(x0 + density - 1, y0 + density - 1);

    const auto n = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {v1, v2, v3, v4});
    triangles.insert(triangles.end(), {n, n + 1, n + 2, n + 2, n + 1, n + 3});

    const Vec2 ll = low, lh{low.x, high.y}, hl{high.x, low.y}, hh = high;
    // The tile's left edge lands on the quad's left, bottom, right or top edge for rotation 0, 1,
    // 2 or any other value.
    switch (tile.rotation) {
        case 0:
            uvs.insert(uvs.end(), {ll, lh, hl, hh});
            break;
        case 1:
            uvs.insert(uvs.end(), {lh, hh, ll, hl});
            break;
        case 2:
            uvs.insert(uvs.end(), {hh, hl, lh, ll});
            break;
        default:
            uvs.insert(uvs.end(), {hl, ll, hh, lh});
            break;
    }
}
