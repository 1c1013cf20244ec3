#pragma once
// Reading voxel meshes back in tests: which side each quad faces, the unit faces it covers, the tile it shows and how
// bright its painted tile makes it at a point.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "board/voxel/voxel_mesh_data.h"
#include "board/voxel/voxel_palette.h"
#include "board/voxel/voxel_palette_painter.h"
#include "board/voxel/voxel_side.h"

namespace VoxelTestKit {

struct Quad {
    VoxelSide side = VoxelSide::Nothing;
    Vec3 min{0}, max{0};  // in cells
    int column = 0, row = 0, rotation = 0;
};

inline VoxelSide SideOf(const Vec3& normal) {
    if (normal.x > 0.5f) return VoxelSide::Right;
    if (normal.x < -0.5f) return VoxelSide::Left;
    if (normal.y > 0.5f) return VoxelSide::Top;
    if (normal.y < -0.5f) return VoxelSide::Bottom;
    if (normal.z > 0.5f) return VoxelSide::Front;
    if (normal.z < -0.5f) return VoxelSide::Back;
    return VoxelSide::Nothing;
}

/// The quads of a mesh, each facing along cross(v2 - v1, v3 - v1) (its first triangle's front).
inline std::vector<Quad> Quads(const VoxelMeshData& mesh, const VoxelPalette& palette, float cellSize = 1) {
    std::vector<Quad> quads;
    for (size_t f = 0; f < mesh.faceCount(); ++f) {
        const Vec3* v = &mesh.vertices[f * 4];
        const Vec2* uv = &mesh.uvs[f * 4];
        Quad q;
        q.side = SideOf(glm::normalize(glm::cross(v[1] - v[0], v[2] - v[0])));
        q.min = glm::min(glm::min(v[0], v[1]), glm::min(v[2], v[3])) / cellSize;
        q.max = glm::max(glm::max(v[0], v[1]), glm::max(v[2], v[3])) / cellSize;
        Vec2 low = glm::min(glm::min(uv[0], uv[1]), glm::min(uv[2], uv[3]));
        q.column = static_cast<int>(std::lround((low.x * palette.width() - 0.5f) / palette.density())) + 1;
        q.row = static_cast<int>(std::lround((low.y * palette.height() - 0.5f) / palette.density()));
        // The vertex that shows the tile's lower left corner tells the turn: v1, v3, v4, v2 for 0 to 3.
        constexpr std::array<int, 4> kLowVertex{0, 2, 3, 1};
        for (int r = 0; r < 4; ++r)
            if (uv[kLowVertex[r]] == low) q.rotation = r;
        quads.push_back(q);
    }
    return quads;
}

/// Unit face -> (column, row, rotation) of every unit face that the quads cover; a face covered twice counts
/// twice in `overlaps`.
using FaceKey = std::tuple<int, int, int, int>;  // side, x, y, z of the face's lower corner
struct Cover {
    std::map<FaceKey, std::tuple<int, int, int>> tiles;
    int overlaps = 0;
};
inline Cover CoverOf(const std::vector<Quad>& quads) {
    Cover cover;
    for (const Quad& q : quads) {
        const auto lo = glm::ivec3(glm::round(q.min)), hi = glm::ivec3(glm::round(q.max));
        for (int x = lo.x; x < std::max(hi.x, lo.x + 1); ++x)
            for (int y = lo.y; y < std::max(hi.y, lo.y + 1); ++y)
                for (int z = lo.z; z < std::max(hi.z, lo.z + 1); ++z) {
                    FaceKey key{static_cast<int>(q.side), x, y, z};
                    if (!cover.tiles.emplace(key, std::tuple{q.column, q.row, q.rotation}).second) ++cover.overlaps;
                }
    }
    return cover;
}

/// How bright quad `face` is at point p on it (in the mesh's units), read back from its texture coordinates and the
/// tile that the palette painter paints there.
inline float ShadeAt(const VoxelMeshData& mesh, const VoxelPalette& palette, size_t face, const Vec3& p) {
    const Vec3* v = &mesh.vertices[face * 4];
    const Vec2* uv = &mesh.uvs[face * 4];
    // v1 lower left, v2 upper left, v3 lower right: a rectangle, so the coordinates are affine in it.
    const Vec3 across = v[2] - v[0], up = v[1] - v[0];
    const float s = glm::dot(p - v[0], across) / glm::dot(across, across);
    const float t = glm::dot(p - v[0], up) / glm::dot(up, up);
    const Vec2 at = uv[0] + s * (uv[2] - uv[0]) + t * (uv[1] - uv[0]);
    const float density = static_cast<float>(palette.density()), span = std::max(density - 1, 1.0f);
    const float px = at.x * static_cast<float>(palette.width()) - 0.5f;
    const float py = at.y * static_cast<float>(palette.height()) - 0.5f;
    const float row = std::floor((py + 0.5f) / density);
    const float x = (px - std::floor((px + 0.5f) / density) * density) / span;
    const float y = (py - row * density) / span;
    return VoxelPalettePainter::Shade(static_cast<int>(row), x, y);
}

}  // namespace VoxelTestKit
