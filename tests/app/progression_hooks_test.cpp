/*
 * Checks that the hook which ProgressionHooks installs in the level generator follows the saved
 * game, with a sample folder as the data folder.
 */
#include "app/progression_hooks.h"

#include <gtest/gtest.h>

#include "board/level/level_generator.h"
#include "platform/storage/data_folder.h"
#include "progression/save/sample_saves.h"
#include "progression/save/storage.h"

namespace {

TEST(ProgressionHooks, ChestSectionsWaitUntilACharacterHasLevelledUp) {
    SampleSaves::Folder folder{"progression-hooks"};
    DataFolder::Set(folder.path);
    // Dropped after the folder is set, so that the next instance() call starts from the sample
    // folder and not from a save already in memory.
    Storage::DropInstance();
    ProgressionHooks::Install();
    ASSERT_TRUE(LevelGenerator::anyCharacterLevelledUp);

    Save& save = Storage::instance().save();
    save.AddCharacter(Character::Ninja);
    EXPECT_FALSE(LevelGenerator::anyCharacterLevelledUp()) << "a fresh hero at level 1 keeps chests out";
    save.GetCharacter(Character::Ninja)->AddXp(300);
    ASSERT_GT(save.GetCharacter(Character::Ninja)->GetLevel(), 1);
    EXPECT_TRUE(LevelGenerator::anyCharacterLevelledUp()) << "the generator reads the saved game as it is now";

    // The hook outlives the test, so it is taken out before another test can call it.
    LevelGenerator::anyCharacterLevelledUp = nullptr;
    Storage::DropInstance();
}

}  // namespace
