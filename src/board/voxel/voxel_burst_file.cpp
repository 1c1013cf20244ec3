/*
 * Writes a burst as text and reads it back, refusing the whole text at the first line that does
 * not fit.
 */
#include "board/voxel/voxel_burst_file.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace VoxelBurstFile {

namespace {
constexpr std::string_view kHeader = "voxel burst 1";
}

std::string Encode(const std::vector<VoxelBurstVoxel>& voxels) {
    std::string out(kHeader);
    out += '\n';
    // The g format keeps six significant digits, so a coordinate with more comes back from Decode
    // rounded.
    for (const VoxelBurstVoxel& v : voxels)
        out += fmt::format("{:g} {:g} {:g} {}\n", v.position.x, v.position.y, v.position.z, v.color);
    return out;
}

std::vector<VoxelBurstVoxel> Decode(std::string_view text, std::string_view where) {
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        throw std::runtime_error(std::string(where) + ":1: not a voxel burst (it starts \"voxel burst 1\")");
    std::vector<VoxelBurstVoxel> voxels;
    for (int number = 2; std::getline(in, line); ++number) {
        // Blank lines are skipped but still counted, so that the number in an error is the line's
        // place in the file.
        if (line.empty()) continue;
        std::istringstream fields(line);
        VoxelBurstVoxel v;
        std::string rest;
        // The try for a fifth field catches leftovers: in "1 2 3 4.5" the colour reads as 4 and
        // ".5" remains, so the line is refused.
        if (!(fields >> v.position.x >> v.position.y >> v.position.z >> v.color) || (fields >> rest) || v.color < 1)
            throw std::runtime_error(
                fmt::format("{}:{}: a voxel is written as x y z colour (from 1), not '{}'", where, number, line));
        voxels.push_back(v);
    }
    return voxels;
}

}  // namespace VoxelBurstFile
