/*
 * Reads a model's YAML text, with the chain of bases it starts from, into one checked
 * VoxelModelSource. A Reader turns each file into a Layer that holds just what that file says.
 * Chain collects the layers with the farthest base first, and Apply lays them one over another
 * into a Merged. ParseVoxelModel then makes the mirrored copies, puts the poses in order and runs
 * Check, which tests names across the whole result. Rules about a single value are therefore
 * tested while reading, and rules about names that a base may supply wait for Check.
 */
#include "bake/voxel_model_source.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "bake/bake_error.h"
#include "run/player/character.h"

namespace Bake {
namespace {

/// One file's own content, before its base is applied.
struct RawPart {
    // Filled with just the fields the file gives, the others left at their defaults, so it may
    // have no boxes until Apply has laid it over a base's part.
    ModelPart part;
    bool mirror = false;
    bool removed = false;  ///< written as `none`: takes the base's part away
    // Which fields the file gives; over a base's part of the same name, only those change.
    bool hasBoxes = false, hasFaces = false, hasPivot = false, hasParent = false, hasMirror = false, hasHidden = false;
};
// What one file says, with nothing inherited. The optionals stay empty for fields the file leaves
// out, so Apply can tell those from a value to override with. Parts and palette are lists, not
// maps, because their order carries meaning in the finished model.
struct Layer {
    std::optional<std::string> from;
    std::optional<float> voxelSize;
    std::optional<std::string> iconPose;
    std::optional<std::string> character;
    std::vector<std::pair<std::string, Color>> palette;
    std::vector<std::pair<std::string, SourcePlace>> paletteNames;
    std::vector<RawPart> parts;
    std::vector<ModelPose> poses;
    std::vector<ModelSkin> skins;
};

// Parses one file. It is bound to that file's name so that every error can say where the text was
// written; Chain makes a new one for each base.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    SourcePlace At(const YAML::Node& node) const { return {file_, node.Mark().is_null() ? 0 : node.Mark().line + 1}; }
    // Always throws. The noreturn mark lets callers such as Int end on a Fail without returning a
    // value.
    [[noreturn]] void Fail(const YAML::Node& node, const std::string& what) const {
        throw BakeError(At(node).Say() + ": " + what);
    }

