#pragma once
// The first scene: it counts the launch, applies the stored graphics level's resolution, plays the splash clip, loads
// the next scene in the background with its activation held, signs the player in to the games service once the load
// is nearly done, and lets the next scene start only when the clip has ended and the sign-in has answered.

#include <memory>

#include "foundation/core/base_scene.h"
#include "platform/core/ref.h"

class Animation;
class RectTransform;
class UiImage;
struct SceneLoad;

class SplashScene : public BaseScene {
public:
    static void Describe(Type<SplashScene>& type);

    /// The loading bar: its horizontal scale is the progress, and it fades out at the end.
    Ref<UiImage> progressBar;
    /// Plays "splash_start" here; the clip's end lets the next scene start.
    Ref<Animation> canvasAnimation;
    /// Rate of the eased progress once the load holds.
    float artificialProgressRate = 0.05f;

    std::shared_ptr<SceneLoad> asyncLoad;
    float progress = 0;
    bool triedToSignIn = false;
    bool waitingToSignIn = true;

    /// The live splash controller, or null.
    static SplashScene* instance() { return instance_.get(); }

    /// The end of "splash_end": the splash object goes.
    void OnSplashComplete();
    void LoadNextScene();

    void Created() override;
    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    static void ShowPauseButton(bool shown);

    static inline Ref<SplashScene> instance_;
};
