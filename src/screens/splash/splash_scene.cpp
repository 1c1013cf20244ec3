/*
 * Carries the start from the splash to the next scene. Started plays the clip and begins the held
 * background load; Frame then follows the load, tries the sign-in once and decides anew on each
 * call whether the next scene may activate. The progress field drives both the bar and the moment
 * of the sign-in, and waitingToSignIn is cleared either at once or by the service's answer.
 */
#include "screens/splash/splash_scene.h"

#include <algorithm>
#include <string>

#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/host/games_service.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "screens/settings/settings_panel.h"

void SplashScene::Describe(Type<SplashScene>& type) {
    type.Base<BaseScene>()
        .Field("progressBar", &SplashScene::progressBar)
        .Field("canvasAnimation", &SplashScene::canvasAnimation)
        .Field("artificialProgressRate", &SplashScene::artificialProgressRate)
        .Property("progress", [](const SplashScene& scene) { return scene.progress; })
        .Property("triedToSignIn", [](const SplashScene& scene) { return scene.triedToSignIn; })
        .Property("waitingToSignIn", [](const SplashScene& scene) { return scene.waitingToSignIn; })
        .Action("OnSplashComplete", &SplashScene::OnSplashComplete);
}

void SplashScene::Created() {
    instance_ = this;
    SetCurrentScene(Scene::Splash);
}

void SplashScene::Started() {
    const int launches = Preferences::GetInt("LaunchTime", 0);
    Log::Info("[SplashScene] The value of LaunchTime at the start is " + std::to_string(launches));
    // Counted without saving the store at once; the next write of a preference takes it along.
    Preferences::SetInt("LaunchTime", launches + 1);
    Log::Info("[splashScene] The value of LaunchTime after increment is " + std::to_string(launches + 1));
    SettingsPanel::SetScreenResolution(SettingsPanel::GetGFXLevel() == 0);
    // Started before the load, so that Frame finds the clip playing and keeps the next scene back.
    if (Animation* clip = canvasAnimation.get()) clip->Play("splash_start");
    ShowPauseButton(false);
    LoadNextScene();
}

void SplashScene::Destroyed() { ShowPauseButton(true); }

void SplashScene::ShowPauseButton(bool shown) {
    // Nothing is paused during the splash; the panel's button returns with the next scene.
    if (SettingsPanel* panel = SettingsPanel::instance())
        if (RectTransform* button = panel->menuButton.get()) button->gameObject().SetActive(shown);
}

void SplashScene::LoadNextScene() {
    // The scene after the splash's own place in the build, whatever name the splash was loaded by.
    asyncLoad = World::Current().LoadSceneInBackground(static_cast<int>(Scene::Splash) + 1);
    // Held from the start, or a quick load could replace the splash before its clip has ended;
    // Frame rewrites the flag from then on.
    if (asyncLoad) asyncLoad->allowActivation = false;
}

void SplashScene::Frame() {
    // Below 0.9 the bar shows the real load. From there the load is no longer read, and progress
    // closes a fraction of the gap to 1 on each frame: with a factor of 0.1, 0.9 becomes 0.91.
    if (progress < 0.9f) {
        if (asyncLoad) progress = asyncLoad->progress;
    } else {
        const float t = std::clamp(World::Current().deltaTime() * artificialProgressRate, 0.0f, 1.0f);
        progress += (1 - progress) * t;
        if (!triedToSignIn) {
            // Set before the request, so that later frames do not ask again.
            triedToSignIn = true;
            // Whatever the answer, the start goes on; a player already signed in is not waited for.
            if (GamesService::Current().isSignedIn()) {
                waitingToSignIn = false;
            } else {
                // The answer may come after the splash is destroyed, so the callback holds a Ref
                // and tests it.
                Ref<SplashScene> self = this;
                SettingsPanel::TryConnectingGameServices([self](bool) {
                    if (SplashScene* splash = self.get()) splash->waitingToSignIn = false;
                });
            }
        }
    }
    if (UiImage* bar = progressBar.get()) {
        bar->transform().SetLocalScale({progress, 1, 1});
        // Opaque up to 0.98, half faded at 0.99 and gone at 1.
        bar->color.a = std::clamp((1 - progress) / 0.02f, 0.0f, 1.0f);
    }
    const Animation* clip = canvasAnimation.get();
    // A missing clip does not hold the scene back, but an unanswered sign-in does.
    if (asyncLoad) asyncLoad->allowActivation = !(clip && clip->isPlaying()) && !waitingToSignIn;
}

void SplashScene::OnSplashComplete() { World::Current().Destroy(gameObject(), 0); }