    // Takes any scalar, so an unquoted number passes as its text. Lists, maps and empty values are
    // refused.
    std::string Text(const YAML::Node& node, const char* what) const {
        if (!node.IsScalar()) Fail(node, std::string(what) + " is written as a word");
        return node.Scalar();
    }
    int Int(const YAML::Node& node, const char* what) const {
        if (node.IsScalar()) {
            try {
                size_t used = 0;
                long value = std::stol(node.Scalar(), &used);
                // stol stops at the first character it can't use, so comparing `used` with the
                // length refuses trailing text: "3.5" uses 1 of 3 characters. The limits, -9999 to
                // 9999, also make the cast to int exact. Words that stol throws on end at the same
                // Fail below.
                if (used == node.Scalar().size() && value > -10000 && value < 10000) return static_cast<int>(value);
            } catch (const std::exception&) {
            }
        }
        Fail(node, std::string(what) + " is a whole number of voxels, not " + Show(node));
    }
    /// A number that may end in .5 (a voxel's centre), doubled.
    int Half(const YAML::Node& node, const char* what) const {
        if (node.IsScalar()) {
            try {
                size_t used = 0;
                double value = std::stod(node.Scalar(), &used);
                double doubled = value * 2;
                // 2.5 doubles to 5 and -0.5 to -1, while 1.25 gives 2.5, which is half away from a
                // whole number and is refused. stod also reads "nan" and "inf"; for both the
                // difference is not a number, the comparison is false, and lround is never
                // reached.
                if (used == node.Scalar().size() && std::abs(doubled - std::round(doubled)) < 1e-9 &&
                    std::abs(value) < 10000)
                    return static_cast<int>(std::lround(doubled));
            } catch (const std::exception&) {
            }
        }
        Fail(node, std::string(what) + " is a whole or half number of voxels, not " + Show(node));
    }
    glm::ivec3 Ints3(const YAML::Node& node, const char* what) const {
        if (!node.IsSequence() || node.size() != 3) Fail(node, std::string(what) + " is written as [x, y, z]");
        return {Int(node[0], what), Int(node[1], what), Int(node[2], what)};
    }
    glm::ivec2 Ints2(const YAML::Node& node, const char* what) const {
        if (!node.IsSequence() || node.size() != 2) Fail(node, std::string(what) + " is written as [across, up]");
        return {Int(node[0], what), Int(node[1], what)};
    }
    Color ColorOf(const YAML::Node& node) const {
        std::string text = node.IsScalar() ? node.Scalar() : "";
        // Runs only after `ok` has been tested below, so the two characters are there and are hex
        // digits. "#ff8000" gives 255/255 = 1, 128/255 = about 0.5 and 0.
        auto hex = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0f; };
        // The length is tested first, so text[0] and the digits after it exist. Anything but a
        // scalar left the text empty and fails here too.
        bool ok = text.size() == 7 && text[0] == '#' &&
                  std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c); });
        if (!ok) Fail(node, "a colour is written as \"#rrggbb\", not " + Show(node));
        return {hex(1), hex(3), hex(5), 1};
    }
    static std::string Show(const YAML::Node& node) {
        if (node.IsScalar()) return "'" + node.Scalar() + "'";
        if (node.IsSequence()) return "a list";
        if (node.IsMap()) return "a map";
        return "nothing";
    }
    void RequireMap(const YAML::Node& node, const char* what) const {
        if (!node.IsMap()) Fail(node, std::string(what) + " is a map, not " + Show(node));
    }
    // Refuses fields it doesn't know, so a misspelt one stops the bake at its own line instead of
    // being silently ignored. Callers make sure the node is a map first, since the keys are read
    // from its pairs.
    void OnlyKeys(const YAML::Node& node, std::initializer_list<std::string_view> keys, const char* what) const {
        for (const auto& item : node) {
            std::string key = item.first.Scalar();
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                Fail(item.first, std::string(what) + " has no field " + key);
        }
    }

    // Reads either form of a box: [0, 4, 0, 2, 3, 1, red] is the same as min [0, 4, 0], size [2,
    // 3, 1], color red. The colour's name is not looked up here, because the palette may come from
    // a base; Check does that after merging.
    ModelBox Box(const YAML::Node& node, const std::optional<std::string>& partColor) const {
        ModelBox box;
        box.place = At(node);
        if (node.IsSequence()) {
            if (node.size() != 6 && node.size() != 7)
                Fail(node, "a box is [min x, y, z, size x, y, z, colour] or {min, size, color}");
            box.min = {Int(node[0], "a box's corner"), Int(node[1], "a box's corner"), Int(node[2], "a box's corner")};
            box.size = {Int(node[3], "a box's size"), Int(node[4], "a box's size"), Int(node[5], "a box's size")};
            if (node.size() == 7) box.color = Text(node[6], "a box's colour");
        } else if (node.IsMap()) {
            OnlyKeys(node, {"min", "size", "color"}, "a box");
            if (!node["min"] || !node["size"]) Fail(node, "a box needs min and size");
            box.min = Ints3(node["min"], "a box's corner");
            box.size = Ints3(node["size"], "a box's size");
            if (node["color"]) box.color = Text(node["color"], "a box's colour");
        } else {
            Fail(node, "a box is [min x, y, z, size x, y, z, colour] or {min, size, color}");
        }
        if (box.size.x <= 0 || box.size.y <= 0 || box.size.z <= 0) Fail(node, "a box's size must be above 0");
        // The part's colour is written into the box now and not kept in the RawPart. A part's
        // `color` thus reaches just the boxes written beside it, never those inherited from a
        // base.
        if (box.color.empty()) {
            if (!partColor) Fail(node, "a box needs a colour (or its part a color)");
            box.color = *partColor;
        }
        return box;
    }

    static std::optional<VoxelSide> SideOf(std::string_view name) {
        static const std::pair<std::string_view, VoxelSide> sides[] = {
            {"front", VoxelSide::Front}, {"back", VoxelSide::Back}, {"left", VoxelSide::Left},
            {"right", VoxelSide::Right}, {"top", VoxelSide::Top},   {"bottom", VoxelSide::Bottom}};
        for (const auto& [word, side] : sides)
            if (word == name) return side;
        return std::nullopt;
    }

    // Reads a face and makes sure each character of its rows has a meaning. Whether the picture
    // fits its part can't be known here, as the boxes may come from another layer.
    ModelFace Face(const YAML::Node& node) const {
        RequireMap(node, "a face");
        OnlyKeys(node, {"side", "at", "rows", "keys"}, "a face");
        ModelFace face;
        face.place = At(node);
        if (!node["side"]) Fail(node, "a face needs a side (front, back, left, right, top or bottom)");
        auto side = SideOf(Text(node["side"], "a face's side"));
        if (!side)
            Fail(node["side"], "a face's side is front, back, left, right, top or bottom, not " + Show(node["side"]));
        face.side = *side;
        if (node["at"]) face.at = Ints2(node["at"], "a face's place");
        const YAML::Node rows = node["rows"];
        if (!rows || !rows.IsSequence() || rows.size() == 0) Fail(node, "a face needs rows: a list of strings");
        for (const auto& row : rows) face.rows.push_back(Text(row, "a face's row"));
        if (node["keys"]) {
            RequireMap(node["keys"], "a face's keys");
            for (const auto& item : node["keys"]) {
                std::string key = item.first.Scalar();
                // The size counts bytes, so a letter outside ASCII, which takes two or more bytes
                // in UTF-8, is refused as well. That fits the map, which is keyed by a single
                // char.
                if (key.size() != 1) Fail(item.first, "a face's key is one character, not '" + key + "'");
                if (key == "." || key == " ")
                    Fail(item.first, "'" + key + "' leaves a voxel alone and cannot be a key");
                std::string value = Text(item.second, "a face key's colour");
                // An empty optional means carve, which is why Read refuses a palette colour named
                // "none".
                face.keys[key[0]] = value == "none" ? std::nullopt : std::optional<std::string>(value);
            }
        }
        // Runs after all the keys are read, and fails at the row that holds the stray character
        // instead of at the face as a whole.
        for (size_t r = 0; r < face.rows.size(); ++r)
            for (char c : face.rows[r])
                if (c != '.' && c != ' ' && !face.keys.count(c))
                    Fail(rows[r], std::string("the face has no key for '") + c + "'");
        return face;
    }

    // Reads a part as this file writes it. The has... flags record which fields were given, and
    // Apply copies just those over a base's part of the same name.
    RawPart Part(const std::string& name, const YAML::Node& node) const {
        RawPart raw;
        raw.part.name = name;
        raw.part.place = At(node);
        // The single word `none` asks Apply to drop the base's part. It has to be caught before
        // RequireMap, which would refuse a scalar.
        if (node.IsScalar() && node.Scalar() == "none") {
            raw.removed = true;
            return raw;
        }
        RequireMap(node, "a part");
        OnlyKeys(node, {"box", "boxes", "color", "pivot", "parent", "mirror", "hidden", "faces"}, "a part");
        std::optional<std::string> color;
        if (node["color"]) color = Text(node["color"], "a part's colour");
        if (node["box"]) raw.part.boxes.push_back(Box(node["box"], color));
        if (node["boxes"]) {
            if (!node["boxes"].IsSequence()) Fail(node["boxes"], "boxes is a list of boxes");
            for (const auto& box : node["boxes"]) raw.part.boxes.push_back(Box(box, color));
        }
        // Depends on what was read, not on the field being there: `boxes: []` leaves a base's
        // boxes in place. Faces differ, as `faces: []` sets hasFaces and so clears the base's
        // faces.
        raw.hasBoxes = !raw.part.boxes.empty();
        if (node["pivot"]) {
            const YAML::Node p = node["pivot"];
            if (!p.IsSequence() || p.size() != 3) Fail(p, "a pivot is written as [x, y, z]");
            // Kept doubled so that voxel centres stay exact integers: a pivot of [1.5, 0, 2] is
            // stored as (3, 0, 4).
            raw.part.pivot2 = {Half(p[0], "a pivot"), Half(p[1], "a pivot"), Half(p[2], "a pivot")};
            raw.hasPivot = true;
        }
        if (node["parent"]) {
            raw.part.parent = Text(node["parent"], "a part's parent");
            raw.hasParent = true;
        }
        if (node["mirror"]) {
            if (Text(node["mirror"], "mirror") != "x") Fail(node["mirror"], "a part mirrors only across x: mirror: x");
            raw.mirror = true;
            raw.hasMirror = true;
        }
        if (node["hidden"]) {
            raw.part.hidden = Text(node["hidden"], "hidden") == "true";
            raw.hasHidden = true;
        }
        if (node["faces"]) {
            raw.hasFaces = true;
            if (!node["faces"].IsSequence()) Fail(node["faces"], "faces is a list of faces");
            for (const auto& face : node["faces"]) raw.part.faces.push_back(Face(face));
        }
        return raw;
    }

    // Both fields are optional and stay zero when left out, so an empty map is a part that rests
    // where it is.
    PartMove Move(const YAML::Node& node) const {
        RequireMap(node, "a part's pose");
        OnlyKeys(node, {"turn", "move"}, "a part's pose");
        PartMove move;
        move.place = At(node);
        if (node["turn"]) move.turn = Ints3(node["turn"], "a turn (quarter turns about x, y, z)");
        if (node["move"]) move.move = Ints3(node["move"], "a move");
        return move;
    }

    // Takes a single name or a list, so `hide: sword` and `hide: [sword]` mean the same.
    std::vector<std::string> Names(const YAML::Node& node, const char* what) const {
        std::vector<std::string> names;
        if (node.IsScalar()) {
            names.push_back(node.Scalar());
        } else if (node.IsSequence()) {
            for (const auto& item : node) names.push_back(Text(item, what));
        } else {
            Fail(node, std::string(what) + " is a list of part names");
        }
        return names;
    }

    ModelPose Pose(const std::string& name, const YAML::Node& node) const {
        ModelPose pose;
        pose.name = name;
        pose.place = At(node);
        // A pose with nothing after its name is valid: no part moves. This must come before
        // RequireMap, which refuses a null.
        if (node.IsNull()) return pose;
        RequireMap(node, "a pose");
        for (const auto& item : node) {
            std::string key = item.first.Scalar();
            if (key == "show") {
                pose.show = Names(item.second, "show");
            } else if (key == "hide") {
                pose.hide = Names(item.second, "hide");
            } else {
                // Any key besides show and hide is taken as a part's name, or "all". The part may
                // live in a base, so Check decides later whether it exists.
                PartMove move = Move(item.second);
                // Points at the name instead of its value, so Check's error for an unknown part
                // leads to the word that is wrong.
                move.place = At(item.first);
                pose.moves[key] = move;
            }
        }
        return pose;
    }

    // Turns the text into a Layer without reading any base. The first thing it can't accept
    // throws, so a returned Layer has passed all the tests that need this file alone.
    Layer Read(std::string_view text) const {
        YAML::Node root;
        try {
            root = YAML::Load(std::string(text));
        } catch (const YAML::Exception& error) {
            // yaml-cpp's own syntax errors carry a line but no file name, so they are thrown again
            // in the form that other errors here have.
            throw BakeError(file_ + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
        }
        Layer layer;
        if (root.IsNull()) throw BakeError(file_ + ":1: the model is empty");
        RequireMap(root, "a model");
        OnlyKeys(root, {"from", "voxel", "icon", "character", "palette", "parts", "poses", "skins"}, "a model");
        if (root["from"]) layer.from = Text(root["from"], "from");
        if (root["voxel"]) {
            try {
                float size = root["voxel"].as<float>();
                // Written as a negated range so that a NaN, which fails both comparisons, is
                // refused too. The throw is caught just below, which gives it the same message as
                // text that is no number.
                if (!(size > 0 && size <= 10)) throw std::invalid_argument("size");
                layer.voxelSize = size;
            } catch (const std::exception&) {
                Fail(root["voxel"], "voxel is the edge of one voxel in world units, above 0");
            }
        }
        if (root["icon"]) layer.iconPose = Text(root["icon"], "icon");
        if (root["character"]) {
            layer.character = Text(root["character"], "character");
            const auto& kinds = EnumNames<Character>::values;
            // The name must match an enum name exactly, capitals included.
            if (std::none_of(kinds.begin(), kinds.end(),
                             [&](const auto& kind) { return kind.first == *layer.character; }))
                Fail(root["character"], "'" + *layer.character + "' is not a hero kind (Ninja, Archer ...)");
        }
        if (const YAML::Node palette = root["palette"]) {
            RequireMap(palette, "the palette");
            for (const auto& item : palette) {
                std::string name = item.first.Scalar();
                if (name == "none") Fail(item.first, "'none' carves voxels away and cannot name a colour");
                layer.palette.emplace_back(name, ColorOf(item.second));
                layer.paletteNames.emplace_back(name, At(item.first));
            }
        }
        if (const YAML::Node parts = root["parts"]) {
            RequireMap(parts, "parts");
            for (const auto& item : parts) layer.parts.push_back(Part(item.first.Scalar(), item.second));
        }
        if (const YAML::Node poses = root["poses"]) {
            RequireMap(poses, "poses");
            for (const auto& item : poses) layer.poses.push_back(Pose(item.first.Scalar(), item.second));
        }
        if (const YAML::Node skins = root["skins"]) {
            RequireMap(skins, "skins");
            for (const auto& item : skins) {
                ModelSkin skin;
                skin.name = item.first.Scalar();
                skin.place = At(item.first);
                // "default" is the name Colors and SkinNames use for the plain palette, so a skin
                // listed under it would be confused with that.
                if (skin.name == "default") Fail(item.first, "the default skin is the palette itself");
                RequireMap(item.second, "a skin");
                for (const auto& color : item.second) skin.colors[color.first.Scalar()] = ColorOf(color.second);
                layer.skins.push_back(skin);
            }
        }
        return layer;
    }

private:
    std::string file_;
};

