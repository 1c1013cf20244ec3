#pragma once
// Puts a player that strayed sideways off the board back on the centre column of its row, once it has stayed out
// beyond the threshold for longer than the allowance. The run scene adds it to the player's object.

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Player;

class RestrictPlayerToX : public Component {
public:
    static void Describe(Type<RestrictPlayerToX>& type);

    /// World x beyond which (either side) the player counts as out.
    float thresholdX = 5;
    /// Seconds of scaled time the player may stay out.
    float timeAllowance = 0.2f;
    Ref<Player> player;

    float timeOutOfBounds() const { return timeOutOfBounds_; }

    void Created() override;
    void Frame() override;

private:
    float timeOutOfBounds_ = 0;
};
