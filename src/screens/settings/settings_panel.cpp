/*
 * Puts every setting through the same path: a setter resolves the value, stores it and applies it,
 * and Started replays the stored values through these setters. Opening and closing run from
 * SetOpen through the panel's switch to TogglePanel, which stops the game clock, eases the time
 * scale and updates the animator and pointer group. Frame polls the keys and feeds the same calls.
 * Lower layers learn the panel's state through function hooks that Created sets and Destroyed
 * clears, so those two must stay in step. Time-based work here uses real time, because the game's
 * own time stands still behind the open panel.
 */
#include "screens/settings/settings_panel.h"

#include <cstdlib>

#include "foundation/clock/realtime_stepper.h"
#include "foundation/clock/stepper.h"
#include "foundation/clock/time_manager.h"
#include "foundation/clock/time_scale.h"
#include "foundation/core/app.h"
#include "foundation/core/base_scene.h"
#include "foundation/core/toggler.h"
#include "foundation/sound/audio_player.h"
#include "foundation/sound/simple_music_stepper.h"
#include "foundation/tween/delay.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/value_updater.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/host/games_service.h"
#include "platform/host/screen.h"
#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/render/quality.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "progression/challenges/challenge.h"
#include "progression/save/save.h"
#include "progression/save/storage.h"
#include "run/hud/charge_bar.h"
#include "run/view/death_blood.h"
#include "screens/cards/notification_panel.h"
#include "screens/localisation/i18n.h"
#include "screens/localisation/localization_csv_parser.h"
#include "screens/widgets/link.h"
#include "services/os_notification_manager.h"

namespace {

/// Quality level and half resolution of each graphics level.
struct GfxLevel {
    int quality;
    bool half;
};
// Level 0 is quality 0 at half resolution, level 1 the same quality at full resolution, level 2
// quality 1 at full resolution. A new level needs a row here and a larger GFX_LEVELS.
constexpr GfxLevel kGfxLevels[SettingsPanel::GFX_LEVELS] = {{0, true}, {0, false}, {1, false}};

// Handed out as a plain function for the music and charge hooks. It looks the panel up on each
// call and answers false when there is none, so no caller holds a pointer to it.
bool PanelOpen() {
    const SettingsPanel* panel = SettingsPanel::instance();
    return panel && panel->isOn();
}

// Null when no object carries the tag or the object has no stepper; SetMusic then stores the
// setting without playing or stopping anything.
SimpleMusicStepper* Music() {
    GameObject* music = World::Current().FindWithTag("music");
    return music ? music->GetComponent<SimpleMusicStepper>() : nullptr;
}

}  // namespace

// The static getters are wrapped in lambdas because a property is read from a panel. For the same
// reason the "SetGFXLevel" action points at the member ApplyGFXLevel, which forwards to the static
// setter.
void SettingsPanel::Describe(Type<SettingsPanel>& type) {
    type.Base<Singleton<SettingsPanel>>()
        .Field("toggleKey", &SettingsPanel::toggleKey)
        .Field("toggle", &SettingsPanel::toggle)
        .Field("realtimeStepper", &SettingsPanel::realtimeStepper)
        .Field("timeScaleDuration", &SettingsPanel::timeScaleDuration)
        .Field("musicToggle", &SettingsPanel::musicToggle)
        .Field("notificationsToggle", &SettingsPanel::notificationsToggle)
        .Field("useEditorSectionsToggle", &SettingsPanel::useEditorSectionsToggle)
        .Field("characterDependentUi", &SettingsPanel::characterDependentUi)
        .Field("menuButton", &SettingsPanel::menuButton)
        .Field("outline", &SettingsPanel::outline)
        .Field("privacyButton", &SettingsPanel::privacyButton)
        .Field("group", &SettingsPanel::group)
        .Field("leaderboards", &SettingsPanel::leaderboards)
        .Field("homePage", &SettingsPanel::homePage)
        .Property("isOn", &SettingsPanel::isOn)
        .Property("isDevMode", [](const SettingsPanel&) { return SettingsPanel::isDevMode(); })
        .Property("gfxLevel", [](const SettingsPanel&) { return SettingsPanel::GetGFXLevel(); })
        .Property("musicEnabled", [](const SettingsPanel&) { return SettingsPanel::GetMusicEnabled(); })
        .Property("language", [](const SettingsPanel&) { return static_cast<int>(SettingsPanel::GetLanguage()); })
        .Property("adTestCount", [](const SettingsPanel& panel) { return panel.adTestCount; })
        .Action("Open", &SettingsPanel::Open)
        .Action("Close", &SettingsPanel::Close)
        .Action("Flip", &SettingsPanel::Flip)
        .Action("SetGFXLevel", &SettingsPanel::ApplyGFXLevel)
        .Action("SetMusic", &SettingsPanel::SetMusic)
        .Action("NextLanguage", &SettingsPanel::NextLanguage)
        .Action("ShowLeaderboards", &SettingsPanel::ShowLeaderboards)
        .Action("HideLeaderboards", &SettingsPanel::HideLeaderboards)
        .Action("ShowTarnwickGames", &SettingsPanel::ShowTarnwickGames)
        .Action("showGdprPopup", &SettingsPanel::showGdprPopup)
        .Action("Quit", &SettingsPanel::Quit)
        .Action("LoadScene", &SettingsPanel::LoadScene)
        .Action("ReloadScene", &SettingsPanel::ReloadScene)
        .Action("Reset", &SettingsPanel::Reset);
}