/// The mirrored copy's name: "left" and "right" swapped.
std::optional<std::string> MirrorName(const std::string& name) {
    // Tries "left" first and swaps just the first place it is found: "arm_left" gives "arm_right".
    // A name with neither word gives nothing, and the caller decides whether that is an error.
    for (auto [from, to] : {std::pair<std::string_view, std::string_view>{"left", "right"}, {"right", "left"}}) {
        if (auto at = name.find(from); at != std::string::npos) {
            std::string copy = name;
            copy.replace(at, from.size(), to);
            return copy;
        }
    }
    return std::nullopt;
}

VoxelSide MirrorSide(VoxelSide side) {
    if (side == VoxelSide::Left) return VoxelSide::Right;
    if (side == VoxelSide::Right) return VoxelSide::Left;
    return side;
}

// Reflects a part across the plane x = 0. Boxes, pivot, parent and faces all have to change
// together, or the copy would turn about the wrong point or hang from the wrong side.
ModelPart Mirrored(const ModelPart& part, const std::string& name) {
    ModelPart copy = part;
    copy.name = name;
    // The far edge becomes the near one: a box from x = 2 with size 3 covers 2 to 5, so its copy
    // covers -5 to -2 and starts at -(2 + 3) = -5. The size stays positive.
    for (ModelBox& box : copy.boxes) box.min.x = -(box.min.x + box.size.x);
    copy.pivot2.x = -copy.pivot2.x;
    // The forearm on the left hangs from the left arm, so its copy hangs from the right one. A
    // parent without a side in its name, such as a body, is shared by both.
    if (!copy.parent.empty()) copy.parent = MirrorName(copy.parent).value_or(copy.parent);
    for (ModelFace& face : copy.faces) {
        face.side = MirrorSide(face.side);
        // Swapping left and right moves the picture to the other side; this flag reverses its
        // columns. Flipped rather than set, so mirroring twice would give the first picture back.
        face.mirrored = !face.mirrored;
    }
    return copy;
}

