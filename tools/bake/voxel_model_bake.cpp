/*
 * Turns a posed voxel grid into a mesh, burst voxels and an icon. Mesh and burst add the pose's
 * origin to the grid's own coordinates, which start at zero, and then scale by the voxel size, so
 * the two line up in the model's space. The icon ignores the origin and fits the grid to the
 * picture. It works in passes: find the front voxel of each column, map each pixel to a column,
 * then colour the model's pixels and ink those close around it.
 */
#include "bake/voxel_model_bake.h"

#include <algorithm>
#include <cmath>

#include "board/voxel/voxel_greedy_mesher.h"
#include "board/voxel/voxel_palette.h"
#include "board/voxel/voxel_palette_painter.h"
#include "board/voxel/voxel_tiles.h"
#include "board/voxel/voxel_volume.h"
#include "platform/render/texture.h"

namespace Bake {

// Density and row count here must stay equal to those in MeshModel, whose texture coordinates are
// laid out for this picture.
std::shared_ptr<Texture2D> PaintModelPalette(const VoxelModelSource& model, std::string_view skin) {
    std::vector<Color> colors = model.Colors(skin);
    return VoxelPalettePainter::Paint(colors, kModelPaletteDensity, VoxelTiles::kRows);
}

VoxelMeshData MeshModel(const PosedModel& posed, float voxelSize, int colors) {
    VoxelMeshData mesh;
    // The palette is measured in texels: with 5 colours at density 8 it is 40 wide. `colors`
    // should therefore be the number of colours that PaintModelPalette painted.
    const VoxelPalette palette(kModelPaletteDensity, colors * kModelPaletteDensity,
                               VoxelTiles::kRows * kModelPaletteDensity);
    VoxelGreedyMesher mesher;
    mesher.Build(VoxelVolume(posed.grid, voxelSize), palette, {}, mesh);
    // The mesher sees only the grid, so the origin is added afterwards: an origin of -3 with
    // voxels of 0.5 shifts the mesh by -1.5.
    const Vec3 offset = Vec3(posed.origin) * voxelSize;
    for (Vec3& v : mesh.vertices) v += offset;
    return mesh;
}

std::vector<VoxelBurstVoxel> BurstOf(const PosedModel& posed, float voxelSize) {
    std::vector<VoxelBurstVoxel> burst;
    const VoxelGrid& g = posed.grid;
    for (int z = 0; z < g.sizeZ(); ++z)
        for (int y = 0; y < g.sizeY(); ++y)
            for (int x = 0; x < g.sizeX(); ++x) {
                uint32_t value = g.Get(x, y, z);
                if (!value) continue;
                // One empty neighbour among the six is enough. At the grid's rim these calls reach
                // one step outside it, so Get has to accept such coordinates and answer 0 for rim
                // voxels to count as outside.
                bool outside = !g.Get(x - 1, y, z) || !g.Get(x + 1, y, z) || !g.Get(x, y - 1, z) ||
                               !g.Get(x, y + 1, z) || !g.Get(x, y, z - 1) || !g.Get(x, y, z + 1);
                if (!outside) continue;
                // The half moves from the voxel's low corner to its centre: origin -2, x 3 and
                // size 0.1 give (1 + 0.5) * 0.1 = 0.15.
                Vec3 centre = (Vec3(posed.origin + glm::ivec3(x, y, z)) + Vec3(0.5f)) * voxelSize;
                burst.push_back({centre, static_cast<int>(value)});
            }
    return burst;
}

Image DrawModelIcon(const PosedModel& posed, const std::vector<Color>& colors, int size) {
    Image icon(size, size, {0, 0, 0, 0});
    const VoxelGrid& g = posed.grid;
    // An empty grid would make the scale below divide by zero.
    if (g.count() == 0) return icon;
    // Seen from the front (from +z), the picture's right is the model's -x.
    const int across = g.sizeX(), up = g.sizeY();
    const int ink = std::max(2, size / 28);
    // The margin leaves room for the ink and one more pixel on each side. For size 64 the ink is
    // 2, so 58 pixels remain, and a model 8 wide and 16 high gets 58 / 16 = 3.625 pixels a voxel.
    const float scale = static_cast<float>(size - 2 * ink - 2) / static_cast<float>(std::max(across, up));
    const float left = (static_cast<float>(size) - scale * static_cast<float>(across)) / 2;
    const float bottom = (static_cast<float>(size) - scale * static_cast<float>(up)) / 2;

    // The front-most voxel of each column, its colour and depth.
    std::vector<int> depth(static_cast<size_t>(across * up), -1);
    // Value 0 and depth -1 both mark a column without voxels.
    std::vector<uint32_t> value(depth.size(), 0);
    for (int x = 0; x < across; ++x)
        for (int y = 0; y < up; ++y)
            for (int z = g.sizeZ() - 1; z >= 0; --z)
                if (uint32_t v = g.Get(x, y, z)) {
                    // Depth counts back from the grid's front layer: in a grid 4 deep, z 3 has
                    // depth 0 and z 1 has depth 2.
                    depth[static_cast<size_t>(y * across + x)] = g.sizeZ() - 1 - z;
                    value[static_cast<size_t>(y * across + x)] = v;
                    break;
                }

    // Maps a pixel's centre to the index of its column, or to -1 where there is no voxel. Pixel
    // rows run downwards and cells upwards, so y is flipped.
    auto cellAt = [&](int px, int py) -> int {
        float fx = (static_cast<float>(px) + 0.5f - left) / scale,
              fy = (static_cast<float>(size - 1 - py) + 0.5f - bottom) / scale;
        // The cast below rounds towards zero, so -0.3 would land in cell 0 if negatives weren't
        // turned away first.
        if (fx < 0 || fy < 0) return -1;
        // x is mirrored: with the 8 wide model above, left is 17.5 and pixel 20 gives (20.5 -
        // 17.5) / 3.625 = 0.83, so cx is 7.
        int cx = across - 1 - static_cast<int>(fx), cy = static_cast<int>(fy);
        if (cx < 0 || cy >= up || static_cast<int>(fx) >= across) return -1;
        return value[static_cast<size_t>(cy * across + cx)] ? cy * across + cx : -1;
    };
    const Color32 inkColor{0x1d, 0x1b, 0x33, 255};
    // The whole map is filled before drawing starts, because the ink test looks at pixels to the
    // right and below as well.
    std::vector<int> cells(static_cast<size_t>(size * size), -1);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) cells[static_cast<size_t>(py * size + px)] = cellAt(px, py);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            int cell = cells[static_cast<size_t>(py * size + px)];
            if (cell >= 0) {
                uint32_t v = value[static_cast<size_t>(cell)];
                // Voxel values count from 1, so value 1 takes colors[0]; one beyond the list takes
                // the last colour. A model with voxels needs at least one colour.
                Color c = colors[std::min<size_t>(v, colors.size()) - 1];
                // Deeper voxels shade darker, and a step back from a neighbour draws a thin dark line.
                int d = depth[static_cast<size_t>(cell)];
                // Each step back costs 6 percent, down to 0.64 at depth 6 and beyond.
                float shade = 1.0f - 0.06f * static_cast<float>(std::min(d, 6));
                int cx = cell % across, cy = cell / across;
                auto deeper = [&](int nx, int ny) {
                    if (nx < 0 || ny < 0 || nx >= across || ny >= up) return false;
                    int n = depth[static_cast<size_t>(ny * across + nx)];
                    // Only a drop of two or more voxels counts: depth 3 beside depth 1 draws a
                    // line, beside depth 2 it doesn't. Empty neighbours are left to the ink.
                    return n >= 0 && n + 1 < d;
                };
                float fx = std::fmod((static_cast<float>(px) + 0.5f - left) / scale, 1.0f);
                float fy = std::fmod((static_cast<float>(size - 1 - py) + 0.5f - bottom) / scale, 1.0f);
                float edge = 1.0f / scale;
                // The line is one picture pixel wide, on the deeper cell's side. As x is mirrored,
                // the right edge of a cell borders cx - 1 and the left edge cx + 1.
                if ((fx > 1 - edge && deeper(cx - 1, cy)) || (fx < edge && deeper(cx + 1, cy)) ||
                    (fy > 1 - edge && deeper(cx, cy + 1)) || (fy < edge && deeper(cx, cy - 1)))
                    shade *= 0.55f;
                // Light from above: the top of the picture a touch brighter.
                shade *= 0.92f + 0.08f * static_cast<float>(cy) / static_cast<float>(std::max(up - 1, 1));
                // The height factor runs from 0.92 in the bottom row to 1 in the top row. Model
                // pixels are fully opaque.
                icon.at(px, py) = Color32::From(Color(c.r * shade, c.g * shade, c.b * shade, 1));
                continue;
            }
            // The ink: any pixel within `ink` of the model.
            bool near = false;
            for (int dy = -ink; dy <= ink && !near; ++dy)
                for (int dx = -ink; dx <= ink && !near; ++dx) {
                    int qx = px + dx, qy = py + dy;
                    // The extra `ink` rounds the brush: with ink 2 the limit is 6, so an offset of
                    // (1, 2) counts and (2, 2) doesn't. The bounds are tested before `cells` is
                    // read.
                    if (dx * dx + dy * dy > ink * ink + ink || qx < 0 || qy < 0 || qx >= size || qy >= size) continue;
                    near = cells[static_cast<size_t>(qy * size + qx)] >= 0;
                }
            if (near) icon.at(px, py) = inkColor;
        }
    return icon;
}

}  // namespace Bake
