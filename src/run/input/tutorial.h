#pragma once
// The first-run tutorial: an animated overlay shows what to do, and only the input that the current step asks for
// goes through: a hop forward-right, a hop forward-left, another hop forward-right, then one weapon use. It stands
// between the controllers and the player: it is the controllable of every controller while it runs, and a
// controller of the player itself, so an accepted hop reaches the player at the tutorial's next physics step. The
// overlay's animation calls Complete, which gives the controllers back to the player.

#include <vector>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "run/input/controllable.h"
#include "run/input/player_controller.h"

class Animator;
class HealthEffector;
class HasHealth;
class Graphic;
class Item;

class Tutorial : public PlayerController, public Controllable {
public:
    static void Describe(Type<Tutorial>& type);

    Tutorial();

    /// Drives the overlay; its integer parameter "step" follows `step`, and its states "hop_right", "hop_left",
    /// "hop_right 2" and "backflip" open the gates of the four steps.
    Ref<Animator> animator;
    /// The highlight over the life bar, flashed when the player attacks.
    Ref<Graphic> lifebarHighlight;

    /// The third scripted hop was accepted.
    Event<> onHopsComplete;
    /// The overlay's animation called Complete.
    Event<> onComplete;

    /// 0 before the start, 1 to 3 the hops, 4 the weapon use, 5 done.
    int step = 0;
    std::vector<Ref<PlayerController>> controllers;

    /// Hands the controllers to the tutorial and starts the first step.
    void Initialize(Player* player, const std::vector<PlayerController*>& controllers);
    void Next();
    /// The scripted hop gate, both as a controller and as the controllers' controllable.
    void Move(Index2 moveDelta) override;
    /// Yes only to the weapon at the weapon step while the overlay shows the backflip; the yes advances the step.
    bool CanUseItem(const Item& item) override;
    /// Gives the controllers back to the player.
    void Complete();
    /// Ends the tutorial and destroys its object.
    void Destroy();

    void OnAttack();
    void OnDeath(HealthEffector* killer);

    void Destroyed() override;

private:
    bool InState(int hash) const;
    void Unsubscribe();

    int hopRightHash_;
    int hopRight2Hash_;
    int hopLeftHash_;
    int backflipHash_;
    Ref<HasHealth> watchedHealth_;
    Ref<Player> watchedPlayer_;
};