// The sum of the layers applied so far. The voxel size here holds when no layer gives one.
struct Merged {
    float voxelSize = 0.1f;
    std::optional<std::string> iconPose;
    std::vector<std::pair<std::string, Color>> palette;
    std::vector<RawPart> parts;
    std::vector<ModelPose> poses;
    std::vector<ModelSkin> skins;
};

// Lays one layer over those before it, so layers must come base first. Entries are matched by
// name; a match is changed where it stands and new ones go to the end.
void Apply(Merged& into, const Layer& layer) {
    if (layer.voxelSize) into.voxelSize = *layer.voxelSize;
    if (layer.iconPose) into.iconPose = layer.iconPose;
    for (const auto& [name, color] : layer.palette) {
        auto it =
            std::find_if(into.palette.begin(), into.palette.end(), [&](const auto& e) { return e.first == name; });
        // Recolouring in place keeps each colour's index. Over a base with skin, cloth (1, 2), a
        // layer giving cloth, belt leaves cloth at 2 and adds belt as 3.
        if (it != into.palette.end())
            it->second = color;
        else
            into.palette.emplace_back(name, color);
    }
    for (const RawPart& part : layer.parts) {
        auto it = std::find_if(into.parts.begin(), into.parts.end(),
                               [&](const RawPart& p) { return p.part.name == part.part.name; });
        if (part.removed) {
            if (it == into.parts.end())
                throw BakeError(part.part.place.Say() + ": there is no part " + part.part.name + " to take away");
            into.parts.erase(it);
        } else if (it != into.parts.end()) {
            // The part keeps its place in the list, and so what it covers, since later parts are
            // written over earlier ones. Its errors from now on point at the newest layer that
            // touched it.
            RawPart& base = *it;
            if (part.hasBoxes) base.part.boxes = part.part.boxes;
            if (part.hasFaces) base.part.faces = part.part.faces;
            if (part.hasPivot) base.part.pivot2 = part.part.pivot2;
            if (part.hasParent) base.part.parent = part.part.parent;
            if (part.hasMirror) base.mirror = part.mirror;
            if (part.hasHidden) base.part.hidden = part.part.hidden;
            base.part.place = part.part.place;
        } else {
            into.parts.push_back(part);
        }
    }
    for (const ModelPose& pose : layer.poses) {
        auto it =
            std::find_if(into.poses.begin(), into.poses.end(), [&](const ModelPose& p) { return p.name == pose.name; });
        if (it == into.poses.end()) {
            into.poses.push_back(pose);
            continue;
        }
        // A part's move is replaced whole: if the base turns and moves an arm and this layer gives
        // just a turn, the base's move is gone. The show and hide lists grow instead.
        for (const auto& [part, move] : pose.moves) it->moves[part] = move;
        it->show.insert(it->show.end(), pose.show.begin(), pose.show.end());
        it->hide.insert(it->hide.end(), pose.hide.begin(), pose.hide.end());
    }
    for (const ModelSkin& skin : layer.skins) {
        auto it =
            std::find_if(into.skins.begin(), into.skins.end(), [&](const ModelSkin& s) { return s.name == skin.name; });
        if (it == into.skins.end())
            into.skins.push_back(skin);
        else
            for (const auto& [name, color] : skin.colors) it->colors[name] = color;
    }
}

