// The settings panel: its stored preferences, its pause of the game on real time, what it holds while open,
// its keys and its graphics button.

#include <gtest/gtest.h>

#include <string>

#include "foundation/clock/realtime_stepper.h"
#include "foundation/clock/time_scale.h"
#include "foundation/clock_kit.h"
#include "foundation/sound/audio_player.h"
#include "platform/input/input.h"
#include "platform/render/quality.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "run/hud/charge_bar.h"
#include "screens/settings/gfx_button.h"
#include "screens/settings/settings_panel.h"
#include "screens/settings/volume_slider.h"

namespace {

// Each test gets a fresh fixture, but the preferences and the time scale are static and outlive
// it, so the constructor and the destructor both reset them. A test that ends with the panel open
// would otherwise hand a time scale of 0 to the next one.
class SettingsPanelTest : public ClockWorld {
protected:
    SettingsPanelTest() {
        file = DataFolder::MakeTemporary() / "preferences.yaml";
        Preferences::Load(file);
        // Load comes first so that the clearing applies to this test's temporary file. The tests
        // can then rely on a missing key giving its default.
        Preferences::DeleteAll();
        TimeScale::SetBase(1);
        GameObject& holder = GameObject::Create("settings panel");
        realtime = &holder.AddComponent<Stepper>();
        // With automatic stepping off, the pause ease moves only when a test calls Step, so a test
        // can stop it at a chosen moment.
        realtime->autoStep = false;
        panel = &holder.AddComponent<SettingsPanel>();
        panel->realtimeStepper = realtime;
    }
    ~SettingsPanelTest() override {
        Preferences::DeleteAll();
        TimeScale::SetBase(1);
    }