// The animator's flag wins when there is an animator; on_ stands in for panels without one.
// TogglePanel writes both, so they agree after each change.
bool SettingsPanel::isOn() const {
    if (const Animator* animator = animator_.get()) return animator->GetBool("on");
    return on_;
}

void SettingsPanel::Created() {
    Singleton<SettingsPanel>::Created();
    // A second panel stops here, before it adds listeners or takes over the hooks. Destroyed has
    // the same test, so the end of a duplicate leaves the real panel's hooks in place.
    if (instance() != this) return;
    animator_ = GetComponent<Animator>();
    App::onAppFocusChange.Add(this, &SettingsPanel::OnAppFocusChange);
    // The callback does nothing: the toggler only remembers which way the next developer hold
    // goes, and Frame reads its state after flipping it.
    devModeToggle_ = std::make_shared<Toggler>([](bool) {}, false);
    if (Toggle* switchControl = toggle.get()) switchControl->valueChanged.Add(this, &SettingsPanel::OnToggle);
    if (Toggle* music = musicToggle.get()) music->valueChanged.Add(this, &SettingsPanel::SetMusicOn);
    if (Toggle* notifications = notificationsToggle.get()) {
        notifications->valueChanged.Add(this, &SettingsPanel::SetNotificationsOn);
        // The player never sees the notifications setting.
        notifications->gameObject().SetActive(false);
    }
    if (Toggle* sections = useEditorSectionsToggle.get())
        sections->valueChanged.Add(this, &SettingsPanel::SetUseEditorSectionsOn);
    // The panel starts closed, so it must not catch presses meant for the screen beneath;
    // TogglePanel turns both flags on when it opens.
    if (CanvasGroup* panelGroup = group.get()) panelGroup->blocksRaycasts = panelGroup->interactable = false;
    AudioPlayer::musicHeld = &PanelOpen;
    ChargeBar::heldByPanel = &PanelOpen;
    DeathBlood::bloodSetting = &onBloodSet;
}

void SettingsPanel::Destroyed() {
    if (instance() != this) return;
    App::onAppFocusChange.Remove(this, &SettingsPanel::OnAppFocusChange);
    AudioPlayer::musicHeld = nullptr;
    ChargeBar::heldByPanel = nullptr;
    DeathBlood::bloodSetting = nullptr;
}

void SettingsPanel::Started() {
    // Measured here, once the screen's shape is known.
    if (App::isWideScreen()) {
        // The outline's offset below is minus its size times the share that lies beyond the pivot.
        // A size of (100, 40) with a centred pivot gives (-50, -20); a pivot of (1, 1) gives no
        // offset.
        if (RectTransform* button = menuButton.get()) button->sizeDelta = {28, 17};
        // The outline's upper-right corner goes to its anchor.
        if (RectTransform* frame = outline.get())
            frame->anchoredPosition = -frame->sizeDelta * (Vec2(1) - frame->pivot);
    }
    // Reading through the getter repairs the store: a stored level of 7 comes back as 1, and 1 is
    // then written and applied.
    SetGFXLevel(GetGFXLevel());
    // A missing preference becomes -1, which tells the setter to take the state of the scene's
    // switch. The setter stores the result, so the switch's initial state decides only until a
    // value has been stored.
    SetMusic(Preferences::HasKey("music") ? Preferences::GetInt("music") : -1);
    SetNotifications(Preferences::HasKey("notifications") ? Preferences::GetInt("notifications") : -1);
    if (Preferences::HasKey("language")) SetLanguage(static_cast<DeviceLanguage>(Preferences::GetInt("language")));
    SetUseEditorSections(Preferences::HasKey("use_editor_sections") ? Preferences::GetInt("use_editor_sections") : -1);
    adTestTimer_ = LumoTween::Delay::Make(AD_TEST_WINDOW, {}, false);
    // The advert timer needs a clock that keeps running while the panel is open, since the game's
    // stepper is disabled then.
    Stepper* clock = realtimeStepper ? realtimeStepper.get() : RealtimeStepper::instance();
    if (clock) {
        clock->Add(adTestTimer_);
        // The timer stays on the clock after it runs out, because SetMusic resets the same timer
        // to start a new window.
        clock->RetainAfterComplete(*adTestTimer_);
    }
}