/// The file's layers, the farthest base first.
std::vector<Layer> Chain(std::string_view text, const std::string& file, const ModelFileReader& read) {
    std::vector<Layer> layers;
    std::vector<std::string> seen{file};
    Layer layer = Reader(file).Read(text);
    layers.push_back(layer);
    // Follows `from` one file at a time until a layer has none. Each model has at most one base,
    // so the result is a line and never a tree.
    while (layers.back().from) {
        std::string base = *layers.back().from;
        std::string baseFile = base + ".yaml";
        // A reference into `seen`, good only until the push_back below, which may move the
        // strings. It names the file whose `from` is being followed.
        const std::string& from = seen.back();
        // Without this test, two models based on each other would be read forever. If a starts
        // from b and b from a, the second step finds a already seen and the error spells out a ->
        // b -> a.
        if (std::find(seen.begin(), seen.end(), baseFile) != seen.end()) {
            std::string loop;
            for (const auto& name : seen) loop += name + " -> ";
            throw BakeError(from + ":1: models that take one another as a base: " + loop + baseFile);
        }
        // An empty reader is allowed and means that no base can be found; a model without `from`
        // never gets here.
        std::optional<std::string> baseText = read ? read(base) : std::nullopt;
        if (!baseText) throw BakeError(from + ":1: there is no model " + baseFile + " to start from");
        seen.push_back(baseFile);
        layers.push_back(Reader(baseFile).Read(*baseText));
    }
    // Apply needs the base first so that nearer files override it. The model's own layer ends up
    // last, which ParseVoxelModel and ModelBases both count on.
    std::reverse(layers.begin(), layers.end());
    return layers;
}

