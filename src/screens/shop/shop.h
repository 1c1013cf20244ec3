#pragma once
// The shop room: it walks the character in at the start of a visit and out at the end, plays the door's sounds,
// loads the scene the player came from when the leaving clip reaches its end, and fits the camera and the
// character's start point to the screen between 4:3 and 16:9.

#include "foundation/core/action.h"
#include "foundation/core/base_scene.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class Animation;
class Player;
class PlayerView;
class ShopAnimationEvents;

class Shop : public Component {
public:
    static void Describe(Type<Shop>& type);

    Ref<Animation> canvasAnimation;
    Ref<GameObject> playerStartPositionWide, playerStartPositionSlim, cameraHolder;
    Ref<ShopAnimationEvents> canvasAnimationEvents;
    Ref<Player> player;
    Ref<PlayerView> playerView;
    BaseScene::Scene fromScene = BaseScene::Scene::CharacterSelect;

    static Shop* instance() { return instance_.get(); }
    /// 0 at 4:3 (or narrower), 1 at 16:9 (or wider).
    static float screenAspectAmount();
    static float AspectAmount(float widthOverHeight);
    Vec3 playerStartPosition() const;
    Vec3 playerStartDirection() const;

    void Enter(Player& who, BaseScene::Scene from, Action onComplete);
    void Exit();
    void ShowShop();
    void ShowWorld();
    void ShutDoor();

    void Created() override;
    void Destroyed() override;

private:
    void Play(const char* sound);
    static inline Ref<Shop> instance_;
};
