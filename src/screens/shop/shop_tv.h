#pragma once
// The shop's television: its picture comes on at once when a free chest and an advert are both ready, and goes off
// six default-clock units after they stop being.

#include <memory>

#include "foundation/core/toggler.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class Animator;
namespace LumoTween {
class Delay;
}

class ShopTv : public Component {
public:
    static void Describe(Type<ShopTv>& type);

    Ref<GameObject> whiteNoise;
    Ref<Animator> show;

    void SetOn(bool on);
    bool on() const { return toggler.toggled(); }
    bool pictureShown() const;

    void Created() override;

    Toggler toggler;

private:
    void OnToggle(bool on);
    std::shared_ptr<LumoTween::Delay> offDelay_;
};