// Tests the finished model, after merging and mirroring, because names may be defined in one file
// and used in another. It throws at the first thing wrong.
void Check(const VoxelModelSource& model) {
    auto color = [&](const std::string& name, const SourcePlace& place) {
        if (!model.ColorIndex(name)) throw BakeError(place.Say() + ": the palette has no colour " + name);
    };
    std::set<std::string> names;
    for (const ModelPart& part : model.parts) {
        // Mirrored copies are in the list by now, so a mirrored "arm_left" beside a hand-written
        // "arm_right" is refused. FindPart returns the first match, so a second part of the same
        // name could never be reached.
        if (!names.insert(part.name).second)
            throw BakeError(part.place.Say() + ": two parts are named " + part.name + " (a mirrored copy counts)");
        if (part.name == "all" || part.name == "show" || part.name == "hide")
            throw BakeError(part.place.Say() + ": '" + part.name + "' is a word of poses and cannot name a part");
        for (const ModelBox& box : part.boxes) color(box.color, box.place);
        for (const ModelFace& face : part.faces)
            for (const auto& [key, name] : face.keys)
                if (name) color(*name, face.place);
    }
    for (const ModelPart& part : model.parts) {
        std::set<std::string> chain{part.name};
        // Walks from each part up to its root. Every step either adds a new name to `chain` or
        // throws, so the walk ends even when parents form a loop.
        for (const ModelPart* p = &part; !p->parent.empty();) {
            const ModelPart* parent = model.FindPart(p->parent);
            if (!parent) throw BakeError(p->place.Say() + ": the parent " + p->parent + " is not a part");
            if (!chain.insert(parent->name).second)
                throw BakeError(part.place.Say() + ": the part " + part.name + " is its own parent's parent");
            p = parent;
        }
    }
    for (const ModelPose& pose : model.poses) {
        for (const auto& [name, move] : pose.moves)
            if (name != "all" && !model.FindPart(name))
                throw BakeError(move.place.Say() + ": the pose " + pose.name + " moves " + name +
                                ", which is not a part");
        for (const auto* list : {&pose.show, &pose.hide})
            for (const std::string& name : *list)
                if (!model.FindPart(name))
                    throw BakeError(pose.place.Say() + ": the pose " + pose.name + " shows or hides " + name +
                                    ", which is not a part");
    }
    for (const ModelSkin& skin : model.skins)
        for (const auto& [name, c] : skin.colors) color(name, skin.place);
    if (model.parts.empty()) throw BakeError(model.file + ":1: the model has no parts");
    // Comes before the icon's test: without poses, and with no icon given, the icon's name is
    // empty and the message below would hide the real cause.
    if (model.poses.empty()) throw BakeError(model.file + ":1: the model has no poses");
    if (!model.FindPose(model.iconPose))
        throw BakeError(model.file + ":1: the icon's pose " + model.iconPose + " is not a pose");
}

}  // namespace

