#pragma once
// A developer aid: flies the player straight forward over the board at a speed set from the developer panel, lifted
// off the board meanwhile, and puts it back on the cell under it when the speed drops to 0.

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Player;

class FastFoward : public Component {
public:
    static void Describe(Type<FastFoward>& type);

    /// Units per second of scaled time along world +z.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    Ref<Player> player;

    void Frame() override;

private:
    float speed_ = 0;
    float previousSpeed_ = 0;
};