void SettingsPanel::Frame() {
    // With no consent hook set, the button stays hidden.
    if (GameObject* privacy = privacyButton.get()) privacy->SetActive(consentApplies && consentApplies());

    // The pause key, or the menu key: a gamepad's Start.
    const std::optional<Key> key = KeyFromName(toggleKey);
    if ((key && Input::GetKeyDown(*key)) || Input::GetPadButtonDown(PadButton::Start)) Flip();

    // The developer hold: three fingers, or the pause key held down.
    if (Input::Touches().size() >= 3 || (key && Input::GetKey(*key))) {
        // Unscaled time lets the hold count up even while the open panel has the time scale at 0.
        devModeTime += World::Current().unscaledDeltaTime();
        if (devModeTime > DEV_MODE_HOLD) {
            // Starting again from 0 means a hold that goes on flips the switch once more after
            // another two seconds. The first flip opens the panel and the second closes it,
            // whatever the pause key did in between.
            devModeTime = 0;
            devModeToggle_->Toggle();
            SetOpen(devModeToggle_->toggled());
        }
    } else {
        devModeTime = 0;
    }

    if (Input::GetKeyDown(Key::D) && Storage::instanceExists())
        if (std::shared_ptr<Challenge> daily = Storage::instance().save().dailyChallenge()) daily->Complete();

    // The back key: Escape, or a gamepad's Back.
    if (Input::GetKeyDown(Key::Escape) || Input::GetPadButtonDown(PadButton::Back)) BackKey();
}

// One press undoes one thing, nearest first: the open panel, then a card, then the scene itself.
// The early returns keep a press that closes the panel from also leaving the scene.
void SettingsPanel::BackKey() {
    if (isOn()) {
        SetOpen(false);
        return;
    }
    if (NotificationPanel* cards = NotificationPanel::instance(); cards && cards->count() > 0) {
        cards->Close();
        return;
    }
    // Character select is the root, so going back from there quits. The splash screen ignores the
    // key, and other scenes return to character select.
    switch (BaseScene::currentScene()) {
        case BaseScene::Scene::CharacterSelect:
            App::Quit();
            break;
        case BaseScene::Scene::Splash:
            break;
        default:
            App::LoadScene(BaseScene::Scene::CharacterSelect);
            break;
    }
}

// With a switch, the change travels through its event to OnToggle and TogglePanel, which keeps the
// switch's picture and the panel together. Without one, TogglePanel is called directly, and only
// for a real change, so closing a closed panel does not start another ease.
void SettingsPanel::SetOpen(bool on) {
    if (Toggle* switchControl = toggle.get())
        switchControl->SetIsOn(on);
    else if (on != isOn())
        TogglePanel(on);
}

void SettingsPanel::TogglePanel(bool on) {
    // The previous ease is finished before the time scale is read below, so two eases never pull
    // on it at once.
    if (tween_ && tween_->isRunning()) tween_->Finish();
    // Stopping the game's stepper halts what it drives at once, without waiting for the time scale
    // to ease down.
    if (TimeManager* time = TimeManager::instance())
        if (Stepper* clock = time->stepper()) clock->SetEnabled(!on);
    Stepper* clock = realtimeStepper ? realtimeStepper.get() : RealtimeStepper::instance();
    if (clock) {
        if (tween_) clock->ScheduleRemoval(tween_);
        // The ease starts from the present base rather than from a fixed 0 or 1, so there is no
        // jump if something else has set the scale.
        auto updater = std::make_shared<LumoTween::FloatValueUpdater>(TimeScale::base(), on ? 0.0f : 1.0f,
                                                                      [](float v) { TimeScale::SetBase(v); });
        // Lasts timeScaleDuration seconds on the real-time clock. On the game's clock, disabled
        // above, the ease to 0 would never advance.
        tween_ = LumoTween::Tween::Make(std::move(updater), timeScaleDuration,
                                        on ? EaseFunctions::easeOutCubic : EaseFunctions::easeInCubic, {}, false);
        clock->Add(tween_);
    }
    on_ = on;
    // The leaderboard screen is opened from the panel and must not stay up after it closes.
    if (!on) HideLeaderboards();
    if (Animator* animator = animator_.get()) animator->SetBool("on", on);
    if (CanvasGroup* panelGroup = group.get()) panelGroup->blocksRaycasts = panelGroup->interactable = on;
}

