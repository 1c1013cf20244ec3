/*
 * Turns the visible faces of a voxel volume into merged quads. Build takes one side at a time and
 * fills mask_ with a layer's visible faces, each given its states and tile by Shade. It then cuts
 * rectangles of matching faces out of the mask and hands them to Quad, which orders the corners
 * for the side and appends them to the output. The mask is rewritten for each layer, so its
 * indexing in the fill and in the merge has to agree. getVoxelFace answers the same visibility
 * question for a single voxel without touching the mask.
 */
#include "board/voxel/voxel_greedy_mesher.h"

#include <array>

namespace {

struct SideInfo {
    VoxelSide side;
    std::array<int, 3> step;
};

// The sides by axis (x, y, z), first the one looking towards the lower end.
constexpr std::array<std::array<SideInfo, 2>, 3> kSides{{
    {{{VoxelSide::Left, {-1, 0, 0}}, {VoxelSide::Right, {1, 0, 0}}}},
    {{{VoxelSide::Bottom, {0, -1, 0}}, {VoxelSide::Top, {0, 1, 0}}}},
    {{{VoxelSide::Back, {0, 0, -1}}, {VoxelSide::Front, {0, 0, 1}}}},
}};

// Offset of the neighbouring cell that a side looks at. Nothing matches no entry in kSides and
// gives a zero step.
std::array<int, 3> Step(VoxelSide side) {
    for (const auto& axis : kSides)
        for (const SideInfo& info : axis)
            if (info.side == side) return info.step;
    return {0, 0, 0};
}

// Picks the state belonging to the side from the cell in front of the face, which is the cell
// Shade passes in; 0 means no edge shading.
uint32_t EdgeState(const VoxelCell& n, VoxelSide side) {
    switch (side) {
        case VoxelSide::Left:
            return n.leftState();
        case VoxelSide::Right:
            return n.rightState();
        case VoxelSide::Top:
            return n.upState();
        case VoxelSide::Bottom:
            return n.downState();
        case VoxelSide::Back:
            return n.backState();
        case VoxelSide::Front:
            return n.forwardState();
        case VoxelSide::Nothing:
            break;
    }
    return 0;
}

// The corner counterpart of EdgeState, except that Shade passes the corners of the voxel itself
// and not those of the cell in front.
uint32_t CornerState(const VoxelCellCorners& c, VoxelSide side) {
    switch (side) {
        case VoxelSide::Left:
            return c.leftState();
        case VoxelSide::Right:
            return c.rightState();
        case VoxelSide::Top:
            return c.upState();
        case VoxelSide::Bottom:
            return c.downState();
        case VoxelSide::Back:
            return c.backState();
        case VoxelSide::Front:
            return c.forwardState();
        case VoxelSide::Nothing:
            break;
    }
    return 0;
}

/// Adds a rectangle given by its corners as the sweep names them (bottom left at the low u and v), in the vertex
/// order that the plain mesher uses for the same side.
void Quad(VoxelMeshData& out, const VoxelPalette& palette, const Vec3& bl, const Vec3& tl, const Vec3& tr,
          const Vec3& br, const VoxelGreedyMesher::VoxelFace& face) {
    auto add = [&](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
        out.AddFace(palette, a, b, c, d, face.type, face.tile);
    };
    // In each case (v2 - v1) x (v3 - v1) points out of the voxel. For Top, u is z and v is x, so
    // bl to tl runs along +z, bl to br along +x, and z x x = +y. Swapping two corners would turn
    // the quad inside out and turn its tile.
    switch (face.side) {
        case VoxelSide::Top:
        case VoxelSide::Right:
            add(bl, tl, br, tr);
            break;
        case VoxelSide::Bottom:
            add(tl, bl, tr, br);
            break;
        case VoxelSide::Left:
            add(br, tr, bl, tl);
            break;
        case VoxelSide::Back:
            add(bl, br, tl, tr);
            break;
        case VoxelSide::Front:
            add(tl, tr, bl, br);
            break;
        case VoxelSide::Nothing:
            break;
    }
}

}  // namespace

VoxelGreedyMesher::VoxelFace VoxelGreedyMesher::Shade(const VoxelVolume& volume, const VoxelPalette& palette,
                                                      const Options& options, uint32_t value, int x, int y, int z,
                                                      VoxelSide side) {
    VoxelFace entry;
    entry.type = value;
    entry.side = side;
    // Below the cutoff both states stay 0, so a dark face gets the plain tile and merges freely
    // with its equals. The default cutoff of 0 shades every colour.
    if (palette.Brightness(value) >= options.ambientOcclusionCutoff) {
        const std::array<int, 3> step = Step(side);
        entry.colorState = EdgeState(volume.GetCell(x + step[0], y + step[1], z + step[2], 0), side);
        entry.cornerState = CornerState(volume.GetCellCorners(x, y, z), side);
    }
    entry.tile = VoxelTiles::Choose(entry.colorState, entry.cornerState, options.legacy);
    return entry;
}

std::optional<VoxelGreedyMesher::VoxelFace> VoxelGreedyMesher::getVoxelFace(const VoxelVolume& volume,
                                                                            const VoxelPalette& palette,
                                                                            const Options& options, int x, int y, int z,
                                                                            VoxelSide side) {
    const uint32_t value = volume.grid->Get(x, y, z);
    if (value == 0 || side == VoxelSide::Nothing || !volume.Contains(x, y, z)) return std::nullopt;
    // The final 0 is what a cell outside the volume reads as when no neighbour grid covers it, so
    // border faces show there.
    if (volume.Next(x, y, z, side, 0) != 0) return std::nullopt;
    return Shade(volume, palette, options, value, x, y, z, side);
}

