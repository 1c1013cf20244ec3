/*
 * Runs items that stay at work on the player after use, on a clock moved by hand. The fixture
 * builds a charm with a ten-second duration and reads back four player flags, so a test can
 * compare the state while the item works with the state after it ends. A second item kind notes
 * the clock time of its ticks in a vector owned by the test. Items are set up first, then used,
 * then time is run, and completion is counted through onComplete.
 */
#include <gtest/gtest.h>

#include <vector>

#include "run/items/duration_item.h"
#include "run/items/tick_down_item.h"
#include "run/items_kit.h"

namespace {

class Charm : public DurationItem {
public:
    static void Describe(::Type<Charm>& type) { type.Base<DurationItem>(); }
};

class Volley : public TickDownItem {
public:
    static void Describe(::Type<Volley>& type) { type.Base<TickDownItem>(); }
    /// Kept by the test, which outlives the item.
    std::vector<double>* tickTimes = nullptr;

protected:
    void OnTick() override {
        if (tickTimes) tickTimes->push_back(Time::time());
    }
};

class RetainedItems : public ItemWorld {
protected:
    Charm& MakeCharm() {
        Charm& charm = GameObject::Create("charm").AddComponent<Charm>();
        charm.duration = 10;
        charm.blocksPlayerControls = true;
        charm.canBeHurt = false;
        charm.pauseLifebar = true;
        charm.pauseChargebar = true;
        // The handler counts on the fixture, so two charms in one test add up: the second to end
        // makes the count 2.
        charm.onComplete.Add(nullptr, std::function<void()>([this] { ++completions; }));
        return charm;
    }
    /// What the charm changes on the player: controls, health, life bar, charge bar.
    std::vector<bool> PlayerState() const {
        return {player->canBeControlled, health->enabled(), lifebar->paused(), chargeBar->paused()};
    }
    int completions = 0;
};

// Both vectors follow the order of PlayerState: controls, health, life bar paused, charge bar
// paused. The first two are true when free, the last two when held.
const std::vector<bool> kFree = {true, true, false, false};
const std::vector<bool> kHeld = {false, false, true, true};

TEST_F(RetainedItems, ADurationItemHoldsThePlayerForItsTimeAndRestoresItAtTheEnd) {
    Charm& charm = MakeCharm();
    Ref<Charm> ref(charm);
    charm.Use(player);
    EXPECT_EQ(PlayerState(), kHeld);
    EXPECT_EQ(charm.transform().parent(), &player->transform()) << "it goes along with the player";

    Run(9.9f);
    EXPECT_EQ(PlayerState(), kHeld);
    Run(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(PlayerState(), kFree);
    world.Frame(0.01f);
    EXPECT_FALSE(ref) << "a completed item is destroyed";
}

TEST_F(RetainedItems, AnItemEndedEarlyRestoresThePlayerButADeadPlayerIsLeftAsItIs) {
    Charm& early = MakeCharm();
    early.Use(player);
    Run(3);
    // Finishing the timer at 3 of the 10 seconds ends the item by its normal path, so the player
    // is restored.
    early.timer()->Finish();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(PlayerState(), kFree);
    world.Frame(0.01f);

    Charm& lasting = MakeCharm();
    Ref<Charm> ref(lasting);
    lasting.Use(player);
    // Death is staged by hand, the flag before the event, so that a handler of onKilled that reads
    // the flag finds the player dead.
    health->killed = true;
    health->onKilled.Raise(nullptr);
    EXPECT_EQ(completions, 2) << "the player's death ends the item at once";
    EXPECT_EQ(PlayerState(), kHeld) << "nothing of a dead player is restored";
    world.Frame(0.01f);
    EXPECT_FALSE(ref);
}

TEST_F(RetainedItems, AResetGivesTheFullDurationAgain) {
    Charm& charm = MakeCharm();
    charm.Use(player);
    Run(6);
    charm.Reset();
    // By now about 15.9 s have passed since the use. Without the restart at 6 s the charm would
    // have completed at 10 s.
    Run(9.9f);
    EXPECT_EQ(completions, 0);
    Run(0.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(RetainedItems, ATickDownItemTicksAtItsUseAndThenEverySecondUntilItsTicksAreSpent) {
    struct Case {
        int ticks;
        bool autoTick;
        size_t expectedTicks;
        bool completes;
    };
    // With three automatic ticks they fall at 0, 1 and 2 s, inside the 3 s run. With one, the tick
    // of the use spends it. With autoTick off, the use ticks once and two remain.
    for (const Case c : {Case{3, true, 3, true}, Case{1, true, 1, true}, Case{3, false, 1, false}}) {
        Volley& volley = GameObject::Create("volley").AddComponent<Volley>();
        Ref<Volley> ref(volley);
        std::vector<double> tickTimes;
        volley.tickTimes = &tickTimes;
        volley.ticks = c.ticks;
        volley.autoTick = c.autoTick;
        int done = 0;
        volley.onComplete.Add(nullptr, std::function<void()>([&] { ++done; }));
        const double start = Time::time();
        volley.Use(player);
        Run(3);
        ASSERT_EQ(tickTimes.size(), c.expectedTicks) << "ticks " << c.ticks << " auto " << c.autoTick;
        EXPECT_EQ(done, c.completes ? 1 : 0) << "ticks " << c.ticks << " auto " << c.autoTick;
        EXPECT_EQ(!ref, c.completes) << "a completed item is destroyed";
        // Ticks are due at whole seconds from the use. The margin of 0.06 s is just over one 0.05
        // s clock step.
        for (size_t i = 0; i < tickTimes.size(); ++i)
            EXPECT_NEAR(tickTimes[i] - start, static_cast<double>(i), 0.06) << "tick " << i;
        if (!c.autoTick) {
            // Ref still holds here because the item has not completed. One tick came from the use,
            // so these two make the third and last.
            ref->Tick();
            ref->Tick();
            EXPECT_EQ(done, 1) << "a kind's own ticks end it too";
        }
        world.Frame(0.01f);
    }
}

TEST_F(RetainedItems, ATickDownItemWithoutAPlayerCompletesAndDoesNothing) {
    Volley& volley = GameObject::Create("volley").AddComponent<Volley>();
    std::vector<double> tickTimes;
    volley.tickTimes = &tickTimes;
    // Tick is called without a Use before it, so the item has no player. It is already completed
    // when the call returns, and OnTick was not reached.
    volley.Tick();
    EXPECT_TRUE(volley.completed());
    EXPECT_TRUE(tickTimes.empty());
}

}  // namespace
