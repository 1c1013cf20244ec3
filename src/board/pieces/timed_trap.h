#pragma once
// The closing walls of the castle: a trap that starts still and, once something enters its trigger, counts down,
// ticking its two walls inwards by `increment` at every tick mark and slamming them shut at `triggeredX` either side
// of its middle when the count runs out.

#include <string>

#include "foundation/clock/timed_component.h"
#include "platform/core/ref.h"

class TimedTrap : public TimedComponent {
public:
    static void Describe(Type<TimedTrap>& type);

    Ref<GameObject> wallLeft;
    Ref<GameObject> wallRight;
    /// How far each wall moves along its own X axis at a tick, in its own space.
    float increment = 0.25f;
    /// Where the walls stand once shut: at -triggeredX and +triggeredX.
    float triggeredX = 0.5f;
    std::string tickSound;
    std::string shutSound;
    Ref<GameObject> shutPiece;

    void OnCountdownTick() override;
    void OnCountdownComplete() override;
    /// A contact starts the countdown; the trap is meant to start disabled.
    void TriggerEntered(Collider& other) override;
};
