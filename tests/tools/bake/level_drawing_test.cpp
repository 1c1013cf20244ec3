/*
 * Checks the way from a drawn YAML level to the level the game loads. Most tests parse small
 * drawings in memory and look at the cells, defaults and refusals that come out. The last one
 * parses a real drawing, writes it with LevelFile and loads it again with LevelV2, so it also
 * covers the agreement between writer and reader.
 */
#include "bake/level_drawing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "bake/bake_error.h"
#include "board/level/level_file.h"
#include "platform/storage/files.h"

namespace {

namespace fs = std::filesystem;

// Gives -1 for an empty cell, so a test can compare any place without first checking the pointer.
int TypeAt(const BoardSectionV2& section, int x, int y) {
    const auto& cell = section(x, y);
    return cell ? static_cast<int>(cell->type) : -1;
}

// The last line of a drawing is row 0, so in the mixed section R<F is y = 0 and C+$ is y = 1. Some
// characters come from the legend (C, R, F) and the others have a standard meaning that needs no
// entry.
TEST(LevelDrawing, RowsReadUpThePageWithStandardAndLegendCharacters) {
    auto level = Bake::ParseLevelDrawing(
        "length: 30\n"
        "environment: 3\n"
        "legend:\n"
        "  C: {type: Coin, chance: 0.25}\n"
        "  R: {type: RhythmTrap, beats: \"x..x..x.\"}\n"
        "  F: {type: Slope, direction: Forward}\n"
        "start: |\n"
        "  ...\n"
        "  .c.\n"
        "sections:\n"
        "  - name: mixed\n"
        "    weight: 2.5\n"
        "    shift: false\n"
        "    rows: |\n"
        "      C+$\n"
        "      R<F\n"
        "  - name: plain\n"
        "    rows: |\n"
        "      e.h\n"
        "      ..w\n",
        "desert");
    EXPECT_EQ(level->name, "desert");
    EXPECT_EQ(level->length, 30);
    EXPECT_EQ(level->environmentType, 3);
    EXPECT_EQ(level->startSection->name, "start");
    EXPECT_EQ(TypeAt(*level->startSection, 1, 0), static_cast<int>(Cell::Type::Coin)) << "the last line is row 0";
    EXPECT_EQ(TypeAt(*level->startSection, 1, 1), -1);
    ASSERT_EQ(level->sections.size(), 2u);

    const BoardSectionV2& mixed = *level->sections[0];
    EXPECT_EQ(mixed.weighting(), 2.5f);
    EXPECT_FALSE(mixed.canShiftX);
    // The size is columns first, then rows: three characters wide and two lines high.
    EXPECT_EQ(mixed.size(), Index2(3, 2));
    EXPECT_EQ(mixed(0, 1)->probability, 0.25f);
    EXPECT_EQ(mixed(1, 1)->className(), "Cell") << "Heal has no preset";
    EXPECT_EQ(mixed(1, 1)->type, Cell::Type::Heal);
    EXPECT_EQ(mixed(2, 1)->className(), "ChestCell");
    auto* rhythm = dynamic_cast<const RhythmTrapCell*>(mixed(0, 0).get());
    ASSERT_TRUE(rhythm);
    // Each x in the beats is a step that is on and each dot one that is off, so x..x..x. sets
    // steps 0, 3 and 6.
    EXPECT_EQ(rhythm->onBeats, (std::vector<bool>{true, false, false, true, false, false, true, false}));
    auto* left = dynamic_cast<const SlopeCell*>(mixed(1, 0).get());
    auto* forward = dynamic_cast<const SlopeCell*>(mixed(2, 0).get());
    // Both casts must have succeeded before the directions are read. The left slope comes from the
    // standard < and the forward one from the legend's F.
    ASSERT_TRUE(left && forward);
    EXPECT_EQ(left->direction, SlopeCell::Direction::Left);
    EXPECT_EQ(forward->direction, SlopeCell::Direction::Forward);

    const BoardSectionV2& plain = *level->sections[1];
    // This section gives neither a weight nor a shift, so these are the defaults: weight 1 and
    // shifting allowed.
    EXPECT_EQ(plain.weighting(), 1);
    EXPECT_TRUE(plain.canShiftX);
    EXPECT_EQ(plain(0, 1)->className(), "EnemyCell");
    EXPECT_EQ(plain(2, 1)->className(), "HoleCell");
    EXPECT_EQ(plain(2, 0)->className(), "HexerCell");
}

TEST(LevelDrawing, MistakesAreRefusedWithWhereTheyAre) {
    // A complete drawing in itself, so each case that adds to it fails for the one mistake it
    // adds. It must end with a line break, as the additions begin at the left margin.
    const std::string head = "length: 30\nenvironment: 0\nstart: |\n  ...\n  ...\n";
    const std::pair<std::string, std::string> cases[] = {
        {"length: 30\nenvironment: 0\nstart: |\n  ...\n", "it has 1 rows; a section has an even number"},
        {head + "sections:\n  - name: odd\n    rows: |\n      ...\n      ...\n      ...\n", "\"odd\""},
        {head + "sections:\n  - name: ragged\n    rows: |\n      ...\n      ..\n", "row \"..\" is 2 cells wide, not 3"},
        {head + "sections:\n  - name: strange\n    rows: |\n      .Q.\n      ...\n", "'Q' in row \".Q.\""},
        {head + "sections:\n  - name: heavy\n    weight: -1\n    rows: |\n      ...\n      ...\n", "weight"},
        {"length: 0\nenvironment: 0\nstart: |\n  ...\n  ...\n", "at least 1 row"},
        {"length: 9\nenvironment: 0\n", "gives its length, environment and start"},
        {head + "legend:\n  R: {type: RhythmTrap, beats: \"x.x\"}\n", "8 steps"},
        {head + "legend:\n  Z: {type: Zombie}\n", "\"Zombie\" is not a cell type"},
        {head + "colour: red\n", "\"colour\" is not a part"},
    };
    for (const auto& [yaml, reason] : cases) {
        SCOPED_TRACE(yaml);
        try {
            Bake::ParseLevelDrawing(yaml, "bad");
            ADD_FAILURE() << "accepted";
        } catch (const Bake::BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

TEST(LevelDrawing, OnlyDrawingsInTheLevelsFolderAreTaken) {
    // The name is what stands between the folder and .level.yaml. An empty result means the path
    // is not a level drawing: it lies deeper, has no name, is in another folder or lacks the full
    // ending.
    EXPECT_EQ(Bake::LevelDrawingName("levels/01_forest.level.yaml"), "01_forest");
    EXPECT_EQ(Bake::LevelDrawingName("levels/deep/a.level.yaml"), "");
    EXPECT_EQ(Bake::LevelDrawingName("levels/.level.yaml"), "");
    EXPECT_EQ(Bake::LevelDrawingName("scenes/a.level.yaml"), "");
    EXPECT_EQ(Bake::LevelDrawingName("levels/a.yaml"), "");
}

TEST(LevelDrawing, TheForestDrawingBakesIntoALevelTheGameReads) {
    const fs::path source = fs::path(QM_SOURCE_ASSETS) / "levels" / "01_forest.level.yaml";
    auto drawing = Files::ReadText(source);
    ASSERT_TRUE(drawing);
    auto drawn = Bake::ParseLevelDrawing(*drawing, "01_forest");
    const fs::path folder = fs::temp_directory_path() / "quillmoor-forest-level";
    // The folder has a fixed name, so files left by a run that broke off must go before this one
    // writes.
    fs::remove_all(folder);
    ASSERT_TRUE(Files::CreateFolders(folder));
    ASSERT_TRUE(Files::WriteAtomic(folder / "01_forest.txt", LevelFile::Write(*drawn)));
    auto level = LevelV2::Load(folder / "01_forest.txt", 5);
    // Removed before the level is checked, because a failed assertion returns at once and would
    // leave the folder behind.
    fs::remove_all(folder);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name, "01_forest");
    EXPECT_EQ(level->length, 90);
    EXPECT_EQ(level->environmentType, 0);
    // The loop below reads row 4 of three columns, so the size has to be asserted and not merely
    // expected.
    ASSERT_EQ(level->startSection->size(), Index2(3, 6));
    for (int x = 0; x < 3; ++x) {
        const auto& gate = (*level->startSection)(x, 4);
        ASSERT_TRUE(gate) << "the gate closes the board four rows in, column " << x;
        EXPECT_EQ(gate->type, Cell::Type::EmptyTarget);
    }
    EXPECT_GE(level->sections.size(), 13u) << "a chest section and at least twelve others";
    int chestSections = 0, pickupSections = 0;
    for (const auto& section : level->sections) {
        SCOPED_TRACE(section->name);
        EXPECT_EQ(section->size().x, 3);
        EXPECT_EQ(section->size().y % 2, 0);
        // HasCellType adds 0 or 1, so these count sections, not cells: a section with two pickups
        // adds one.
        chestSections += section->HasCellType(Cell::Type::Chest);
        pickupSections += section->HasCellType(Cell::Type::Pickup);
    }
    EXPECT_EQ(chestSections, 1);
    EXPECT_GE(pickupSections, 2) << "potions and charms turn up in the forest";
}

}  // namespace
