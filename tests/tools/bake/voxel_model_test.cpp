// The voxel model format: what a bad file is told, what mirroring, faces, turns, parents and bodies make of small
// models, and that a baked model loads back as the game reads it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "bake/bake.h"
#include "bake/bake_error.h"
#include "bake/kinds.h"
#include "bake/voxel_model_bake.h"
#include "bake/voxel_model_pose.h"
#include "bake/voxel_model_source.h"
#include "board/voxel/baked_mesh_file.h"
#include "board/voxel/voxel_burst_file.h"
#include "platform/render/image.h"
#include "platform/render/mesh.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace {

namespace fs = std::filesystem;
using Bake::ParseVoxelModel;
using Bake::PoseModel;

// Keyed as a from: line names a model, without the .yaml ending. The two loop entries name each
// other, so a model that starts from either never reaches a body of its own.
const std::map<std::string, std::string> kBodies = {
    {"models/bodies/stub",
     "palette: {red: \"#ff0000\", blue: \"#0000ff\"}\n"
     "parts:\n  core: {box: [0, 0, 0, 1, 1, 1, red]}\n"
     "poses:\n  stand: {}\n  lift: {core: {move: [0, 2, 0]}}\n"},
    {"models/bodies/loop_a", "from: models/bodies/loop_b\n"},
    {"models/bodies/loop_b", "from: models/bodies/loop_a\n"},
};

