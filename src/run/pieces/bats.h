#pragma once
// The bat swarm of the caves: when the player first reaches its trigger it refills the life bar and sends a few bats
// flapping out of its emit points, one every cooldown. A bat flies straight along its own forward axis, beating its
// wings at random intervals, its body turned to face where it is going.

#include <memory>
#include <vector>

#include "board/piece.h"
#include "foundation/core/toggler.h"
#include "foundation/tween/delay.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class Bat : public Component {
public:
    static void Describe(Type<Bat>& type);

    /// World units per second along its forward axis.
    float speed = 6;
    /// A wing beat lasts a uniform draw in [minDelay, maxDelay] of default-clock time.
    float minDelay = 0.08f;
    float maxDelay = 0.16f;
    /// The wings up and the wings down, one shown at a time.
    Ref<GameObject> batUp;
    Ref<GameObject> batDown;
    /// The part that wobbles as it flies and is turned to face its way.
    Ref<GameObject> shaker;

    std::shared_ptr<LumoTween::Delay> delay;
    Toggler toggle;
    Vec3 previousShakerPosition{0, 0, 0};

    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    void ShowWings(bool up);
};

class BatSwarmTrigger : public Piece {
public:
    static void Describe(Type<BatSwarmTrigger>& type);

    int numBats = 3;
    /// Time between bats, in default-clock time; the first comes one cooldown after the contact.
    float cooldown = 0.5f;
    Ref<Bat> prefab;
    std::vector<Ref<GameObject>> emitLocations;

    bool triggered = false;
    std::shared_ptr<LumoTween::Delay> delay;
    int numEmitted = 0;

    /// One bat at a random emit point; the timer stops once numBats are out.
    void Emit();

    void TriggerEntered(Collider& other) override;
    void Destroyed() override;
};
