#pragma once
// The settings and pause panel, the one pop-up that every scene has: opening it eases the time scale to 0 on real
// time and holds the music and the charge cells; closing it eases the game back. It keeps the stored preferences
// (graphics level, music, notifications, language, the developer folder of level sections), handles the back key
// and the pause key for the whole game, and pauses a run when the application loses focus. A global manager on the
// singletons object.
//
// The static getters read the preferences store alone, so that the run can ask them from below this floor.

#include <functional>
#include <string>
#include <vector>

#include "foundation/core/index.h"
#include "foundation/core/singleton.h"
#include "foundation/tween/tween.h"
#include "platform/core/event.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "screens/localisation/device_language.h"

class Animator;
class CanvasGroup;
class RectTransform;
class Stepper;
class Toggle;
class Toggler;

class SettingsPanel : public Singleton<SettingsPanel> {
public:
    static void Describe(Type<SettingsPanel>& type);

    /// Values of the preferences when they are missing or outside their tables.
    static constexpr int DEFAULT_GFX_LEVEL = 1;
    static constexpr int GFX_LEVELS = 3;
    /// Seconds of a hold (three fingers or the pause key) that flips the developer switch.
    static constexpr float DEV_MODE_HOLD = 2;
    /// Real-time seconds of the window in which ten music changes open the advert test suite.
    static constexpr float AD_TEST_WINDOW = 5;
    static constexpr int AD_TEST_COUNT = 10;

    // Scene data.
    /// The key that opens and closes the panel, by name.
    std::string toggleKey = "P";
    /// The on/off switch of the panel; every change opens or closes it.
    Ref<Toggle> toggle;
    /// A clock on real time for the time-scale ease; the game's real-time clock when empty.
    Ref<Stepper> realtimeStepper;
    float timeScaleDuration = 0.5f;
    Ref<Toggle> musicToggle, notificationsToggle, useEditorSectionsToggle;
    /// Shown only while the player owns a character.
    std::vector<Ref<GameObject>> characterDependentUi;
    /// Rectangles that move on wide screens.
    Ref<RectTransform> menuButton, outline;
    /// The consent button; shown only where consent rules apply.
    Ref<GameObject> privacyButton;
    /// The panel's group: it takes pointers only while the panel is open.
    Ref<CanvasGroup> group;
    /// The leaderboard screen that ShowLeaderboards opens.
    Ref<GameObject> leaderboards;
    /// The publisher's home page.
    std::string homePage = "http://127.0.0.1/";

    // Open state.
    /// The animator's "on".
    bool isOn() const;
    /// The developer mode: always off, so the run keeps its developer panel hidden.
    static bool isDevMode() { return false; }
    void TogglePanel(bool on);
    /// Sets the panel's switch, which opens or closes it.
    void SetOpen(bool on);
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }
    void Flip() { SetOpen(!isOn()); }

    // Graphics.
    /// The stored level; the default for a missing one or one outside the table.
    static int GetGFXLevel() {
        const int level = Preferences::GetInt("gfx_level", DEFAULT_GFX_LEVEL);
        return level >= 0 && level < GFX_LEVELS ? level : DEFAULT_GFX_LEVEL;
    }
    /// Stores the level and applies its quality and resolution; a level outside the table is stored alone.
    static void SetGFXLevel(int level);
    void ApplyGFXLevel(int level) { SetGFXLevel(level); }
    static void SetScreenResolution(bool half);
    static void SetScreenResolution() { SetScreenResolution(GetGFXLevel() == 0); }
    /// The display's size with the longer side as width; (0, 0) until first measured.
    static inline Index2 systemResolution{0, 0};

    // Music and notifications.
    static bool GetMusicEnabled() { return Preferences::GetInt("music", -1) == 1; }
    /// 1 on, 0 off, -1 the music switch's state.
    void SetMusic(int on);
    void SetMusicOn(bool on) { SetMusic(on ? 1 : 0); }
    static bool GetNotificationsEnabled() { return Preferences::GetInt("notifications", -1) == 1; }
    void SetNotifications(int on);
    void SetNotificationsOn(bool on) { SetNotifications(on ? 1 : 0); }

    // Language.
    static DeviceLanguage GetLanguage();
    void SetLanguage(DeviceLanguage language);
    void NextLanguage();

    // The developer folder of level sections.
    static bool GetUseEditorSections() { return Preferences::GetInt("use_editor_sections", 0) > 0; }
    void SetUseEditorSections(int value);
    void SetUseEditorSectionsOn(bool on) { SetUseEditorSections(on ? 1 : 0); }
    static std::string GetEditorSectionsPath() {
        if (!Preferences::HasKey("editor_sections_path")) {
            Preferences::SetString("editor_sections_path", DataFolder::Path().string() + "/sections/");
            Preferences::Save();
        }
        return Preferences::GetString("editor_sections_path");
    }
    static void SetEditorSectionsPath(const std::string& path) {
        Preferences::SetString("editor_sections_path", path);
        Preferences::Save();
    }

    // Buttons.
    /// Signs in to the games service; an already signed-in player returns at once, without the completion.
    static void TryConnectingGameServices(std::function<void(bool)> completion = {});
    void ShowLeaderboards();
    void HideLeaderboards();
    void ShowTarnwickGames();
    void showGdprPopup();
    void OnSaveRestoreComplete();
    void Quit();
    void LoadScene(int buildIndex);
    void ReloadScene();
    void Reset();

    void OnHasCharacterCheck(bool has);
    /// Losing focus during a run opens the panel, so the run waits behind it.
    void OnAppFocusChange(bool focused);

    static inline Event<bool> onMusicSet, onDevModeSet, onBloodSet;
    /// The services that stand on the floors beside this one, set by the game at start-up; each may be empty.
    static inline std::function<void()> showAdTestSuite;
    static inline std::function<bool()> consentApplies;
    static inline std::function<void(std::function<void(bool)>)> showConsentPopup;

    int adTestCount = 0;
    float devModeTime = 0;

    void Created() override;
    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    void BackKey();
    void OnToggle(bool on) { TogglePanel(on); }

    Ref<Animator> animator_;
    bool on_ = false;
    LumoTween::TweenPtr tween_;
    std::shared_ptr<Toggler> devModeToggle_;
    LumoTween::TweenPtr adTestTimer_;
};
