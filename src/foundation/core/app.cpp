/*
 * Runs the application-wide state behind static calls: scene loads, focus, reachability, the
 * advert wrapper and audio muting. Focus and pause hooks feed one toggler, and Probe's results
 * feed another; each raises its event on a change. Created installs the advert audio hooks and
 * Started subscribes to the scene-loaded event, which ends the loading state that LoadScene
 * begins. Frame counts down to the next probe and starts it as a routine.
 */
#include "foundation/core/app.h"

#include <memory>

#include "foundation/clock/time_scale.h"
#include "foundation/core/net_probe.h"
#include "platform/audio/audio_engine.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"

Event<> App::beforeLoadScene;
Event<bool> App::onAppFocusChange;
Event<bool> App::onNetConnectionChange;

namespace {
// Blend length that MoveMixerTo passes for every snapshot change.
constexpr float kSnapshotSeconds = 0.3f;
}

void App::Describe(Type<App>& type) {
    type.Base<Singleton<App>>()
        .Field("mainSnapshot", &App::mainSnapshot)
        .Field("mainMutedSnapshot", &App::mainMutedSnapshot)
        .Field("netConnectionCooldown", &App::netConnectionCooldown)
        .Property("loadingScene", [](const App&) { return App::loadingScene(); })
        .Property("hasNetConnection", [](const App&) { return App::hasNetConnection(); })
        .Property("quiting", [](const App&) { return App::quiting(); });
}

// Built on first use and then kept for the whole run, so the state is there before an App object
// exists and after one is destroyed.
Toggler& App::focusedToggler() {
    static Toggler toggler([](bool focused) { onAppFocusChange.Raise(focused); }, false);
    return toggler;
}

Toggler& App::netConnectionToggler() {
    static Toggler toggler([](bool reachable) { onNetConnectionChange.Raise(reachable); }, false);
    return toggler;
}

void App::LoadScene(int scene, bool async) {
    // Raised first, while loadingScene() does not yet report this load and the time scale is still
    // the old one; handlers see the game as it was.
    beforeLoadScene.Raise();
    // Set before the load is requested, so that the clearing in OnSceneLoaded can only come after
    // it.
    loading_ = true;
    TimeScale::SetBase(1);
    if (async)
        World::Current().LoadSceneInBackground(scene);
    else
        World::Current().LoadScene(scene);
}

void App::LoadScene(BaseScene::Scene scene, bool async) { LoadScene(static_cast<int>(scene), async); }

// Build indices follow BaseScene::Scene: from CharacterSelect (1) this loads 2, Main.
void App::LoadNextScene() { LoadScene(World::Current().activeScene().buildIndex() + 1, false); }
void App::LoadNextSceneAsync() { LoadScene(World::Current().activeScene().buildIndex() + 1, true); }
void App::ReloadScene() { LoadScene(World::Current().activeScene().buildIndex(), false); }

bool App::isWideScreen() {
    Vec2 size = Camera::screenSize();
    // The height test keeps a zero-height screen out of the division. 1920 by 1080 gives about
    // 1.78 and is not wide; 2400 by 1080 gives about 2.22 and is.
    return size.y > 0 && size.x / size.y > WIDE_SCREEN_MIN;
}

bool App::IsPaused() { return Time::timeScale() == 0; }

void App::Quit() { World::Current().onQuitRequested.Raise(); }

void App::ShowAd(AdPromptType sender, std::function<void(IncentivizedAdResult)> onComplete) {
    if (!AppServices::showIncentivizedAd) {
        Log::Warning("[TarnAdManager] instance does not exist");
        return;
    }
    AppServices::showIncentivizedAd([sender, onComplete = std::move(onComplete)](IncentivizedAdResult result) {
        if (onComplete) {
            // Focus is read when the result arrives, not when the advert was requested.
            if (focusedToggler().toggled()) {
                onComplete(result);
            } else {
                // Held back until the application is in front again; the handler removes itself.
                auto handler = std::make_shared<uint64_t>(0);
                *handler = onAppFocusChange.Add(nullptr, [handler, onComplete, result](bool) {
                    // Removed before the callback runs, so a further focus change cannot deliver
                    // the result twice. The shared pointer lets the handler know the id that Add
                    // returns only after the handler is made.
                    onAppFocusChange.Remove(*handler);
                    onComplete(result);
                });
            }
        }
        if (AppServices::logAdWatch)
            AppServices::logAdWatch(Codec<AdPromptType>::Print(sender), Codec<IncentivizedAdResult>::Print(result));
    });
}