// A name that is not in the map gives nullopt rather than an empty text, which is how the parser
// can tell a missing model from a blank one.
Bake::ModelFileReader Bodies() {
    return [](const std::string& name) -> std::optional<std::string> {
        auto it = kBodies.find(name);
        return it == kBodies.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

// The fixed file name is what the expected messages below start with.
Bake::VoxelModelSource Parse(const std::string& text) { return ParseVoxelModel(text, "models/t.yaml", Bodies()); }

/// The filled voxels of a pose in the model's own coordinates, with their colour indices.
std::map<std::array<int, 3>, uint32_t> Voxels(const Bake::VoxelModelSource& model, const char* pose) {
    // The grid counts its cells from 0, so the origin is added back and coordinates may be
    // negative. Empty cells hold 0 and are left out; colours therefore count from 1, in palette
    // order.
    Bake::PosedModel posed = PoseModel(model, pose);
    std::map<std::array<int, 3>, uint32_t> out;
    for (int z = 0; z < posed.grid.sizeZ(); ++z)
        for (int y = 0; y < posed.grid.sizeY(); ++y)
            for (int x = 0; x < posed.grid.sizeX(); ++x)
                if (uint32_t v = posed.grid.Get(x, y, z))
                    out[{x + posed.origin.x, y + posed.origin.y, z + posed.origin.z}] = v;
    return out;
}

const char* kPalette = "palette: {red: \"#ff0000\", blue: \"#0000ff\", ink: \"#101010\"}\n";

TEST(VoxelModelFormat, ABadFileIsToldItsFileAndLine) {
    // Each text is paired with a piece of the message it must give. In the turn case the pivot at
    // x = 0.5 is the fault: a quarter turn takes the voxel's y span of 0 to 1 to an x span of -0.5
    // to 0.5, half a cell off the grid.
    const std::pair<std::string, std::string> cases[] = {
        {"palette: {red: \"#ff0000\"}\nparts:\n  a: {box: [0, 0, 0, 1, 1, 1, green]}\nposes: {stand: {}}\n",
         "models/t.yaml:3: the palette has no colour green"},
        {"palette: {red: \"#ff00\"}\n", "models/t.yaml:1: a colour is written as \"#rrggbb\""},
        {std::string(kPalette) + "parts:\n  a: {box: [0, 0, 0, 1, 0, 1, red]}\n", "models/t.yaml:3: a box's size must"},
        {std::string(kPalette) + "parts:\n  a:\n    box: [0, 0, 0, 1, 1, 1, red]\n    colour: red\n",
         "models/t.yaml:5: a part has no field colour"},
        {std::string(kPalette) +
             "parts:\n  a: {box: [0, 0, 0, 1, 1, 1, red]}\nposes:\n  stand: {b: {move: [0, 1, 0]}}\n",
         "models/t.yaml:5: the pose stand moves b, which is not a part"},
        {std::string(kPalette) + "parts:\n  a: {box: [0, 0, 0, 1.5, 1, 1, red]}\n",
         "models/t.yaml:3: a box's size is a whole"},
        {std::string(kPalette) + "parts:\n  arm: {box: [0, 0, 0, 1, 1, 1, red], mirror: x}\nposes: {stand: {}}\n",
         "models/t.yaml:3: a mirrored part needs 'left' or 'right'"},
        {std::string(kPalette) +
             "parts:\n  a:\n    box: [0, 0, 0, 2, 2, 1, red]\n    faces:\n      - {side: front, rows: [\"#x\"], keys: "
             "{\"#\": ink}}\n",
         "models/t.yaml:6: the face has no key for 'x'"},
        {std::string(kPalette) +
             "parts:\n  a:\n    box: [0, 0, 0, 2, 2, 1, red]\n    faces:\n      - {side: front, at: [1, 0], rows: "
             "[\"##\"], keys: {\"#\": ink}}\nposes: {stand: {}}\n",
         "models/t.yaml:6: the face's row 1, column 2 falls off the part a"},
        {std::string(kPalette) + "parts:\n  a: {box: [0, 0, 0, 1, 1, 1, red], pivot: [0.5, 0, 0]}\nposes:\n  stand: "
                                 "{a: {turn: [0, 0, 1]}}\n",
         "models/t.yaml:5: the turn of a does not carry voxels onto voxels"},
        {"from: models/bodies/none\n", "models/t.yaml:1: there is no model models/bodies/none.yaml"},
        {"from: models/bodies/loop_a\n",
         "models that take one another as a base: models/t.yaml -> models/bodies/loop_a.yaml -> "
         "models/bodies/loop_b.yaml -> models/bodies/loop_a.yaml"},
        {"palette: [\n", "models/t.yaml:2:"},
    };
    for (const auto& [text, says] : cases) {
        try {
            Bake::VoxelModelSource model = Parse(text);
            // Posing every pose as well lets a case be refused at either step, by the parser or by
            // PoseModel.
            for (const auto& pose : model.poses) PoseModel(model, pose.name);
            ADD_FAILURE() << "not refused:\n" << text;
        } catch (const Bake::BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << text << "\nsaid: " << error.what();
        }
    }
}

TEST(VoxelModelFormat, AMirroredPartIsCopiedAcrossXWithItsFace) {
    // The box covers x from 1 to 3, so its mirror image covers -3 to -1: voxel x lands on -1 - x,
    // which takes 1 to -2 and 2 to -3. The '.' in the row leaves that voxel the red of the box.
    auto model = Parse(std::string(kPalette) + R"(parts:
  left_eye:
    mirror: x
    box: [1, 0, 0, 2, 1, 1, red]
    faces:
      - {side: front, rows: ["#."], keys: {"#": ink}}
poses: {stand: {}}
)");
    ASSERT_NE(model.FindPart("right_eye"), nullptr);
    // Seen from the front the picture's left is +x: the left eye's ink is on its outer voxel (x = 2), and the
    // mirrored copy's on its outer voxel too (x = -3).
    const std::map<std::array<int, 3>, uint32_t> expected{
        {{1, 0, 0}, 1}, {{2, 0, 0}, 3}, {{-2, 0, 0}, 1}, {{-3, 0, 0}, 3}};
    EXPECT_EQ(Voxels(model, "stand"), expected);
}

TEST(VoxelModelFormat, PosesTurnAboutThePivotThenMoveAndCarryTheChildren) {
    // The arm is three voxels high with the hand on top at y = 3, which makes a wrong turn, or a
    // hand left behind, show in the coordinates. The hat is hidden until a pose shows it.
    auto model = Parse(std::string(kPalette) + R"(parts:
  arm: {box: [0, 0, 0, 1, 3, 1, red], pivot: [0, 0, 0]}
  hand: {box: [0, 3, 0, 1, 1, 1, blue], parent: arm}
  hat: {box: [5, 5, 5, 1, 1, 1, ink], hidden: true}
poses:
  stand: {}
  point: {arm: {turn: [0, 0, 1], move: [0, 1, 0]}, show: [hat]}
  down: {all: {turn: [0, 0, 2]}}
)");
    // Three voxels of arm and one of hand; the hidden hat is not counted.
    EXPECT_EQ(Voxels(model, "stand").size(), 4u);
    // A quarter turn about z carries +y to -x, as the engine's rotation [0, 0, 90] does; the hand goes with the arm.
    const std::map<std::array<int, 3>, uint32_t> pointed{
        {{-1, 1, 0}, 1}, {{-2, 1, 0}, 1}, {{-3, 1, 0}, 1}, {{-4, 1, 0}, 2}, {{5, 5, 5}, 3}};
    // The turn takes the arm's voxel (0, k, 0) to (-1 - k, 0, 0), and the move then lifts it to y
    // = 1. Moving first would instead leave the arm at x = -2 to -4 on y = 0.
    EXPECT_EQ(Voxels(model, "point"), pointed);
    const std::map<std::array<int, 3>, uint32_t> down{
        {{-1, -1, 0}, 1}, {{-1, -2, 0}, 1}, {{-1, -3, 0}, 1}, {{-1, -4, 0}, 2}};
    // A half turn takes voxel y to -1 - y, so the hand goes from 3 to -4. The entry for all
    // reaches the arm and its child once, not twice.
    EXPECT_EQ(Voxels(model, "down"), down);
}

TEST(VoxelModelFormat, AModelExtendsItsBody) {
    auto model = Parse(R"(from: models/bodies/stub
palette: {red: "#00ff00", ink: "#000000"}
parts:
  core: {faces: [{side: top, rows: ["#"], keys: {"#": ink}}]}
  extra: {box: [0, 1, 0, 1, 1, 1, blue]}
poses:
  lift: {extra: {move: [0, 2, 0]}}
skins:
  dark: {red: "#202020"}
)");
    // The body's colours keep their places; an override changes the colour, a new name comes after them.
    ASSERT_EQ(model.palette.size(), 3u);
    // Palette entries count from 0 here, while voxels count from 1: red is entry 0 and voxel value
    // 1.
    EXPECT_EQ(model.palette[0].first, "red");
    EXPECT_FLOAT_EQ(model.palette[0].second.g, 1);
    // The part given again keeps the body's box and takes the new face; the pose merges part by part.
    const std::map<std::array<int, 3>, uint32_t> lifted{{{0, 2, 0}, 3}, {{0, 3, 0}, 2}};
    // The body's lift takes the core from y = 0 to 2, and the lift given here adds only the extra
    // part, from 1 to 3. The core's single voxel reads 3, since the new top face paints it with
    // ink.
    EXPECT_EQ(Voxels(model, "lift"), lifted);
    EXPECT_EQ(model.SkinNames(), (std::vector<std::string>{"default", "dark"}));
    // The skin's #20 is 32 of 255. Blue is not named by the skin, so the next check finds it as
    // the palette has it.
    EXPECT_FLOAT_EQ(model.Colors("dark")[0].r, 32.0f / 255.0f);
    EXPECT_FLOAT_EQ(model.Colors("dark")[1].b, 1);
}

TEST(VoxelModelBake, TheBakedModelLoadsAsTheGameReadsIt) {
    fs::path top = DataFolder::MakeTemporary();
    fs::create_directories(top / "assets/models/bodies");
    // The body has to be on disk this time, because the bake reads the assets folder instead of
    // the map in memory.
    std::ofstream(top / "assets/models/bodies/stub.yaml") << kBodies.at("models/bodies/stub");
    // The box covers -1 to 1 in x and z and 0 to 2 in y; at 0.25 a voxel that gives the bounds
    // checked below. It replaces the body's box but keeps the body's poses, stand and lift.
    std::ofstream(top / "assets/models/cube.yaml") << "from: models/bodies/stub\nvoxel: 0.25\ncharacter: Amazon\n"
                                                      "parts:\n  core: {box: [-1, 0, -1, 2, 2, 2, red]}\n"
                                                      "skins: {navy: {red: \"#000080\"}}\n";
    // The output lies beside the assets, not under them, since RunBake refuses folders of which
    // one contains the other. It bakes one job at a time, with a limit of 30 seconds.
    Bake::Options options{top / "assets", top / "out", 1, std::chrono::seconds(30)};
    Bake::Report report = Bake::RunBake(options, Bake::AllKinds());
    ASSERT_TRUE(report.failures.empty()) << report.failures.front();
    // Just the cube is listed: a file under bodies serves as a base and is not baked as a model
    // itself.
    EXPECT_EQ(report.baked, (std::vector<std::string>{"models/cube.yaml"}));

    const fs::path out = top / "out/models/cube";
    auto bytes = Files::ReadBytes(out / "stand.mesh");
    ASSERT_TRUE(bytes);
    std::shared_ptr<Mesh> mesh = BakedMeshFile::Decode(*bytes, "stand.mesh");
    // A 2 x 2 x 2 cube of one colour merges into six quads, from the ground under its middle, 0.5 on a side.
    EXPECT_EQ(mesh->triangleCount(), 12u);
    EXPECT_EQ(mesh->bounds().min(), Vec3(-0.25f, 0, -0.25f));
    EXPECT_EQ(mesh->bounds().max(), Vec3(0.25f, 0.5f, 0.25f));
    // A file one byte short must be refused as a whole, not loaded with its end missing.
    bytes->pop_back();
    EXPECT_THROW(BakedMeshFile::Decode(*bytes, "stand.mesh"), std::runtime_error);

    auto burst = VoxelBurstFile::Decode(*Files::ReadText(out / "lift.burst"), "lift.burst");
    // The burst lists each of the cube's 2 x 2 x 2 voxels, with no merging as in the mesh.
    ASSERT_EQ(burst.size(), 8u);
    // Positions are voxel centres in the model's units. Lifted by 2, the first voxel is (-1, 2,
    // -1), its centre (-0.5, 2.5, -0.5), and times 0.25 that is (-0.125, 0.625, -0.125).
    EXPECT_EQ(burst.front(), (VoxelBurstVoxel{{-0.125f, 0.625f, -0.125f}, 1}));

    for (const char* skin : {"default.png", "navy.png"}) {
        Image palette = Image::Decode(*Files::ReadBytes(out / skin), skin);
        // Two colours wide, for the body's red and blue: the navy skin changes a colour and adds
        // none, so both pictures have the same layout and fit the same mesh.
        EXPECT_EQ(palette.width, 2 * Bake::kModelPaletteDensity) << skin;
        EXPECT_EQ(palette.height, 15 * Bake::kModelPaletteDensity) << skin;
        // A hero's palettes are where the roster looks for the skins of its kind, the same pictures.
        EXPECT_EQ(Files::ReadBytes(top / "out/skins/Amazon" / skin), Files::ReadBytes(out / skin)) << skin;
    }
    Image icon = Image::Decode(*Files::ReadBytes(out / "icon small.png"), "icon");
    EXPECT_EQ(icon.width, 64);
    EXPECT_GT(icon.at(32, 32).r, 200);  // the red cube in the middle
    EXPECT_LT(icon.at(32, 32).g, 40);
    EXPECT_EQ(icon.at(0, 0).a, 0);  // clear around it
    EXPECT_TRUE(fs::exists(out / "icon navy.png"));
    fs::remove_all(top);
}

TEST(VoxelModel, TheHeroKindIsTheFilesOwnAndMustBeAKind) {
    // Adds a hero built on the stub to the shared bodies, so that a model can be built on a model
    // that names a kind.
    const Bake::ModelFileReader read = [](const std::string& name) -> std::optional<std::string> {
        if (name == "models/hero") return "from: models/bodies/stub\ncharacter: Panda\n";
        auto body = kBodies.find(name);
        return body == kBodies.end() ? std::nullopt : std::optional<std::string>(body->second);
    };
    EXPECT_EQ(Bake::ParseVoxelModel(*read("models/hero"), "models/hero.yaml", read).character, "Panda");
    // A model built on a hero's (its cub, its chicken) has no skins of the hero's.
    EXPECT_EQ(Bake::ParseVoxelModel("from: models/hero\n", "models/cub.yaml", read).character, "");
    try {
        Bake::ParseVoxelModel("from: models/bodies/stub\ncharacter: Bear\n", "models/bear.yaml", read);
        FAIL();
    } catch (const Bake::BakeError& error) {
        EXPECT_NE(std::string(error.what()).find("models/bear.yaml:2:"), std::string::npos) << error.what();
    }
}

TEST(VoxelModelBake, ABurstFileRefusesABadLine) {
    // A position that is not a number is refused even after a good line.
    EXPECT_THROW(VoxelBurstFile::Decode("voxel burst 1\n0 0 0 1\n0 0 x 1\n", "b.burst"), std::runtime_error);
    try {
        VoxelBurstFile::Decode("voxel burst 1\n0 0 0 1\n0 0 0 0\n", "b.burst");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("b.burst:3:"), std::string::npos) << error.what();
    }
}

}  // namespace
