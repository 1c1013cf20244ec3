/*
 * Checks a settings store that layers an override file over a defaults file and reads values back
 * by dotted path. Before each test the fixture writes fresh defaults into a temporary folder; the
 * test then writes an override where it needs one, calls Settings::Load and queries the result.
 * The loaded values are static state, so the fixture clears them after each test.
 */
#include "platform/storage/settings.h"

#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the folder must come before the two paths built
    // from it.
    fs::path folder = DataFolder::MakeTemporary();
    fs::path defaults = folder / "defaults.yaml";
    fs::path override = folder / "settings.yaml";

    void SetUp() override {
        ASSERT_TRUE(Files::WriteAtomic(defaults,
                                       "ads:\n"
                                       "  appKey: none\n"
                                       "  timeout: 5\n"
                                       "analytics: {host: 127.0.0.1, port: 8080, enabled: false}\n"
                                       "volume: 0.75\n"
                                       "empty:\n"));
    }
    void TearDown() override { Settings::Clear(); }
};

TEST_F(SettingsTest, OverrideReplacesKeyByKey) {
    ASSERT_TRUE(Files::WriteAtomic(override, "ads: {timeout: 9}\nanalytics:\n  enabled: yes\nextra: here\n"));
    Settings::Load(defaults, override);
    EXPECT_EQ(Settings::GetString("ads.appKey"), "none");
    EXPECT_EQ(Settings::GetInt("ads.timeout"), 9);
    EXPECT_EQ(Settings::GetString("analytics.host"), "127.0.0.1");
    EXPECT_EQ(Settings::GetInt("analytics.port"), 8080);
    EXPECT_TRUE(Settings::GetBool("analytics.enabled"));
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Settings::GetString("extra"), "here");
    // A key without a value still exists and reads as an empty string; the fallback is for absent
    // keys.
    EXPECT_TRUE(Settings::Has("empty"));
    EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
    EXPECT_EQ(Settings::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(Settings::GetInt("missing", 3), 3);
}

TEST_F(SettingsTest, MissingOverrideKeepsTheDefaults) {
    LogCapture log;
    Settings::Load(defaults, folder / "absent.yaml");
    EXPECT_EQ(Settings::GetInt("ads.timeout"), 5);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SettingsTest, BadOverrideIsLoggedWithItsLineAndIgnored) {
    // In turn: an unclosed list, a list as a value, a list at the root, and an alias inside its
    // own anchor. Where a good timeout of 9 comes first, reading 5 shows that the override is
    // dropped whole.
    for (const char* text : {"ads: {timeout: 9}\nbroken: [1, 2\n", "ads: {timeout: 9}\nlist: [1, 2]\n", "- a\n- b\n",
                             "ads: {timeout: 9}\nloop: &loop {again: *loop}\n"}) {
        ASSERT_TRUE(Files::WriteAtomic(override, text));
        LogCapture log;
        Settings::Load(defaults, override);
        EXPECT_EQ(Settings::GetInt("ads.timeout"), 5) << text;
        EXPECT_TRUE(log.Has(LogKind::Error, {override.string() + ":"})) << text;
    }
    ASSERT_TRUE(Files::WriteAtomic(override, "ads: {timeout: 9}\nlist: [1, 2]\n"));
    LogCapture log;
    Settings::Load(defaults, override);
    EXPECT_TRUE(log.Has(LogKind::Error, {override.string() + ":2", "list"}));
}

TEST_F(SettingsTest, BadDefaultsThrowWithFileAndLine) {
    ASSERT_TRUE(Files::WriteAtomic(defaults, "a: 1\nb: {c: 2\n"));
    try {
        Settings::Load(defaults, override);
        FAIL() << "bad defaults were accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(defaults.string() + ":"), std::string::npos) << e.what();
    }
    // A missing defaults file throws, while a missing override is passed over silently.
    EXPECT_THROW(Settings::Load(folder / "absent.yaml", override), std::runtime_error);
}

TEST_F(SettingsTest, ValueOfTheWrongFormGivesTheFallbackAndSaysWhere) {
    ASSERT_TRUE(Files::WriteAtomic(override, "ads:\n  timeout: soon\n"));
    Settings::Load(defaults, override);
    // Capturing starts after Load, so the count below covers the getters alone.
    LogCapture log;
    EXPECT_EQ(Settings::GetInt("ads.timeout", 7), 7);
    EXPECT_TRUE(log.Has(LogKind::Error, {override.string() + ":2", "ads.timeout", "soon"}));
    EXPECT_EQ(Settings::GetInt("volume", 1), 1);  // 0.75 is no whole number
    EXPECT_FALSE(Settings::GetBool("ads.appKey", false));
    // One error for each bad read: "soon" and 0.75 as whole numbers, "none" as a bool.
    EXPECT_EQ(log.Count(LogKind::Error), 3);
    Settings::Set("ads.timeout", "12");
    EXPECT_EQ(Settings::GetInt("ads.timeout"), 12);
}

}  // namespace