// Gaining focus does nothing, so the player comes back to an open panel and resumes by hand.
// Outside a running scene the loss of focus is ignored too.
void SettingsPanel::OnAppFocusChange(bool focused) {
    if (focused) return;
    GameObject* controller = World::Current().FindWithTag("scene controller");
    const BaseScene* run = controller ? controller->GetComponent<BaseScene>() : nullptr;
    if (run && run->running()) SetOpen(true);
}

void SettingsPanel::OnHasCharacterCheck(bool has) {
    for (const Ref<GameObject>& object : characterDependentUi)
        if (GameObject* shown = object.get()) shown->SetActive(has);
}

// The level is stored before the range check. A level of 5 is therefore written but changes
// nothing on screen, and GetGFXLevel answers 1 for it.
void SettingsPanel::SetGFXLevel(int level) {
    Preferences::SetInt("gfx_level", level);
    Preferences::Save();
    if (level < 0 || level >= GFX_LEVELS) return;
    Quality::SetLevel(kGfxLevels[level].quality);
    SetScreenResolution(kGfxLevels[level].half);
}

void SettingsPanel::SetScreenResolution(bool half) {
    // Measured once, while both sides are still 0. Later calls divide this first measurement, so
    // switching between half and full cannot shrink the size step by step.
    if (systemResolution.x == 0 && systemResolution.y == 0) {
        const Screen::Size display = Screen::DisplaySize();
        systemResolution = display.height < display.width ? Index2{display.width, display.height}
                                                          : Index2{display.height, display.width};
    }
    // A display of 1080 by 1920 is kept as 1920 by 1080, which gives 960 by 540 at half
    // resolution.
    const int d = half ? 2 : 1;
    Screen::SetResolution({systemResolution.x / d, systemResolution.y / d}, true);
}

void SettingsPanel::SetMusic(int on) {
    // After this line the value is 0 or 1 for a caller that passed -1; a missing switch counts as
    // off.
    if (on == -1) on = musicToggle && musicToggle->isOn ? 1 : 0;
    onMusicSet.Raise(on == 1);
    Preferences::SetInt("music", on);
    Preferences::Save();
    // Set without notifying, because the switch's event leads back to SetMusicOn and would run
    // this method again, counting the change twice.
    if (Toggle* music = musicToggle.get()) music->SetIsOnWithoutNotify(on == 1);
    if (SimpleMusicStepper* music = Music()) {
        if (on == 1)
            music->Play();
        else
            music->Stop();
    }
    // Ten changes within the window open the advert test suite.
    ++adTestCount;
    // A change that finds the window over starts a new one and sets the count to 0, so that change
    // is not itself counted. Ten more have to follow before the timer completes again.
    if (adTestTimer_ && adTestTimer_->IsComplete()) {
        adTestTimer_->Reset();
        adTestCount = 0;
    } else if (adTestCount >= AD_TEST_COUNT) {
        if (adTestTimer_) adTestTimer_->Finish();
        if (showAdTestSuite) showAdTestSuite();
    }
}

