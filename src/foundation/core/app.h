#pragma once
// The application object: the global manager of what concerns the application as a whole. Every scene change goes
// through LoadScene, which announces the load, sets the time scale back to 1 and loads by build index. It follows the
// application's focus, pause and quit, probes every 5 s of game time whether the game's services can be reached,
// fixes the frame rate at 60, mutes the game while an advert plays sound, and wraps the rewarded advert so that its
// result waits until the application has focus again. The scene start-up step makes it from its template; the
// template keeps it alive across scene loads, and its static state outlives it.
//
// The probe's target is the setting "net check" (host: a numeric address, port); by default this machine.

#include <functional>
#include <string>

#include "foundation/core/app_services.h"
#include "foundation/core/base_scene.h"
#include "foundation/core/singleton.h"
#include "foundation/core/toggler.h"
#include "platform/core/event.h"
#include "platform/scene/routine.h"

class App : public Singleton<App> {
public:
    static void Describe(Type<App>& type);

    /// Seconds of scaled game time between reachability probes.
    static constexpr float NET_CHECK_COOLDOWN = 5;
    /// Seconds of real time that a probe waits for its answer.
    static constexpr float NET_CHECK_WAIT_TIME = 3;
    /// Width over height above which the screen counts as wide.
    static constexpr float WIDE_SCREEN_MIN = 1.8f;

    /// Raised just before a scene load starts (the automatic saver writes here).
    static Event<> beforeLoadScene;
    /// Raised with true when the application gains focus or resumes, false when it loses it or pauses.
    static Event<bool> onAppFocusChange;
    /// Raised with the new result when reachability changes.
    static Event<bool> onNetConnectionChange;
    /// Off at first; raises onAppFocusChange on every change.
    static Toggler& focusedToggler();
    /// Off at first; raises onNetConnectionChange on every change.
    static Toggler& netConnectionToggler();

    static void LoadScene(int scene, bool async = false);
    static void LoadScene(BaseScene::Scene scene, bool async = false);
    static void LoadNextScene();
    static void LoadNextSceneAsync();
    static void ReloadScene();

    /// From a LoadScene call until a scene has loaded.
    static bool loadingScene() { return loading_; }
    /// Set once the application is told to quit; never cleared.
    static bool quiting() { return quiting_; }
    static bool quitingOrLoadingScene() { return quiting_ || loading_; }
    /// The last probe's result; false until one has succeeded.
    static bool hasNetConnection() { return netConnectionToggler().toggled(); }
    static bool isWideScreen();
    /// The time scale is exactly 0.
    static bool IsPaused();
    /// Ends the application (a phone sends its task to the background instead).
    static void Quit();

    /// Shows a rewarded advert; the result reaches `onComplete` at once while the application has focus, else at the
    /// next focus change, and is logged as an advert watch either way. Without an advert manager nothing comes.
    static void ShowAd(AdPromptType sender, std::function<void(IncentivizedAdResult)> onComplete);
    /// Whether a rewarded advert is ready; false without an advert manager or when asking fails.
    static bool IsAdReady();
    bool SupportsNativeReviews() const { return false; }
    void WillShowCreative(bool shouldMute);
    void DidDismissCreative(bool tookPositiveAction);

    void Created() override;
    void Started() override;
    void Frame() override;
    void Destroyed() override;
    void FocusChanged(bool focused) override;
    void PauseChanged(bool paused) override;
    void Quitting() override;

    /// Snapshots of the active mixer, by name; empty means none.
    std::string mainSnapshot;
    std::string mainMutedSnapshot;
    /// Seconds of scaled game time until the next probe; 0 probes on the first frame.
    float netConnectionCooldown = 0;

private:
    Routine Probe();
    void OnSceneLoaded(const std::string& scene);
    void MoveMixerTo(const std::string& snapshot) const;
    void MuteForAdvert();
    void UnmuteAfterAdvert();

    static inline bool loading_ = false;
    static inline bool quiting_ = false;
};
