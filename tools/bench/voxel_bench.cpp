// Meshing one 32 x 32 x 32 chunk of a busy model: rolling ground of three soils with grass on top, caves through it,
// and stone pillars and floating blocks above, in eight colours; about half the voxels are filled and most faces
// carry crease shading. The greedy mesher is what chunks and the bake use; the plain mesher is there to compare.
// Budget for the greedy mesh: 2 ms (a chunk rebuilt in a frame leaves room for the rest).

#include <benchmark/benchmark.h>

#include "board/voxel/voxel_face_mesher.h"
#include "board/voxel/voxel_greedy_mesher.h"
#include "platform/core/noise.h"

namespace {

constexpr int kSize = 32;

VoxelGrid BusyChunk() {
    VoxelGrid grid(kSize, kSize, kSize);
    for (int x = 0; x < kSize; ++x)
        for (int z = 0; z < kSize; ++z) {
            const float fx = static_cast<float>(x), fz = static_cast<float>(z);
            const int ground = 8 + static_cast<int>(14 * Noise::Perlin(fx * 0.09f, fz * 0.09f));
            for (int y = 0; y < ground; ++y) {
                const float cave = Noise::Perlin(fx * 0.21f + static_cast<float>(y) * 0.17f, fz * 0.21f - y * 0.13f);
                if (cave > 0.62f && y > 2 && y < ground - 2) continue;
                uint32_t value = y == ground - 1 ? 1 : y > ground - 4 ? 2 : y % 5 == 0 ? 4 : 3;
                grid.Set(x, y, z, value);
            }
            if ((x * 7 + z * 13) % 37 == 0)
                for (int y = ground; y < std::min(ground + 6, kSize); ++y) grid.Set(x, y, z, 5 + (y % 2));
            if ((x / 3 + z / 3) % 5 == 0 && x % 3 && z % 3)
                grid.Set(x, std::min(ground + 8, kSize - 1), z, 7 + (x % 2));
        }
    return grid;
}

void GreedyChunk(benchmark::State& state) {
    const VoxelGrid grid = BusyChunk();
    const VoxelVolume volume(grid, 0.25f);
    const VoxelPalette palette(8, 64, 120);
    VoxelGreedyMesher mesher;
    VoxelMeshData out;
    for (auto _ : state) {
        out.Clear();
        mesher.Build(volume, palette, {}, out);
        benchmark::DoNotOptimize(out.vertices.data());
    }
    state.counters["voxels"] = grid.count();
    state.counters["quads"] = static_cast<double>(out.faceCount());
    state.counters["budget_us"] = 2000;
}

void PlainChunk(benchmark::State& state) {
    const VoxelGrid grid = BusyChunk();
    const VoxelVolume volume(grid, 0.25f);
    const VoxelPalette palette(8, 64, 120);
    VoxelMeshData out;
    for (auto _ : state) {
        out.Clear();
        VoxelFaceMesher::Build(volume, palette, {}, out);
        benchmark::DoNotOptimize(out.vertices.data());
    }
    state.counters["voxels"] = grid.count();
    state.counters["quads"] = static_cast<double>(out.faceCount());
}

}  // namespace

BENCHMARK(GreedyChunk)->Name("voxel_greedy_32")->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainChunk)->Name("voxel_plain_32")->Unit(benchmark::kMicrosecond);