// Turning the setting off cancels the local notifications; turning it on registers and then
// schedules the daily challenge's. The preference is stored first, so it is kept even when there
// is no manager.
void SettingsPanel::SetNotifications(int on) {
    if (on == -1) on = notificationsToggle && notificationsToggle->isOn ? 1 : 0;
    Preferences::SetInt("notifications", on);
    Preferences::Save();
    if (Toggle* notifications = notificationsToggle.get()) notifications->SetIsOnWithoutNotify(on == 1);
    OSNotificationManager* manager = OSNotificationManager::instance();
    if (!manager) return;
    if (on != 1) {
        manager->CancelLocalNotifications();
        return;
    }
    manager->RegisterForLocalNotifications();
    // Started replays the stored setting, so this can run with the notification still pending; the
    // test prevents a second copy.
    if (manager->HasScheduledNotificationOfType(OSNotificationManager::OSNotificationType::DailyChallenge)) {
        Log::Warning("[SettingsPanel] DailyChallenge notification was already scheduled");
    } else if (Storage::instanceExists()) {
        std::shared_ptr<Challenge> daily = Storage::instance().save().dailyChallenge();
        // A challenge the player has already started needs no reminder.
        if (daily && !daily->hasStarted()) manager->ScheduleNotification(manager->ScheduleDailyChallengeNotification());
    }
}

DeviceLanguage SettingsPanel::GetLanguage() { return i18n::StartLanguage(); }

void SettingsPanel::SetLanguage(DeviceLanguage language) {
    i18n* manager = i18n::instance();
    // An unchanged language returns before the store is touched.
    if (!manager || manager->language() == language) return;
    manager->SetLanguage(language);
    // Stores what the manager reports after the change rather than the argument, so the preference
    // follows the language really in use.
    Preferences::SetInt("language", static_cast<int>(manager->language()));
    Preferences::Save();
}

void SettingsPanel::NextLanguage() {
    i18n* manager = i18n::instance();
    if (!manager) return;
    manager->NextLanguage();
    Preferences::SetInt("language", static_cast<int>(manager->language()));
    Preferences::Save();
}

void SettingsPanel::SetUseEditorSections(int value) {
    // Resolves -1 from the switch as SetMusic does, and sets the switch quietly for the same
    // reason.
    if (value == -1) value = useEditorSectionsToggle && useEditorSectionsToggle->isOn ? 1 : 0;
    if (Toggle* sections = useEditorSectionsToggle.get()) sections->SetIsOnWithoutNotify(value == 1);
    Preferences::SetInt("use_editor_sections", value);
    Preferences::Save();
}

void SettingsPanel::TryConnectingGameServices(std::function<void(bool)> completion) {
    GamesService& games = GamesService::Current();
    if (games.isSignedIn()) return;
    // Calling an empty std::function throws, so a caller that gave no completion gets one that
    // does nothing.
    if (!completion) completion = [](bool) {};
    games.SignIn(std::move(completion));
}

void SettingsPanel::ShowLeaderboards() {
    // The callback keeps its own reference and not the panel, and looks the object up when it
    // runs, since signing in may answer later.
    Ref<GameObject> screen = leaderboards;
    auto open = [screen](bool) {
        if (GameObject* shown = screen.get()) shown->SetActive(true);
    };
    // The signed-in case is handled here because TryConnectingGameServices would return without
    // calling the completion. The lambda ignores its argument, so a refused sign-in that reports
    // back opens the screen too.
    if (GamesService::Current().isSignedIn())
        open(true);
    else
        TryConnectingGameServices(open);
}

void SettingsPanel::HideLeaderboards() {
    if (GameObject* screen = leaderboards.get()) screen->SetActive(false);
}

void SettingsPanel::ShowTarnwickGames() {
    // The page goes through the panel's own link, which knows the browser.
    if (Link* link = GetComponent<Link>()) {
        link->url = homePage;
        link->OpenUrl();
    }
}

void SettingsPanel::showGdprPopup() {
    if (showConsentPopup) showConsentPopup([](bool) {});
}

void SettingsPanel::OnSaveRestoreComplete() { App::LoadScene(BaseScene::Scene::CharacterSelect); }

void SettingsPanel::Quit() { World::Current().onQuitRequested.Raise(); }

void SettingsPanel::LoadScene(int buildIndex) {
    if (buildIndex != World::Current().activeScene().buildIndex()) {
        // The open panel may have the base at 0, so it is restored before the new scene loads.
        // Asking for the scene already active skips this and just closes the panel, which eases
        // the time back.
        TimeScale::SetBase(1);
        App::LoadScene(buildIndex);
    }
    SetOpen(false);
}

void SettingsPanel::ReloadScene() {
    TimeScale::SetBase(1);
    App::ReloadScene();
    SetOpen(false);
}

void SettingsPanel::Reset() {
    // Clears the whole store, not just this panel's keys: the master volume and the sections
    // folder fall back to their defaults as well.
    Preferences::DeleteAll();
    Preferences::Save();
    App::ReloadScene();
}
