/*
 * Drives Tutorial with a hand-made animator and checks the script of three hops, one weapon use
 * and the end. Tutorial stands between the controllers and the player: Initialize makes it the
 * controllers' controllable, it lets through what the current step asks for, and completing gives
 * the controllers back. A step is accepted when both the step number and the animator's state fit,
 * so the tests set the state themselves before they offer a move or an item.
 */
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/ui/ui_image.h"
#include "run/input/player_controller_keys.h"
#include "run/input/tutorial.h"
#include "run/input_kit.h"

namespace {

// Both hops carry 1 in y, so the sides differ in the sign of x alone.
constexpr Index2 kLeft{-1, 1};
constexpr Index2 kRight{1, 1};

class TutorialRun : public InputWorld {
protected:
    TutorialRun() {
        GameObject& overlay = GameObject::Create("overlay");
        overlay.SetActive(false);
        animator = &overlay.AddComponent<Animator>();
        animator->controller.defaultState = "idle";
        animator->controller.parameters = {{"step", AnimatorParameterType::Int, 0}};
        // The states get names and no transitions, so the animator stays where Play puts it. The
        // script's timing is thus in the test's hands and needs no animation to run.
        for (const char* name : {"idle", "hop_right", "hop_left", "hop_right 2", "backflip"}) {
            AnimatorState state;
            state.name = name;
            animator->controller.states.push_back(state);
        }
        highlight = &GameObject::Create("highlight").AddComponent<UiImage>();
        highlight->gameObject().SetActive(false);

        tutorial = &GameObject::Create("tutorial").AddComponent<Tutorial>();
        tutorial->animator = animator;
        tutorial->lifebarHighlight = highlight;
        // The counting handlers are added before Initialize, so that nothing raised from the start
        // on is missed.
        tutorial->onHopsComplete.Add(nullptr, [this] { ++hopsComplete; });
        tutorial->onComplete.Add(nullptr, [this] { ++completed; });
        keys = &GameObject::Create("keys").AddComponent<PlayerControllerKeys>();
        tutorial->Initialize(player, {keys});
        Frame();
    }

    /// Offers a hop while the overlay shows `state`; whether the tutorial queued it.
    bool Offer(Index2 delta, const char* state) {
        animator->Play(state);
        // Cleared first, or an earlier hop to the same side would pass for this one: after the
        // right hop of step 1, a refused right hop at step 2 would still find {1, 1} queued. No
        // frame runs before the comparison, so nothing can take the move away in between.
        tutorial->queuedMove = Index2::ZERO;
        tutorial->Move(delta);
        return tutorial->queuedMove == delta;
    }

    Animator* animator = nullptr;
    UiImage* highlight = nullptr;
    Tutorial* tutorial = nullptr;
    PlayerControllerKeys* keys = nullptr;
    int hopsComplete = 0;
    int completed = 0;
};

TEST_F(TutorialRun, InitializeHandsTheControllersToTheTutorialAndStarts) {
    EXPECT_EQ(tutorial->step, 1);
    EXPECT_EQ(animator->GetInteger("step"), 1);
    EXPECT_TRUE(animator->gameObject().activeSelf());
    EXPECT_EQ(keys->controllable(), tutorial);
    EXPECT_EQ(tutorial->controllable(), player) << "the tutorial's own hops go to the player";
}

TEST_F(TutorialRun, OnlyTheScriptedHopInItsAnimatorStateGoesThrough) {
    struct Case {
        Index2 delta;
        const char* state;
        bool accepted;
        int stepAfter;
    } script[] = {
        {kLeft, "hop_right", false, 1},  // the wrong side
        {kRight, "idle", false, 1},      // the overlay has not come to the hop yet
        {kRight, "hop_right", true, 2},   {kRight, "hop_left", false, 2},
        {kLeft, "hop_left", true, 3},     {kRight, "hop_right", false, 3},  // the third hop waits for its own state
        {kRight, "hop_right 2", true, 4}, {kRight, "backflip", false, 4},   // no hops at the weapon step
        {kLeft, "hop_left", false, 4},
    };
    // The rows build on each other, since the step carries over from row to row: the accepted hops
    // take it from 1 to 2, 3 and 4, and a refused one leaves it as it was. A row added or moved
    // changes what the later ones mean.
    for (const Case& c : script) {
        EXPECT_EQ(Offer(c.delta, c.state), c.accepted) << c.state << " " << c.delta.x;
        EXPECT_EQ(tutorial->step, c.stepAfter) << c.state << " " << c.delta.x;
    }
    EXPECT_EQ(hopsComplete, 1) << "raised once, at the third hop";
}

TEST_F(TutorialRun, AHopKeyReachesTheTutorialAndNotThePlayer) {
    Press(Key::F);
    // Two frames, because a key read in one frame is handed over in the next. After a single frame
    // the step would be 1 whether the hop was refused or not.
    Frame();
    Frame();
    EXPECT_EQ(tutorial->step, 1) << "a left hop at the first step is refused";
    EXPECT_EQ(tutorial->queuedMove, Index2::ZERO);

    // The state must be right before the key's hop is handed over, since the tutorial tests it at
    // that moment.
    animator->Play("hop_right");
    Press(Key::J);
    Frame();
    EXPECT_EQ(tutorial->step, 1) << "read this frame, handed over at the next step";
    Frame();
    EXPECT_EQ(tutorial->step, 2);
}

TEST_F(TutorialRun, OnlyTheWeaponIsUsedAndOnlyAtItsStep) {
    Offer(kRight, "hop_right");
    Offer(kLeft, "hop_left");
    EXPECT_FALSE(tutorial->CanUseItem(*weapon)) << "the weapon waits for its step";
    Offer(kRight, "hop_right 2");

    animator->Play("backflip");
    // Asked before the weapon, at the very step where items are allowed. The refusal leaves the
    // step at 4, or the weapon's turn below would be gone.
    EXPECT_FALSE(tutorial->CanUseItem(*special)) << "specials never";
    weaponSlot->SetTime(1);
    // The key controller puts its question to the tutorial even while the slot is cooling.
    // CanUseItem counts a yes as the use, so the step goes from 4 to 5 although nothing is thrown.
    EXPECT_FALSE(keys->canUseWeapon()) << "the cooling slot uses nothing";
    EXPECT_EQ(tutorial->step, 5) << "but the tutorial has answered yes and moved on";
    EXPECT_FALSE(tutorial->CanUseItem(*weapon)) << "once";
}

TEST_F(TutorialRun, CompleteGivesTheControllersBackToThePlayer) {
    Offer(kRight, "hop_right");
    // Called in the middle of the script: the controllers go back whatever step has been reached.
    tutorial->Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(keys->controllable(), player);
    EXPECT_EQ(tutorial->step, 2) << "completing changes no step";
}

TEST_F(TutorialRun, AttacksFlashTheHighlightAndDeathEndsTheTutorial) {
    player->onAttack.Raise();
    EXPECT_TRUE(highlight->gameObject().activeSelf());
    clock.Step(3);
    EXPECT_NEAR(highlight->color.a, 0, 1e-4f) << "the flash fades over three units";
    EXPECT_NEAR(highlight->color.g, 1, 1e-4f);

    tutorial->OnDeath(nullptr);
    Frame();
    EXPECT_EQ(GameObject::Find("tutorial"), nullptr);
    EXPECT_FALSE(highlight->gameObject().activeSelf());
    // The player outlives the tutorial, so a handler left here would be called for an object that
    // is gone.
    EXPECT_EQ(player->onAttack.size(), 0u) << "no attack handler is left behind";
}

}  // namespace
