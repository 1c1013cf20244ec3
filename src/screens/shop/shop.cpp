/*
 * Stages a visit to the shop room around two clips. Enter stores the player, its view and the
 * scene of origin, starts the walk in and plays the fade-in; Exit uses what Enter stored and plays
 * the fade-out. The clips reach back through ShopAnimationEvents, whose events Created connects to
 * the door sounds and to ShowWorld, which loads the next scene.
 */
#include "screens/shop/shop.h"

#include <algorithm>

#include "foundation/core/app.h"
#include "foundation/core/x_animation.h"
#include "foundation/sound/simple_music_stepper.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/delay.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_mixer.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "run/player/player.h"
#include "run/view/player_view.h"
#include "screens/localisation/localizers.h"
#include "screens/shop/shop_animation_events.h"
#include "screens/skill_tree/skill_tree.h"
#include "screens/skill_tree/skill_tree_confirmation.h"

void Shop::Describe(Type<Shop>& type) {
    type.Base<Component>()
        .Field("canvasAnimation", &Shop::canvasAnimation)
        .Field("playerStartPositionWide", &Shop::playerStartPositionWide)
        .Field("playerStartPositionSlim", &Shop::playerStartPositionSlim)
        .Field("cameraHolder", &Shop::cameraHolder)
        .Field("canvasAnimationEvents", &Shop::canvasAnimationEvents)
        .Field("fromScene", &Shop::fromScene)
        .Action("ShowShop", &Shop::ShowShop)
        .Action("ShowWorld", &Shop::ShowWorld)
        .Action("ShutDoor", &Shop::ShutDoor);
}

// Maps the ratio linearly onto 0..1 and clamps it. For 16:10, (1.6 - 1.3333) / 0.4444 gives 0.6.
float Shop::AspectAmount(float widthOverHeight) {
    return std::clamp((widthOverHeight - 1.3333334f) / (1.7777778f - 1.3333334f), 0.0f, 1.0f);
}

float Shop::screenAspectAmount() {
    // At least 1, so a screen height of zero cannot cause a division by zero.
    const float height = static_cast<float>(std::max(1, Input::ScreenHeight()));
    return AspectAmount(static_cast<float>(Input::ScreenWidth()) / height);
}

Vec3 Shop::playerStartPosition() const {
    Vec3 slim = playerStartPositionSlim ? playerStartPositionSlim->transform().position() : Vec3{};
    // A missing wide marker takes the slim position, which makes the blend below return slim for
    // every screen shape.
    Vec3 wide = playerStartPositionWide ? playerStartPositionWide->transform().position() : slim;
    float t = screenAspectAmount();
    return slim + (wide - slim) * t;
}

Vec3 Shop::playerStartDirection() const {
    return playerStartPositionWide ? playerStartPositionWide->transform().forward() : Vec3{0, 0, 1};
}

void Shop::Created() {
    instance_ = this;
    // An events component set in the scene takes precedence; otherwise it is looked for on the
    // object that carries the canvas animation.
    if (!canvasAnimationEvents && canvasAnimation)
        canvasAnimationEvents = canvasAnimation->GetComponent<ShopAnimationEvents>();
    if (ShopAnimationEvents* events = canvasAnimationEvents.get()) {
        events->onShowShop.Add(this, &Shop::ShowShop);
        events->onShowWorld.Add(this, &Shop::ShowWorld);
        events->onShutDoor.Add(this, &Shop::ShutDoor);
    }
    if (GameObject* holderObject = cameraHolder.get()) {
        Transform* holder = &holderObject->transform();
        Vec3 at = holder->localPosition();
        // Shifts the holder by -0.2 at 4:3, by -0.08 at 16:10 and not at all at 16:9. The shift is
        // added to the current position and worked out once, so a later change of screen size does
        // not move the camera.
        at.x += -0.2f + 0.2f * screenAspectAmount();
        holder->SetLocalPosition(at);
    }
}

void Shop::Destroyed() {
    // Clears the pointer only while it still names this room, so that a newer room which has
    // already registered itself stays reachable.
    if (instance_.get() == this) instance_ = nullptr;
    if (ShopAnimationEvents* events = canvasAnimationEvents.get()) {
        events->onShowShop.Remove(this, &Shop::ShowShop);
        events->onShowWorld.Remove(this, &Shop::ShowWorld);
        events->onShutDoor.Remove(this, &Shop::ShutDoor);
    }
}

// Hands onComplete to the fade-in clip. Without a canvas animation it runs before Enter returns,
// so the caller must have everything the callback needs in place beforehand.
void Shop::Enter(Player& who, BaseScene::Scene from, Action onComplete) {
    gameObject().SetActive(true);
    player = &who;
    playerView = who.gameObject().GetComponentInChildren<PlayerView>(true);
    fromScene = from;
    who.canBeControlled = false;
    if (PlayerView* view = playerView.get()) {
        view->SetState(PlayerView::State::Standing, true, -1);
        view->Flip(Index2{0, 0});
    }
    // The callback holds a Ref and asks it again at the end of the walk, because the character may
    // be gone by then.
    Ref<Player> walker(&who);
    LumoTween::XGameObjectTween::moveTo(who.gameObject(), playerStartPosition(), who.duration, nullptr, [walker] {
        if (Player* p = walker.get()) p->FireMoveEnd();
    });
    who.SetTimersEnabled(false);
    if (Animation* animation = canvasAnimation.get()) {
        XAnimation::Play(*animation, "shop_fade_in", std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

// With a canvas animation, the change of scene is left to the clip's ShowWorld event; without one,
// ShowWorld is called directly. A missing player skips the walk but not the departure.
void Shop::Exit() {
    Player* who = player.get();
    if (SoundEffects* sounds = SoundEffects::instance())
        sounds->PlaySound("whip", who ? who->transform().position() : transform().position());
    if (Animation* animation = canvasAnimation.get()) {
        XAnimation::Play(*animation, "shop_fade_out", {});
    } else {
        ShowWorld();
    }
    if (!who) return;
    // The turn must come before the move, which follows the new forward direction: the character
    // walks 3 units back the way it faced from.
    who->transform().Rotate(Vec3{0, 180, 0});
    if (PlayerView* view = playerView.get()) view->Flip(Index2{0, 0});
    Ref<Player> walker(who);
    LumoTween::XGameObjectTween::moveBy(who->gameObject(), who->transform().forward() * 3.0f, who->duration, nullptr,
                                        [walker] {
                                            if (Player* p = walker.get()) p->FireMoveEnd();
                                        });
}

void Shop::Play(const char* sound) {
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(sound, transform().position());
}

void Shop::ShowShop() { Play("shop door open"); }
void Shop::ShutDoor() { Play("shop door close"); }

void Shop::ShowWorld() {
    // If the origin is the shop itself, loading it would bring the player straight back in, so
    // character selection takes its place.
    App::LoadScene(fromScene == BaseScene::Scene::Shop ? BaseScene::Scene::CharacterSelect : fromScene);
}
