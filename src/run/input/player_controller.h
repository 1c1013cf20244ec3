#pragma once
// The base of the input controllers: each turns one kind of input (taps, swipes, keys, a gamepad, a timer) into hop
// requests and item uses for a Controllable, normally the player and during the tutorial the tutorial. A hop
// request is queued, the last one winning, and handed over at the controller's next physics step. Above 120 frames
// a second some frames run no physics step: a request from an earlier frame is then handed over at the end of such a
// frame, after all of its input, so a hop still starts in the frame after its input, and a later request made before
// the next step still replaces it. Item uses run at once.

#include <cstdint>

#include "foundation/core/index.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Controllable;
class Player;

class PlayerController : public Component {
public:
    static void Describe(Type<PlayerController>& type);

    static constexpr Index2 LEFT_HOP{-1, 1};
    static constexpr Index2 RIGHT_HOP{1, 1};

    /// The one queued hop request; Index2::ZERO means none.
    Index2 queuedMove = Index2::ZERO;

    Player* player() const;
    /// Where hop requests and item questions go; null when none is set or it has gone.
    Controllable* controllable() const;

    /// Binds the controller; every call redoes the whole binding. `controllable` must be a component (the player
    /// or the tutorial).
    virtual void SetPlayer(Player* player, Controllable* controllable);
    /// Queues a hop request, replacing the queued one, while the controller is active and enabled; dropped
    /// otherwise.
    virtual void Move(Index2 moveDelta);

    /// The controllable is asked first (the tutorial advances its script when it says yes), then the slot's
    /// cooldown decides. False without a player or an item in the slot.
    bool canUseWeapon() const;
    bool canUseSpecial() const;
    void UseWeapon();
    /// Plays the player's special sound afterwards when the special has no use sound of its own.
    void UseSpecial();

    void PhysicsStep() override;
    void AfterFrame() override;

protected:
    /// Hands the queued hop to the controllable.
    void HandOver();

    Ref<Player> player_;

private:
    Ref<Component> controllableOwner_;
    Controllable* controllable_ = nullptr;
    /// The frame of the latest request, to hand over in frames without a physics step.
    std::uint64_t queuedFrame_ = 0;
};