    std::filesystem::path file;
    Stepper* realtime = nullptr;
    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, StoredValuesOutsideTheirTablesReadAsTheDefault) {
    struct Case {
        int stored;
        int gfx, volume;
    };
    // Graphics levels run from 0 to 2 with default 1, and volume settings from 0 to 4 with default
    // 4. A stored 3 tells the two apart: graphics falls back to 1 while volume keeps 3. For
    // volume, 4 is both the top entry and the default, so 5 is the first value that shows the
    // fallback.
    for (const Case& c :
         {Case{0, 0, 0}, Case{2, 2, 2}, Case{3, 1, 3}, Case{4, 1, 4}, Case{5, 1, 4}, Case{-1, 1, 4}, Case{99, 1, 4}}) {
        Preferences::SetInt("gfx_level", c.stored);
        Preferences::SetInt("master volume", c.stored);
        EXPECT_EQ(SettingsPanel::GetGFXLevel(), c.gfx) << "stored " << c.stored;
        EXPECT_EQ(VolumeSlider::GetVolumeSetting(), c.volume) << "stored " << c.stored;
    }
}

TEST_F(SettingsPanelTest, MissingPreferencesGiveTheDefaultsAndTheSectionsFolderIsStoredOnFirstRead) {
    EXPECT_EQ(SettingsPanel::GetGFXLevel(), 1);
    EXPECT_EQ(VolumeSlider::GetVolumeSetting(), 4);
    EXPECT_FALSE(SettingsPanel::GetMusicEnabled());
    EXPECT_FALSE(SettingsPanel::GetNotificationsEnabled());
    EXPECT_FALSE(SettingsPanel::GetUseEditorSections());
    EXPECT_FALSE(SettingsPanel::isDevMode());
    // This check has to come before GetEditorSectionsPath, because that getter writes the key when
    // it finds none.
    EXPECT_FALSE(Preferences::HasKey("editor_sections_path"));
    const std::string folder = DataFolder::Path().string() + "/sections/";
    EXPECT_EQ(SettingsPanel::GetEditorSectionsPath(), folder);
    EXPECT_EQ(Preferences::GetString("editor_sections_path"), folder);
    // Only 1 counts as on.
    Preferences::SetInt("music", 2);
    EXPECT_FALSE(SettingsPanel::GetMusicEnabled());
    // The two flags are read by different rules: a stored 2 leaves music off but turns editor
    // sections on.
    Preferences::SetInt("use_editor_sections", 2);
    EXPECT_TRUE(SettingsPanel::GetUseEditorSections());
}

TEST_F(SettingsPanelTest, SettingsWrittenByThePanelComeBackFromTheFile) {
    // Every value written here differs from its default (0 against 1 for graphics, 2 against 4 for
    // volume, on against off), so a lost write cannot pass by falling back.
    SettingsPanel::SetGFXLevel(0);
    panel->SetMusic(1);
    panel->SetUseEditorSections(1);
    SettingsPanel::SetEditorSectionsPath("/levels/mine/");
    VolumeSlider::SaveVolumeSetting(2);
    // Loading again replaces the values in memory with those on disk, so a setter that failed to
    // write the file would show up here.
    Preferences::Load(file);
    EXPECT_EQ(SettingsPanel::GetGFXLevel(), 0);
    EXPECT_TRUE(SettingsPanel::GetMusicEnabled());
    EXPECT_TRUE(SettingsPanel::GetUseEditorSections());
    EXPECT_EQ(SettingsPanel::GetEditorSectionsPath(), "/levels/mine/");
    EXPECT_EQ(VolumeSlider::GetVolumeSetting(), 2);
}

TEST_F(SettingsPanelTest, AGraphicsLevelOutsideTheTableIsStoredAndChangesNothingElse) {
    SettingsPanel::SetGFXLevel(2);
    EXPECT_EQ(Quality::Level(), 1);
    // Panel level 2 gave quality level 1. The stored 7 leaves that quality in place, although
    // GetGFXLevel now reads as its default 1, and only setting 1 explicitly brings the quality
    // down to 0.
    SettingsPanel::SetGFXLevel(7);
    EXPECT_EQ(Preferences::GetInt("gfx_level"), 7);
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(SettingsPanel::GetGFXLevel(), 1);
    SettingsPanel::SetGFXLevel(1);
    EXPECT_EQ(Quality::Level(), 0);
}

TEST_F(SettingsPanelTest, OpeningEasesTheGameToAStopOnRealTimeAndHoldsTheMusicAndTheChargeCells) {
    // Both hooks are called below, so the test has to stop here if either is unset.
    ASSERT_TRUE(AudioPlayer::musicHeld && ChargeBar::heldByPanel);
    EXPECT_FALSE(AudioPlayer::musicHeld());
    panel->Open();
    EXPECT_TRUE(panel->isOn());
    EXPECT_TRUE(AudioPlayer::musicHeld());
    EXPECT_TRUE(ChargeBar::heldByPanel());
    // The ease is still under way after 0.25 s and over by 0.25 + 0.3 = 0.55 s. The music and
    // charge cell holds do not wait for it: they switch on in Open and off in Close, before any
    // step.
    realtime->Step(0.25f);
    EXPECT_GT(TimeScale::base(), 0) << "slowing, not yet paused";
    EXPECT_LT(TimeScale::base(), 1);
    realtime->Step(0.3f);
    EXPECT_EQ(TimeScale::base(), 0);

    panel->Close();
    EXPECT_FALSE(AudioPlayer::musicHeld());
    EXPECT_FALSE(ChargeBar::heldByPanel());
    realtime->Step(0.6f);
    EXPECT_EQ(TimeScale::base(), 1);
}

TEST_F(SettingsPanelTest, OpeningDuringTheCloseEaseFinishesItFirst) {
    panel->Open();
    realtime->Step(0.6f);
    panel->Close();
    realtime->Step(0.1f);
    panel->Open();
    // The close ease jumped to its end (1); the new ease starts from there.
    realtime->Step(0.01f);
    EXPECT_GT(TimeScale::base(), 0.9f);
    // Ending at 0 also shows that the interrupted close ease no longer writes the time scale, as
    // it would pull it back towards 1.
    realtime->Step(0.6f);
    EXPECT_EQ(TimeScale::base(), 0);
}

TEST_F(SettingsPanelTest, TheBackKeyAndThePauseKeyCloseAnOpenPanel) {
    // Sends a full press: one frame with the key down and one with it up. The key event is queued
    // before BeginFrame so that the world frame after it sees the change. The release matters
    // because the pause key is pressed twice in this test, and the second press must count as a
    // new one.
    auto press = [this](Key key) {
        for (bool down : {true, false}) {
            Input::QueueKey(key, down);
            Input::BeginFrame();
            world.Frame(1 / 60.0f);
        }
    };
    for (Key key : {Key::Escape, Key::P}) {
        panel->Open();
        press(key);
        EXPECT_FALSE(panel->isOn()) << KeyName(key);
    }
    // The loop left the panel closed, so the same key now takes the other path.
    press(Key::P);
    EXPECT_TRUE(panel->isOn()) << "the pause key opens it";
}

TEST_F(SettingsPanelTest, TheGraphicsButtonGoesBackAndForthBetweenTheEnds) {
    GameObject& holder = GameObject::Create("graphics");
    GfxButton& button = holder.AddComponent<GfxButton>();
    button.icons.resize(3);
    // Without a card panel to ask on, the highest level is taken at once.
    std::vector<int> levels;
    // With nothing stored, the level starts at its default 1 and the first press goes down: 1 to
    // 0, then up through 1 to 2, then down again through 1 to 0, and so on. The direction is kept
    // between presses, since level 1 is followed by 2 at one time and by 0 at another.
    for (int i = 0; i < 7; ++i) {
        button.Next();
        levels.push_back(SettingsPanel::GetGFXLevel());
    }
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 1, 0, 1, 2}));

    // Without the back and forth, the level only climbs and wraps from the top: from 1 to 2, then
    // 0, 1 and 2.
    button.pingPong = false;
    SettingsPanel::SetGFXLevel(1);
    levels.clear();
    for (int i = 0; i < 4; ++i) {
        button.Next();
        levels.push_back(SettingsPanel::GetGFXLevel());
    }
    EXPECT_EQ(levels, (std::vector<int>{2, 0, 1, 2}));
}

}  // namespace
