#pragma once
// A voxel model as its source file describes it (docs/models.md): a palette of named colours, named parts made of
// coloured boxes (mirrored copies already made), small faces drawn on a part's sides, poses that move and turn parts
// by quarter turns about their pivots, and skins that swap colours. A model may start from a shared body
// (`from: models/bodies/figure`), whose palette, parts and poses it extends and overrides. Reading refuses anything it
// does not understand with the file and line.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/voxel/voxel_side.h"
#include "platform/core/math.h"

namespace Bake {

/// Where something was written, for errors: "models/ninja.yaml:12".
struct SourcePlace {
    std::string file;
    int line = 0;  ///< from 1
    std::string Say() const { return file + ":" + std::to_string(line); }
};

struct ModelBox {
    glm::ivec3 min{0};
    glm::ivec3 size{1};
    std::string color;  ///< a palette name
    SourcePlace place;
};

/// A small picture on one side of a part, one character a voxel; '.' and ' ' leave the voxel as it is.
struct ModelFace {
    VoxelSide side = VoxelSide::Front;
    std::vector<std::string> rows;                    ///< top row first, as seen from outside
    std::map<char, std::optional<std::string>> keys;  ///< a colour name, or none to carve the voxel away
    std::optional<glm::ivec2> at;                     ///< lower left, from the side's lower left as seen; else centred
    bool mirrored = false;                            ///< columns read right to left (a mirrored part's copy)
    SourcePlace place;
};

struct ModelPart {
    std::string name;
    std::vector<ModelBox> boxes;  ///< later boxes overwrite earlier ones
    std::vector<ModelFace> faces;
    /// The point that turns turn about, in voxel units (corners are whole numbers, centres end in .5), doubled.
    glm::ivec3 pivot2{0};
    std::string parent;   ///< a part whose pose moves this one too; empty for none
    bool hidden = false;  ///< shown only in the poses that show it
    SourcePlace place;
};

/// What a pose does to one part: first quarter turns about the part's pivot (as Euler angles: z, then x, then y),
/// then a move in voxels.
struct PartMove {
    glm::ivec3 turn{0};
    glm::ivec3 move{0};
    SourcePlace place;
};

struct ModelPose {
    std::string name;
    /// By part name; the name "all" moves the whole model after every part.
    std::map<std::string, PartMove> moves;
    std::vector<std::string> show, hide;
    SourcePlace place;
};

struct ModelSkin {
    std::string name;
    std::map<std::string, Color> colors;
    SourcePlace place;
};

struct VoxelModelSource {
    std::string file;
    /// Edge of one voxel in world units.
    float voxelSize = 0.1f;
    std::vector<std::pair<std::string, Color>> palette;  ///< colour index = position + 1
    std::vector<ModelPart> parts;
    std::vector<ModelPose> poses;  ///< "stand" first when there is one
    std::vector<ModelSkin> skins;  ///< the default skin is not listed
    std::string iconPose;          ///< the pose the icons show
    /// The hero kind whose skins these are ("Ninja"), or empty: a hero's skins are also baked under skins/KIND/.
    std::string character;

    /// The 1-based colour index of a palette name, or 0.
    int ColorIndex(std::string_view name) const;
    const ModelPart* FindPart(std::string_view name) const;
    const ModelPose* FindPose(std::string_view name) const;
    /// The palette's colours under a skin ("default" or a listed skin's name).
    std::vector<Color> Colors(std::string_view skin) const;
    /// "default", then the listed skins.
    std::vector<std::string> SkinNames() const;
};

/// Reads the text of another model file by its name without extension ("models/bodies/figure"), or none.
using ModelFileReader = std::function<std::optional<std::string>(const std::string& name)>;

/// Reads the model files under a source folder: "models/bodies/figure" is models/bodies/figure.yaml there.
ModelFileReader ModelFilesUnder(const std::filesystem::path& root);

/// Reads a model; `file` names it in errors ("models/ninja.yaml"). Throws BakeError with the file and line.
VoxelModelSource ParseVoxelModel(std::string_view text, const std::string& file, const ModelFileReader& read);

/// The names of the files a model reads besides itself (its chain of bodies), nearest first.
std::vector<std::string> ModelBases(std::string_view text, const std::string& file, const ModelFileReader& read);

}  // namespace Bake
