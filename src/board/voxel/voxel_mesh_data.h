#pragma once
// A voxel mesh under construction: four vertices a quad (none shared between faces), two triangles and four texture
// coordinates. Every mesher adds its faces here; the components then upload it into a Mesh, and the bake writes it
// out. The lists keep their capacity across rebuilds.

#include <cstdint>
#include <vector>

#include "board/voxel/voxel_tiles.h"
#include "platform/core/math.h"

class Mesh;
class VoxelPalette;

struct VoxelMeshData {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;
    std::vector<Vec2> uvs;

    void Clear() {
        vertices.clear();
        triangles.clear();
        uvs.clear();
    }
    size_t faceCount() const { return vertices.size() / 4; }

    /// Replaces the mesh's contents with these faces: vertices, texture coordinates, one sub-mesh of triangles, flat
    /// normals and the bounds.
    void CopyTo(Mesh& mesh) const;

    /// Adds one quad seen from outside with corners v1 lower left, v2 upper left, v3 lower right and v4 upper right,
    /// as the triangles (v1, v2, v3) and (v3, v2, v4). Its texture coordinates span the tile of colour `colorValue`
    /// that the edge and corner states choose (the legacy table when `legacy`), texel centre to texel centre, turned
    /// as the tile says.
    void AddCellFace(const VoxelPalette& palette, const Vec3& v1, const Vec3& v2, const Vec3& v3, const Vec3& v4,
                     uint32_t colorValue, uint32_t colorState, uint32_t cornerState, bool legacy);
    /// The same with the tile already chosen.
    void AddFace(const VoxelPalette& palette, const Vec3& v1, const Vec3& v2, const Vec3& v3, const Vec3& v4,
                 uint32_t colorValue, VoxelTile tile);
};