// Indexes start at 1 so that 0 can mean not found, which lets Check use the result as a yes or no.
int VoxelModelSource::ColorIndex(std::string_view name) const {
    for (size_t i = 0; i < palette.size(); ++i)
        if (palette[i].first == name) return static_cast<int>(i) + 1;
    return 0;
}

// The pointer leads into `parts` and is good only while that vector is not changed.
const ModelPart* VoxelModelSource::FindPart(std::string_view name) const {
    for (const ModelPart& part : parts)
        if (part.name == name) return &part;
    return nullptr;
}

const ModelPose* VoxelModelSource::FindPose(std::string_view name) const {
    for (const ModelPose& pose : poses)
        if (pose.name == name) return &pose;
    return nullptr;
}

// Gives one colour per palette entry in palette order, so the colour with index i is element i - 1
// under every skin. "default", or a name that no skin has, gives the plain palette.
std::vector<Color> VoxelModelSource::Colors(std::string_view skin) const {
    std::vector<Color> colors;
    const ModelSkin* chosen = nullptr;
    for (const ModelSkin& s : skins)
        if (s.name == skin) chosen = &s;
    for (const auto& [name, color] : palette) {
        // Without a chosen skin the iterator is empty and must not be compared; the `chosen &&` on
        // the next line sees to that.
        auto over = chosen ? chosen->colors.find(name) : std::map<std::string, Color>::const_iterator{};
        colors.push_back(chosen && over != chosen->colors.end() ? over->second : color);
    }
    return colors;
}