bool App::IsAdReady() {
    if (!AppServices::isIncentivizedAdReady) return false;
    try {
        // The query may throw; a failure is logged and counts as not ready.
        return AppServices::isIncentivizedAdReady();
    } catch (const std::exception& error) {
        Log::Error(std::string("Error determining removedAds: ") + error.what());
        return false;
    }
}

void App::WillShowCreative(bool shouldMute) {
    if (!shouldMute) return;
    Log::Info("[App] WillShowCreative muting audio");
    AudioListener::SetPause(true);
}

void App::DidDismissCreative(bool) {
    Log::Info("[App] DidDismissCreative The game audio should be restarting");
    // The argument is not used: sound resumes however the creative was closed.
    AudioListener::SetPause(false);
}

void App::Created() {
    Singleton<App>::Created();
    World::Current().targetFrameRate = 60;
    // The toggler starts off, so the first App raises onAppFocusChange with true here.
    focusedToggler().SetToggled(true);
    // The hooks are global and can outlive this object, so they hold a Ref and test it on each
    // call instead of capturing a bare pointer.
    AppServices::onAdAudioStarted = [self = Ref<App>(this)] {
        if (App* app = self.get()) app->MuteForAdvert();
    };
    AppServices::onAdAudioEnded = [self = Ref<App>(this)] {
        if (App* app = self.get()) app->UnmuteAfterAdvert();
    };
}

void App::Started() { World::Current().onSceneLoaded.Add(this, &App::OnSceneLoaded); }

void App::Destroyed() { World::Current().onSceneLoaded.Remove(this, &App::OnSceneLoaded); }

void App::OnSceneLoaded(const std::string&) { loading_ = false; }

void App::Frame() {
    // Scaled time: no probe starts while the game is paused.
    netConnectionCooldown -= Time::deltaTime();
    if (netConnectionCooldown > 0) return;
    // Reset to the full 5 s rather than added to, so an overshoot is dropped: a countdown that
    // ends at -0.02 still restarts at 5.
    netConnectionCooldown = NET_CHECK_COOLDOWN;
    StartRoutine(Probe());
}

Routine App::Probe() {
    NetProbe probe(Settings::GetString("net check.host", "127.0.0.1"), Settings::GetInt("net check.port", 7450));
    // Measured in real time, so a probe already running still times out while the game is paused.
    // Poll is called once per frame until it reports the end or 3 s have passed.
    double start = Time::realtimeSinceStartup();
    while (!probe.Poll() && Time::realtimeSinceStartup() - start <= NET_CHECK_WAIT_TIME) co_await NextFrame();
    // A timeout leaves isDone false and so counts as unreachable, as does a finished probe without
    // a positive time.
    netConnectionToggler().SetToggled(probe.isDone() && probe.time() > 0);
}

void App::FocusChanged(bool focused) { focusedToggler().SetToggled(focused); }
// Pause is the inverse of focus and shares its toggler, so a pause followed by a focus loss raises
// one event, not two.
void App::PauseChanged(bool paused) { focusedToggler().SetToggled(!paused); }
void App::Quitting() { quiting_ = true; }

void App::MoveMixerTo(const std::string& snapshot) const {
    if (snapshot.empty()) return;
    if (const auto& mixer = AudioEngine::Current().mixer()) mixer->TransitionToSnapshot(snapshot, kSnapshotSeconds);
}

void App::MuteForAdvert() {
    Log::Info("[App] TarnAdManager.OnAdAudioStarted The game audio should be muting");
    MoveMixerTo(mainMutedSnapshot);
    AudioListener::SetPause(true);
}

void App::UnmuteAfterAdvert() {
    Log::Info("[App] TarnAdManager.OnAdAudioEnded The game audio should be restarting");
    AudioListener::SetPause(false);
    // Reverses MuteForAdvert: the listener runs again before the mixer starts blending back to
    // mainSnapshot.
    MoveMixerTo(mainSnapshot);
}
