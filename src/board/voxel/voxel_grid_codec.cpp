/*
 * Converts a voxel grid to and from its YAML text. Read checks the shape, the sizes and the number
 * of values before it reads any voxel, and Print writes the values in the order in which Read
 * takes them.
 */
#include "board/voxel/voxel_grid_codec.h"

#include <string>

void Codec<VoxelGrid>::Read(const YAML::Node& node, VoxelGrid& value, ReadContext& ctx) {
    if (node.IsNull() || (node.IsScalar() && node.Scalar() == "none")) {
        value = VoxelGrid();
        return;
    }
    if (!node.IsMap()) ctx.Fail(node, "expected a voxel grid as {size: [x, y, z], values: [...]}");
    const YAML::Node size = node["size"], values = node["values"];
    if (!size || !size.IsSequence() || size.size() != 3) ctx.Fail(node, "a voxel grid needs its size as [x, y, z]");
    int dims[3];
    for (size_t i = 0; i < 3; ++i) Codec<int>::Read(size[i], dims[i], ctx);
    // The limit is checked before the grid is built, because the sizes decide how much memory it
    // allocates.
    for (int d : dims)
        if (d < 0 || d > 1024)
            ctx.Fail(size, "a voxel grid is 0 to 1024 voxels on each side, not " + std::to_string(d));
    VoxelGrid grid(dims[0], dims[1], dims[2]);
    const size_t expected = grid.values().size();
    if (!values || !values.IsSequence() || values.size() != expected)
        ctx.Fail(values ? values : node, "a voxel grid of " + std::to_string(dims[0]) + " x " +
                                             std::to_string(dims[1]) + " x " + std::to_string(dims[2]) + " needs " +
                                             std::to_string(expected) + " values");
    size_t i = 0;
    for (int z = 0; z < dims[2]; ++z)
        for (int y = 0; y < dims[1]; ++y)
            for (int x = 0; x < dims[0]; ++x) {
                uint32_t v = 0;
                Codec<uint32_t>::Read(values[i++], v, ctx);
                // Going through Set keeps the grid's filled count right. The loops nest with x
                // innermost to follow the order of the list.
                grid.Set(x, y, z, v);
            }
    // The target is replaced only here, once every value has been read into the local grid.
    value = std::move(grid);
}

std::string Codec<VoxelGrid>::Print(const VoxelGrid& value) {
    // A grid with any side of 0 has no values, so it prints as none and reads back as 0 x 0 x 0.
    if (value.values().empty()) return "none";
    std::string text = "{size: [" + std::to_string(value.sizeX()) + ", " + std::to_string(value.sizeY()) + ", " +
                       std::to_string(value.sizeZ()) + "], values: [";
    for (size_t i = 0; i < value.values().size(); ++i) {
        if (i) text += ", ";
        text += std::to_string(value.values()[i]);
    }
    return text + "]}";
}
