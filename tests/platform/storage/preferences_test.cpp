/*
 * Checks the typed key-value store and its YAML file. The store is shared by the whole process, so
 * the fixture loads it from a path in a new temporary folder and empties it after each test. Round
 * trips go Save, DeleteAll, Load, so the values read back can come from the file alone.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    fs::path folder = DataFolder::MakeTemporary();
    // Declared after folder because members are initialised in that order.
    fs::path path = folder / "preferences.yaml";

    void SetUp() override { Preferences::Load(path); }
    void TearDown() override { Preferences::DeleteAll(); }
};

TEST_F(PreferencesTest, ValuesAndTheirTypesSurviveSaveAndLoad) {
    // Unquoted, 123, true, ~ and a: b would be read as a number, a boolean, null and a map, so
    // these check that texts are written in a way that keeps them texts.
    const std::vector<std::string> texts = {"en", "", "123", "true", "~", "a: b", "\"quoted\"\n\tline", "\xe4\xb8\xad"};
    // The smallest int, built by subtraction because 2147483648 does not fit an int.
    Preferences::SetInt("LaunchTime", -2147483647 - 1);
    Preferences::SetInt("gfx_level", 2);
    Preferences::SetFloat("master volume", 0.1f);
    Preferences::SetFloat("tiny", 1e-30f);
    for (size_t i = 0; i < texts.size(); ++i) Preferences::SetString("text " + std::to_string(i), texts[i]);
    ASSERT_TRUE(Preferences::Save());

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("gfx_level"));
    Preferences::Load(path);
    EXPECT_EQ(Preferences::GetInt("LaunchTime"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetInt("gfx_level"), 2);
    EXPECT_EQ(Preferences::GetFloat("master volume"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("tiny"), 1e-30f);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(Preferences::GetString("text " + std::to_string(i)), texts[i]);

    // A key keeps its type: read as another type it gives the fallback.
    EXPECT_EQ(Preferences::GetFloat("gfx_level", -1), -1);
    EXPECT_EQ(Preferences::GetInt("master volume", -1), -1);
    EXPECT_EQ(Preferences::GetString("text 2", "fallback"), "123");
    EXPECT_EQ(Preferences::GetInt("text 2", -1), -1);
}

TEST_F(PreferencesTest, KeysCanBeReplacedAndDeleted) {
    Preferences::SetInt("music", 1);
    // A key has one value at a time: the float replaces the integer, so reading music as an
    // integer gives the fallback 7.
    Preferences::SetFloat("music", 0.5f);
    EXPECT_EQ(Preferences::GetInt("music", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("music"), 0.5f);
    Preferences::SetString("language", "fr");
    Preferences::DeleteKey("music");
    EXPECT_FALSE(Preferences::HasKey("music"));
    EXPECT_TRUE(Preferences::HasKey("language"));
    ASSERT_TRUE(Preferences::Save());
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("language"));
    Preferences::Load(path);
    EXPECT_FALSE(Preferences::HasKey("music"));
    EXPECT_EQ(Preferences::GetString("language"), "fr");
}

TEST_F(PreferencesTest, CorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    const fs::path aside = folder / "preferences.yaml.bad";
    // In turn: an unclosed map, a word for an integer, a list for a section, an unknown section, a
    // list as the whole file and a map for a float.
    for (const char* text : {"ints: {a: 1\n", "ints: {a: abc}\n", "ints: [1, 2]\n", "colours: {a: 1}\n", "- 1\n",
                             "floats: {a: {b: 1}}\n"}) {
        ASSERT_TRUE(Files::WriteAtomic(path, text));
        LogCapture log;
        Preferences::Load(path);
        EXPECT_FALSE(Preferences::HasKey("a")) << text;
        EXPECT_FALSE(Files::Exists(path)) << text;
        EXPECT_EQ(Files::ReadText(aside), text) << "the older copy is replaced";
        EXPECT_TRUE(log.Has(LogKind::Warning, {path.string()})) << text;
        EXPECT_EQ(log.Count(LogKind::Error), 0) << text;
    }
    // Play goes on with a fresh store that saves as usual.
    Preferences::SetInt("a", 4);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Load(path);
    EXPECT_EQ(Preferences::GetInt("a"), 4);
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsSetAsideToo) {
    // The Save at the end can succeed only if Load has moved this folder away, as a file cannot be
    // renamed over a folder.
    ASSERT_TRUE(Files::CreateFolders(path));
    LogCapture log;
    Preferences::Load(path);
    EXPECT_TRUE(log.Has(LogKind::Warning, {path.string(), "Is a directory"}));
    EXPECT_EQ(log.Count(LogKind::Error), 0);
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(Preferences::Save());
}

}  // namespace