void VoxelGreedyMesher::Build(const VoxelVolume& volume, const VoxelPalette& palette, const Options& options,
                              VoxelMeshData& out) {
    const VoxelGrid& grid = *volume.grid;
    if (!volume.hasGrid() || grid.count() == 0) return;
    const std::array<int, 3> dims{volume.sizeX, volume.sizeY, volume.sizeZ};
    // Index distance between neighbours along x, y and z, matching the order of
    // VoxelGrid::values(). For a 4 x 3 x 2 grid they are 1, 4 and 12. The raw reads below rely on
    // the volume's sizes being those of the grid.
    const std::array<ptrdiff_t, 3> strides{1, dims[0], static_cast<ptrdiff_t>(dims[0]) * dims[1]};
    const uint32_t* values = grid.values().data();
    const float s = volume.cellSize;

    for (int pass = 0; pass < 2; ++pass) {
        const bool backPass = pass == 0;
        for (int d = 0; d < 3; ++d) {
            // Taking the other two axes cyclically makes u x v point along +d, which the corner
            // orders in Quad depend on. For d = 1 (y), u is z and v is x.
            const int u = (d + 1) % 3, v = (d + 2) % 3;
            const SideInfo& info = kSides[d][static_cast<size_t>(pass)];
            if (HasSide(options.ignoreFaces, info.side)) continue;
            const int du = dims[u], dv = dims[v];
            const int toward = backPass ? -1 : 1;
            // The mask's shape changes with the axis: entry (i, j) sits at i + du * j, with i
            // along u and j along v. Assigning reuses the capacity that earlier sides left.
            mask_.assign(static_cast<size_t>(du) * static_cast<size_t>(dv), VoxelFace{});

            for (int layer = 0; layer < dims[d]; ++layer) {
                // Faces towards -d lie in the layer's lower plane, faces towards +d in its upper one. Two faces of
                // one side never both exist in neighbouring layers at the same place, so each plane holds the faces
                // of one layer only.
                const bool inside = layer + toward >= 0 && layer + toward < dims[d];
                // Inside the volume the neighbour is read straight from the array at this
                // distance; it must not be used when the neighbour's layer falls outside.
                const ptrdiff_t nextStep = toward * strides[d];
                // Filled in the grid's memory order (the inner axis is the one with the shorter stride).
                const int inner = strides[u] < strides[v] ? u : v, outer = inner == u ? v : u;
                // The loops may run along v first, but the mask keeps its layout: a step along u
                // is 1 entry and a step along v is du entries.
                const size_t innerStep = inner == u ? 1 : static_cast<size_t>(du);
                const size_t outerStep = inner == u ? static_cast<size_t>(du) : 1;
                for (int io = 0; io < dims[outer]; ++io) {
                    const ptrdiff_t rowStart = layer * strides[d] + io * strides[outer];
                    VoxelFace* entries = &mask_[outerStep * static_cast<size_t>(io)];
                    for (int ii = 0; ii < dims[inner]; ++ii) {
                        const ptrdiff_t at = rowStart + ii * strides[inner];
                        const uint32_t value = values[at];
                        VoxelFace& entry = entries[innerStep * static_cast<size_t>(ii)];
                        // Clears what the previous layer left. Resetting the type is enough, since
                        // the merge skips entries of type 0 and Equals compares types first.
                        entry.type = 0;
                        if (value == 0 || (inside && values[at + nextStep] != 0)) continue;
                        std::array<int, 3> p{};
                        p[d] = layer;
                        p[outer] = io;
                        p[inner] = ii;
                        // At the border the neighbour may belong to another grid, so the volume is
                        // asked instead of the array.
                        if (!inside && volume.Next(p[0], p[1], p[2], info.side, 0) != 0) continue;
                        entry = Shade(volume, palette, options, value, p[0], p[1], p[2], info.side);
                    }
                }

                // With a cell size of 0.5, layer 3 puts its faces towards -d at 3 * 0.5 = 1.5 and
                // those towards +d at 4 * 0.5 = 2.
                const float plane = static_cast<float>(backPass ? layer : layer + 1);
                for (int j = 0; j < dv; ++j)
                    for (int i = 0; i < du;) {
                        const size_t n = static_cast<size_t>(i + du * j);
                        const VoxelFace face = mask_[n];
                        if (face.type == 0) {
                            ++i;
                            continue;
                        }
                        // The width is fixed first, then whole rows of that width are added. With
                        // rows 5 5 0 and 5 5 5, the face at (0, 0) gets w = 2 and h = 2, and the
                        // last 5 becomes a quad of its own.
                        int w = 1;
                        while (i + w < du && mask_[n + static_cast<size_t>(w)].Equals(face)) ++w;
                        int h = 1;
                        for (; j + h < dv; ++h) {
                            const size_t row = n + static_cast<size_t>(h * du);
                            int k = 0;
                            while (k < w && mask_[row + static_cast<size_t>(k)].Equals(face)) ++k;
                            // One face that differs ends the growth, as a partly matching row
                            // would break the rectangle.
                            if (k < w) break;
                        }

                        Vec3 c(0), stepU(0), stepV(0);
                        c[d] = plane * s;
                        c[u] = static_cast<float>(i) * s;
                        c[v] = static_cast<float>(j) * s;
                        stepU[u] = static_cast<float>(w) * s;
                        stepV[v] = static_cast<float>(h) * s;
                        Quad(out, palette, c, c + stepU, c + stepU + stepV, c + stepV, face);

                        // Marks the covered faces as used, so that later rows of the scan do not
                        // emit them again.
                        for (int l = 0; l < h; ++l)
                            for (int k = 0; k < w; ++k) mask_[n + static_cast<size_t>(k + l * du)].type = 0;
                        i += w;
                    }
            }
        }
    }
}