std::vector<std::string> VoxelModelSource::SkinNames() const {
    std::vector<std::string> names{"default"};
    for (const ModelSkin& skin : skins) names.push_back(skin.name);
    return names;
}

ModelFileReader ModelFilesUnder(const std::filesystem::path& root) {
    // Captures the folder by value, so the reader can outlive the path it was made from. A file
    // that can't be opened gives nothing, and Chain turns that into an error naming the file that
    // asked for it.
    return [root](const std::string& name) -> std::optional<std::string> {
        std::ifstream in(root / (name + ".yaml"), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

VoxelModelSource ParseVoxelModel(std::string_view text, const std::string& file, const ModelFileReader& read) {
    Merged merged;
    const std::vector<Layer> layers = Chain(text, file, read);
    for (const Layer& layer : layers) Apply(merged, layer);

    VoxelModelSource model;
    model.file = file;
    // A model built on a hero's is not that hero: the kind is the file's own.
    model.character = layers.back().character.value_or("");
    model.voxelSize = merged.voxelSize;
    model.palette = merged.palette;
    for (const RawPart& raw : merged.parts) {
        // Tested after merging, as a layer may change just the pivot of a base's part and give no
        // box. A misspelt part name in such a layer matches nothing in the base, is added as a new
        // part and is caught here.
        if (raw.part.boxes.empty())
            throw BakeError(raw.part.place.Say() + ": the part " + raw.part.name + " has no box");
        model.parts.push_back(raw.part);
        // Mirroring comes after all layers are applied, so a change to a base's part reaches its
        // copy as well. The copy goes right behind its original in the writing order.
        if (!raw.mirror) continue;
        std::optional<std::string> name = MirrorName(raw.part.name);
        if (!name)
            throw BakeError(raw.part.place.Say() +
                            ": a mirrored part needs 'left' or 'right' in its name, for its copy");
        model.parts.push_back(Mirrored(raw.part, *name));
    }
    model.poses = merged.poses;
    // Stand first: a view shows the first pose before it is told one.
    std::stable_partition(model.poses.begin(), model.poses.end(), [](const ModelPose& p) { return p.name == "stand"; });
    model.skins = merged.skins;
    // Must follow the reordering above: without an icon given, the first pose is taken, which is
    // "stand" when there is one.
    model.iconPose = merged.iconPose.value_or(model.poses.empty() ? "" : model.poses.front().name);
    Check(model);
    return model;
}

// Reads and parses the whole chain but doesn't merge or check it, so a model with an unknown
// colour name still gives its bases.
std::vector<std::string> ModelBases(std::string_view text, const std::string& file, const ModelFileReader& read) {
    std::vector<Layer> layers = Chain(text, file, read);
    std::vector<std::string> bases;
    // Each base is named by the `from` of the layer after it. For layers [body, figure, ninja], i
    // = 1 gives ninja's `from` and i = 0 gives figure's, so the nearest comes first. A lone file
    // starts at i = 0 and gives an empty list.
    for (size_t i = layers.size() - 1; i-- > 0;) bases.push_back(*layers[i + 1].from);
    return bases;
}

}  // namespace Bake
