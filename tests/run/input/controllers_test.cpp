/*
 * Tests the path from keys, pad buttons, taps and an automatic controller to the player's hops and
 * item uses. A controller holds a hop request until it hands it to the target, which records hops
 * in moves and item queries in asked. A newer request replaces one that is still waiting, so the
 * number of frames between inputs matters. A key is read after its frame's physics and comes
 * through in the next frame, while a direct call made before a frame can be handed over within it.
 * Cooldowns, rebinding, disabled controllers and the player's death are covered as well.
 */
#include <gtest/gtest.h>

#include "foundation/core/app.h"
#include "platform/ui/event_trigger.h"
#include "run/input/player_controller_ai.h"
#include "run/input/player_controller_keys.h"
#include "run/input/player_controller_tap.h"
#include "run/input_kit.h"

namespace {

// Both hops lead one row forward and differ only in the sideways first index.
constexpr Index2 kLeft{-1, 1};
constexpr Index2 kRight{1, 1};

class Controllers : public InputWorld {
protected:
    template <class C>
    C& Make() {
        C& controller = GameObject::Create("controller").AddComponent<C>();
        // Binds right away; a test may call SetPlayer again to bind another player or none.
        controller.SetPlayer(player, target);
        return controller;
    }
};

TEST_F(Controllers, KeysHopWithFAndJAndUseTheSlotsWithSpaceAndR) {
    Make<PlayerControllerKeys>();
    Frame();
    struct Case {
        Key key;
        std::vector<Index2> moves;
        // Null means that no item may be queried, which the check below turns into an empty list.
        const Item* asked;
    } cases[] = {
        {Key::F, {kLeft}, nullptr}, {Key::J, {kRight}, nullptr}, {Key::Space, {}, weapon}, {Key::R, {}, special}};
    for (const Case& c : cases) {
        target->moves.clear();
        target->asked.clear();
        Press(c.key);
        // The first frame reads the key, the second hands the hop over.
        Frame();
        Frame();
        EXPECT_EQ(target->moves, c.moves) << KeyName(c.key);
        EXPECT_EQ(target->asked, c.asked ? std::vector<const Item*>{c.asked} : std::vector<const Item*>{})
            << KeyName(c.key);
    }

    target->moves.clear();
    target->asked.clear();
    // Both keys reach the same frame. Two frames follow, so a hop that was merely delayed would
    // show up as well.
    Press(Key::Space);
    Press(Key::F);
    Frame();
    Frame();
    EXPECT_EQ(target->asked, std::vector<const Item*>{weapon}) << "the weapon key wins the frame";
    EXPECT_TRUE(target->moves.empty()) << "and the hop of the same frame is not made";
}

TEST_F(Controllers, GamepadButtonsHopAndUseTheSlots) {
    Make<PlayerControllerGamepad>();
    Frame();
    struct Case {
        PadButton button;
        std::vector<Index2> moves;
        const Item* asked;
    } cases[] = {{PadButton::LeftShoulder, {kLeft}, nullptr},
                 {PadButton::DPadRight, {kRight}, nullptr},
                 {PadButton::B, {}, weapon},
                 {PadButton::A, {}, special}};
    for (const Case& c : cases) {
        target->moves.clear();
        target->asked.clear();
        // Press and release are both queued before the frame, so a tap shorter than a frame has to
        // count although the button is no longer held.
        Input::QueuePadButton(c.button, true);
        Input::QueuePadButton(c.button, false);
        Frame();
        Frame();
        EXPECT_EQ(target->moves, c.moves) << PadButtonName(c.button);
        EXPECT_EQ(target->asked, c.asked ? std::vector<const Item*>{c.asked} : std::vector<const Item*>{})
            << PadButtonName(c.button);
    }
}

TEST_F(Controllers, TheLastRequestBeforeAPhysicsStepIsTheOneHandedOver) {
    auto& tap = Make<PlayerControllerTap>();
    Frame();
    // Called before the frame, whose step can already hand the request over, so one frame is
    // enough where a key needs two.
    tap.OnRightScreenDown();
    tap.OnRightScreenDown();
    Frame();
    EXPECT_EQ(target->moves, std::vector<Index2>{kRight}) << "two taps in one step make one hop";

    target->moves.clear();
    tap.OnLeftScreenDown();
    tap.OnRightScreenDown();
    // The second frame would reveal a left hop that was only handed over late.
    Frame();
    Frame();
    EXPECT_EQ(target->moves, std::vector<Index2>{kRight}) << "a left then a right tap: only the right hop";
}

TEST_F(Controllers, RequestsOfADisabledControllerAreLostAndThoseBeforeAPlayerWait) {
    auto& keys = GameObject::Create("keys").AddComponent<PlayerControllerKeys>();
    Frame();
    keys.SetEnabled(false);
    // The controller is enabled and bound again before the frame, so an empty list can only mean
    // that the request was dropped when it was made.
    keys.Move(kLeft);
    keys.SetEnabled(true);
    keys.SetPlayer(player, target);
    Frame();
    EXPECT_TRUE(target->moves.empty()) << "dropped while disabled";

    auto& late = GameObject::Create("late").AddComponent<PlayerControllerKeys>();
    Frame();
    // Enabled but unbound: this request survives two frames, because without a player it is kept
    // and not thrown away.
    late.Move(kRight);
    Frame();
    Frame();
    EXPECT_TRUE(target->moves.empty()) << "nothing is handed over without a player";
    late.SetPlayer(player, target);
    Frame();
    EXPECT_EQ(target->moves, std::vector<Index2>{kRight}) << "handed over at the first step after the binding";
}

// A hop starts in the frame after its key at any frame rate, and eight hops a second all come through, also when a
// frame is shorter than a physics step and runs none.
TEST_F(Controllers, EveryKeyIsHandedOverInTheNextFrameAtEveryFrameRate) {
    Make<PlayerControllerKeys>();
    for (float fps : {20.0f, 30.0f, 60.0f, 144.0f}) {
        // A dozen frames in a row, so that the frames without a physics step come up too.
        for (int i = 0; i < 12; ++i) {
            if (i % 2) Frame(1 / fps);  // shifts the pairs of frames against the physics steps
            target->moves.clear();
            Press(Key::J);
            Frame(1 / fps);
            EXPECT_TRUE(target->moves.empty()) << fps << " fps: the key is read after the frame's physics";
            Frame(1 / fps);
            EXPECT_EQ(target->moves, std::vector<Index2>{kRight}) << fps << " fps, frame " << i;
        }

        // Eight hops a second for two seconds, alternating.
        target->moves.clear();
        int pressed = 0;
        // Hops are due at 0, 0.125 and so on up to 1.875, which makes 16 key presses at each frame
        // rate.
        double clock = 0, nextHop = 0;
        while (clock < 2) {
            if (clock >= nextHop) {
                Press(pressed % 2 ? Key::J : Key::F);
                ++pressed;
                // Counts on from the planned time and not from clock, so late frames do not add
                // up. At 20 fps the keys after the first fall at 0.15 and 0.25, gaps of three and
                // two frames, which leaves each key time to be handed over before the next.
                nextHop += 0.125;
            }
            Frame(1 / fps);
            clock += 1 / fps;
        }
        // Gives a key read in the loop's last frame the further frame it would need.
        Frame(1 / fps);
        // Has to stop the test on a mismatch, as the loop below indexes moves up to pressed.
        ASSERT_EQ(static_cast<int>(target->moves.size()), pressed) << fps << " fps";
        for (int i = 0; i < pressed; ++i) EXPECT_EQ(target->moves[i], i % 2 ? kRight : kLeft) << fps << " fps";
    }
}

/// Counts the physics steps, to tell the frames that run none.
struct StepCounter : Component {
    static void Describe(Type<StepCounter>& type) { type.Base<Component>(); }
    int steps = 0;
    void PhysicsStep() override { ++steps; }
};

// Above 120 frames a second some frames run no physics step; a key in such a frame still replaces the one of the
// frame before, as the last request before a step wins.
TEST_F(Controllers, ALeftThenARightKeyBeforeOneStepGiveOnlyTheRightHopAtHighFrameRates) {
    Make<PlayerControllerKeys>();
    StepCounter& counter = GameObject::Create("steps").AddComponent<StepCounter>();
    for (float fps : {144.0f, 200.0f}) {
        int pairs = 0;
        for (int i = 0; i < 60; ++i) {
            // Runs one to seven frames, so the two keys meet the physics steps at shifting points
            // and both outcomes can come up.
            for (int k = 0; k <= i % 7; ++k) Frame(1 / fps);
            target->moves.clear();
            Press(Key::F);
            Frame(1 / fps);
            // Taken after the frame that reads F and compared after the one that reads J. An equal
            // count means that no step ran in J's frame, so F was still waiting and got replaced.
            const int before = counter.steps;
            Press(Key::J);
            Frame(1 / fps);
            const bool oneStep = counter.steps == before;
            Frame(1 / fps);
            Frame(1 / fps);
            if (!oneStep) {
                EXPECT_EQ(target->moves, (std::vector<Index2>{kLeft, kRight})) << fps << " fps: a step between";
                continue;
            }
            ++pairs;
            EXPECT_EQ(target->moves, std::vector<Index2>{kRight}) << fps << " fps, pair " << i;
        }
        // Without this the test would also pass if a step fell between the keys of every pair, and
        // the replacement would go unchecked.
        EXPECT_GT(pairs, 0) << fps << " fps: some pairs fall within one step";
    }
}

// The checks run in a fixed order: the player, then the controllable, then the cooldown. A cooling
// slot therefore still adds an entry to asked, while a missing player adds none.
TEST_F(Controllers, ASlotThatCoolsDownIsAskedAboutButNotUsed) {
    auto& tap = Make<PlayerControllerTap>();
    weaponSlot->SetTime(1);
    EXPECT_FALSE(tap.canUseWeapon());
    EXPECT_EQ(target->asked, std::vector<const Item*>{weapon}) << "the controllable is asked before the cooldown";

    target->asked.clear();
    target->allowItems = false;
    // The slot is ready again, so the refusal can only come from the controllable.
    weaponSlot->SetTime(0);
    EXPECT_FALSE(tap.canUseWeapon()) << "a refusal by the controllable wins over a ready slot";
    target->allowItems = true;
    EXPECT_TRUE(tap.canUseWeapon());

    tap.SetPlayer(nullptr, target);
    target->asked.clear();
    EXPECT_FALSE(tap.canUseSpecial());
    EXPECT_TRUE(target->asked.empty()) << "nothing is asked without a player";
}

TEST_F(Controllers, TapAreasGoDeadAtThePlayersDeath) {
    auto& left = GameObject::Create("left").AddComponent<EventTrigger>();
    auto& right = GameObject::Create("right").AddComponent<EventTrigger>();
    auto& weaponButton = GameObject::Create("weapon").AddComponent<EventTrigger>();
    auto& tap = GameObject::Create("tap").AddComponent<PlayerControllerTap>();
    tap.leftScreenTrigger = &left;
    tap.rightScreenTrigger = &right;
    tap.weaponTrigger = &weaponButton;
    tap.SetPlayer(player, target);
    // Hops would hide a doubled handler, as two equal requests before a step merge into one. The
    // weapon tap below would show it as two entries.
    tap.SetPlayer(player, target);  // bound again, as the tutorial does at its end
    Frame();

    PointerEventData pointer;
    left.OnPointerUp(pointer);
    left.OnPointerClick(pointer);
    Frame();
    EXPECT_TRUE(target->moves.empty()) << "only a pointer-down counts";
    left.OnPointerDown(pointer);
    Frame();
    EXPECT_EQ(target->moves, std::vector<Index2>{kLeft});
    // The item is queried during the call itself, so no frame is needed before the check.
    weaponButton.OnPointerDown(pointer);
    EXPECT_EQ(target->asked, std::vector<const Item*>{weapon}) << "once per tap, however often it was bound";

    // Called directly, without killing the player: this call alone has to silence the areas for
    // hops and items alike.
    tap.OnPlayerKilled(nullptr);
    target->moves.clear();
    target->asked.clear();
    left.OnPointerDown(pointer);
    right.OnPointerDown(pointer);
    weaponButton.OnPointerDown(pointer);
    Frame();
    EXPECT_TRUE(target->moves.empty());
    EXPECT_TRUE(target->asked.empty());
}

TEST_F(Controllers, TheAutomaticControllerHopsForwardOnItsCooldown) {
    auto& ai = Make<PlayerControllerAI>();
    ai.moveCooldown = 0.5f;
    // 59 frames are about 0.98 seconds, past the hop due at 0.5 but short of the one at 1.0. The
    // next 60 lead to about 1.98, after the hops at 1.0 and 1.5 and before the one at 2.0.
    for (int i = 0; i < 59; ++i) Frame(1.0f / 60);
    EXPECT_EQ(target->moves.size(), 1u) << "one hop per half second";
    for (int i = 0; i < 60; ++i) Frame(1.0f / 60);
    EXPECT_EQ(target->moves.size(), 3u);
    for (Index2 move : target->moves) EXPECT_TRUE(move == kLeft || move == kRight);
}

TEST_F(Controllers, OnlyTheAutomaticControllerAtPlayStartsTheNextRunAtTheHerosDeath) {
    // A run scene keeps a switched-off automatic controller beside the others; the hero's death must then leave the
    // scene to its death screen.
    int loads = 0;
    App::beforeLoadScene.Add(nullptr, [&loads] { ++loads; });
    auto& ai = Make<PlayerControllerAI>();
    ai.SetEnabled(false);
    player->hasHealth()->Kill(nullptr, true);
    EXPECT_EQ(loads, 0);

    auto& playing = Make<PlayerControllerAI>();
    GameObject& hero = GameObject::Create("second hero");
    hero.AddComponent<HasHealth>();
    Player& second = hero.AddComponent<Player>();
    // Make bound this controller to the first player, who is already dead; rebinding makes the
    // second hero's death the one it reacts to.
    playing.SetPlayer(&second, target);
    second.hasHealth()->Kill(nullptr, true);
    EXPECT_EQ(loads, 1);
    // The event is static and outlives the test, while its handler refers to the local loads. Left
    // in place, it would write to a dead variable at a later scene load.
    App::beforeLoadScene.Clear();
}

}  // namespace
