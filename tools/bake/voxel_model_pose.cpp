/*
 * Builds the voxels of a model in one pose. PoseModel picks the parts that show, Build fills each
 * part's boxes and has PaintFace colour or carve its sides, and the pose's steps then carry every
 * voxel to its place. Parts are built and painted unmoved, so face pictures never depend on the
 * pose. Placement runs in doubled whole numbers, where voxel n has its centre at 2n + 1, which
 * keeps turns exact. The result is packed into the smallest grid that holds it, with its origin
 * beside it.
 */
#include "bake/voxel_model_pose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "bake/bake_error.h"

namespace Bake {
namespace {

using Key = std::array<int, 3>;
using Voxels = std::map<Key, uint32_t>;

/// A part's box bounds: lowest corner and one past the highest.
struct Extent {
    glm::ivec3 low{0}, high{0};
};

// The part must have at least one box, as the first one starts the bounds. A box from 0 with size
// 4 gives low 0 and high 4.
Extent Bounds(const ModelPart& part) {
    Extent e{part.boxes.front().min, part.boxes.front().min + part.boxes.front().size};
    for (const ModelBox& box : part.boxes) {
        e.low = glm::min(e.low, box.min);
        e.high = glm::max(e.high, box.min + box.size);
    }
    return e;
}

// The side's picture width in voxels: left and right sides run along z, the others along x.
int Across(const Extent& e, VoxelSide side) {
    glm::ivec3 size = e.high - e.low;
    return side == VoxelSide::Left || side == VoxelSide::Right ? size.z : size.x;
}
// The side's picture height in voxels: z for top and bottom, y for the others.
int Up(const Extent& e, VoxelSide side) {
    glm::ivec3 size = e.high - e.low;
    return side == VoxelSide::Top || side == VoxelSide::Bottom ? size.z : size.y;
}

/// The column of voxels behind spot (a across, b up) of a side's picture, seen from outside: its two picture
/// coordinates (the depth one left 0), its depth axis and which way is outwards.
struct Column {
    glm::ivec3 at;
    int depthAxis;
    int outwards;
};

// The -1 is there because `high` lies one past the last voxel: for x from 0 to 3, high is 4 and
// the front's spot a = 0 is x 3.
Column ColumnOf(const Extent& e, VoxelSide side, int a, int b) {
    switch (side) {
        case VoxelSide::Front:  // seen from +z, the viewer's right is -x
            return {{e.high.x - 1 - a, e.low.y + b, 0}, 2, +1};
        case VoxelSide::Back:
            return {{e.low.x + a, e.low.y + b, 0}, 2, -1};
        case VoxelSide::Right:  // seen from +x, the viewer's right is +z
            return {{0, e.low.y + b, e.low.z + a}, 0, +1};
        case VoxelSide::Left:
            return {{0, e.low.y + b, e.high.z - 1 - a}, 0, -1};
        case VoxelSide::Top:  // seen from above, forward is up the picture
            return {{e.low.x + a, 0, e.low.z + b}, 1, +1};
        default:  // bottom, seen from below, forward is down the picture
            return {{e.low.x + a, 0, e.high.z - 1 - b}, 1, -1};
    }
}

// Changes `voxels` in place, so faces take effect in order: a later one repaints an edge voxel
// they share, and finds the next voxel inwards where an earlier one carved.
void PaintFace(Voxels& voxels, const VoxelModelSource& model, const ModelPart& part, const Extent& extent,
               const ModelFace& face) {
    // The longest row sets the width, and shorter rows count as filled up with dots. The face
    // needs at least one row.
    const int width = static_cast<int>(std::max_element(face.rows.begin(), face.rows.end(), [](auto& a, auto& b) {
                                           return a.size() < b.size();
                                       })->size());
    const int height = static_cast<int>(face.rows.size());
    const int across = Across(extent, face.side), up = Up(extent, face.side);
    // An odd remainder goes to the far side: width 2 on a side of 5 starts at 1. The mirrored copy
    // then starts at 5 - 2 - 1 = 2, its exact reflection.
    int a0 = (across - width) / 2, b0 = (up - height) / 2;
    if (face.at) {
        a0 = face.at->x;
        b0 = face.at->y;
    }
    // A mirrored copy reads its picture right to left, and sits mirrored across the side.
    if (face.mirrored) a0 = face.at ? across - face.at->x - width : across - width - (across - width) / 2;
    for (int r = 0; r < height; ++r) {
        const std::string& row = face.rows[static_cast<size_t>(r)];
        for (int c = 0; c < width; ++c) {
            // Only the reading is reversed: in a mirrored picture 3 wide, c 0 takes character 2.
            int from = face.mirrored ? width - 1 - c : c;
            char ch = from < static_cast<int>(row.size()) ? row[static_cast<size_t>(from)] : '.';
            if (ch == '.' || ch == ' ') continue;
            // Rows are written from the top while b counts from the bottom, so the first of three
            // rows lands at b0 + 2.
            Column column = ColumnOf(extent, face.side, a0 + c, b0 + (height - 1 - r));
            // The outermost voxel of the part in that column.
            std::optional<Key> found;
            const int d = column.depthAxis;
            // The walk starts at the outer end and goes inwards, and both bounds are tested
            // because it may run either way.
            for (int depth = column.outwards > 0 ? extent.high[d] - 1 : extent.low[d];
                 depth >= extent.low[d] && depth < extent.high[d]; depth -= column.outwards) {
                glm::ivec3 p = column.at;
                p[d] = depth;
                Key key{p.x, p.y, p.z};
                if (voxels.count(key)) {
                    found = key;
                    break;
                }
            }
            // The message gives `from`, the position in the row as written, so it points at the
            // right character of a mirrored face too.
            if (!found)
                throw BakeError(face.place.Say() + ": the face's row " + std::to_string(r + 1) + ", column " +
                                std::to_string(from + 1) + " falls off the part " + part.name);
            // Every character except dot and blank needs an entry in `keys`. An entry without a
            // colour carves the voxel away.
            const std::optional<std::string>& color = face.keys.at(ch);
            if (color)
                voxels[*found] = static_cast<uint32_t>(model.ColorIndex(*color));
            else
                voxels.erase(*found);
        }
    }
}

/// A part's voxels where its boxes put them, faces painted.
Voxels Build(const VoxelModelSource& model, const ModelPart& part) {
    Voxels voxels;
    // Where boxes overlap, the later one sets the colour.
    for (const ModelBox& box : part.boxes) {
        const auto color = static_cast<uint32_t>(model.ColorIndex(box.color));
        for (int x = box.min.x; x < box.min.x + box.size.x; ++x)
            for (int y = box.min.y; y < box.min.y + box.size.y; ++y)
                for (int z = box.min.z; z < box.min.z + box.size.z; ++z) voxels[{x, y, z}] = color;
    }
    // The extent comes from the boxes, not from the voxels left, so carving by one face doesn't
    // shift the pictures of the next.
    const Extent extent = Bounds(part);
    for (const ModelFace& face : part.faces) PaintFace(voxels, model, part, extent, face);
    return voxels;
}

/// The rotation of quarter turns, as the engine's Euler angles give it, with whole entries.
glm::imat3x3 QuarterTurns(const glm::ivec3& turn) {
    glm::mat3 m = glm::mat3_cast(Math::Euler(Vec3(turn) * 90.0f));
    glm::imat3x3 r;
    // Sine and cosine of quarter turns come out a hair off 0 and 1 in floats; rounding makes the
    // matrix exact. glm indexes the column first.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) r[c][row] = static_cast<int>(std::lround(m[c][row]));
    return r;
}

/// One step of a part's placement, in doubled coordinates (voxel centres are odd).
struct Step {
    glm::imat3x3 rotation{1};
    glm::ivec3 pivot2{0}, move2{0};
    SourcePlace place;
    std::string what;
    // Turns about the pivot, then moves. For a half turn about corner 2 (pivot2 4), voxel 0 has
    // its centre at 1 and goes to -(1 - 4) + 4 = 7, which is voxel 3.
    glm::ivec3 Apply(const glm::ivec3& p2) const { return rotation * (p2 - pivot2) + pivot2 + move2; }
};

}  // namespace

PosedModel PoseModel(const VoxelModelSource& model, std::string_view poseName) {
    const ModelPose* pose = model.FindPose(poseName);
    if (!pose) throw BakeError(model.file + ": there is no pose " + std::string(poseName));

    // Gives nullopt for a part the pose doesn't move. The move is doubled to match the
    // coordinates; `pivot2` comes in doubled already.
    auto stepOf = [&](const std::string& name, const glm::ivec3& pivot2) -> std::optional<Step> {
        auto it = pose->moves.find(name);
        if (it == pose->moves.end()) return std::nullopt;
        return Step{QuarterTurns(it->second.turn), pivot2, it->second.move * 2, it->second.place, name};
    };
    // The move named "all" turns the whole model about its origin.
    std::optional<Step> all = stepOf("all", glm::ivec3(0));

    Voxels posed;
    for (const ModelPart& part : model.parts) {
        bool shown = !part.hidden;
        if (std::find(pose->show.begin(), pose->show.end(), part.name) != pose->show.end()) shown = true;
        // Hiding is tested last, so it wins over showing. Only the part's own name counts: hiding
        // a parent leaves its children in view, and its moves still carry them.
        if (std::find(pose->hide.begin(), pose->hide.end(), part.name) != pose->hide.end()) shown = false;
        if (!shown) continue;

        std::vector<Step> steps;
        // The order matters: a part's own step comes first, then its parent's and so on upwards,
        // with "all" at the end. Each pivot is given for the unposed model, so it must be applied
        // before any ancestor has moved the part. The chain of parents must not form a circle, or
        // this loop would not end.
        for (const ModelPart* p = &part; p; p = p->parent.empty() ? nullptr : model.FindPart(p->parent))
            if (auto step = stepOf(p->name, p->pivot2)) steps.push_back(*step);
        if (all) steps.push_back(*all);

        for (const auto& [key, color] : Build(model, part)) {
            glm::ivec3 p2(key[0] * 2 + 1, key[1] * 2 + 1, key[2] * 2 + 1);
            for (const Step& step : steps) {
                p2 = step.Apply(p2);
                // An even coordinate means the centre landed on a voxel border. A quarter turn
                // about corner 0 on one axis and centre 0.5 on the other has pivot2 0 and 1: the
                // point (1, 1) lies (1, 0) from it, turns to (0, 1) or (0, -1), and ends at 0 on
                // the first axis.
                if ((p2.x & 1) == 0 || (p2.y & 1) == 0 || (p2.z & 1) == 0)
                    throw BakeError(step.place.Say() + ": the turn of " + step.what +
                                    " does not carry voxels onto voxels: give its pivot whole numbers (corners) or "
                                    "halves (centres) alike on the axes it turns in");
            }
            // The coordinates are odd here, so the division is exact for negatives as well: -3
            // gives -2. Where parts meet in one voxel, the later part's colour stays.
            posed[{(p2.x - 1) / 2, (p2.y - 1) / 2, (p2.z - 1) / 2}] = color;
        }
    }

    PosedModel out;
    // With no voxels the bounds below would keep their extreme starting values, so the default
    // PosedModel is returned.
    if (posed.empty()) return out;
    glm::ivec3 low(INT32_MAX), high(INT32_MIN);
    for (const auto& [key, color] : posed) {
        low = glm::min(low, glm::ivec3(key[0], key[1], key[2]));
        high = glm::max(high, glm::ivec3(key[0], key[1], key[2]));
    }
    out.origin = low;
    // Here `high` is the last voxel itself, unlike in Extent, hence the + 1: from -2 to 3 makes 6
    // cells.
    out.grid = VoxelGrid(high.x - low.x + 1, high.y - low.y + 1, high.z - low.z + 1);
    // Subtracting `low` makes grid indices start at 0; adding `origin` to an index gives the place
    // in the model again.
    for (const auto& [key, color] : posed) out.grid.Set(key[0] - low.x, key[1] - low.y, key[2] - low.z, color);
    return out;
}

}  // namespace Bake
