/*
 * Drives a gold counter through the static currency event, which carries the old balance, the new
 * one and whether the pick-up was critical. No save is needed, as the tests raise the event
 * themselves. The clock is then stepped by hand to look at the count-up part way and after its
 * end.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/clock_kit.h"
#include "platform/ui/text.h"
#include "progression/save/save.h"
#include "screens/scenes/hud/currency_view.h"

namespace {

/// A gold counter showing 100, with its start step done.
class GoldWorld : public ClockWorld {
protected:
    void SetUp() override {
        GameObject& object = GameObject::Create("gold");
        view = &object.AddComponent<CurrencyView>();
        view->text = &GameObject::Create("gold text").AddComponent<Text>();
        // The frame comes before the 100 is written, so that nothing the start step shows can
        // replace it.
        world.Frame(1 / 60.0f);
        view->text->SetText("100");
    }
    std::string Shown() const { return view->text->GetText(); }

    CurrencyView* view = nullptr;
};

// Gains below 10 show at once. From 50 to 2000 the duration grows evenly from 3 to 12 and is held
// at those ends outside that range: 1025 lies half way, so it takes 3 + 0.5 * 9 = 7.5.
TEST_F(GoldWorld, LargeGainsCountUpForLongerTheLargerTheyAre) {
    struct Case {
        int gain;
        float duration;  // 0: shown at once
    } cases[] = {{9, 0}, {10, 3}, {50, 3}, {1025, 7.5f}, {2000, 12}, {5000, 12}};
    int balance = 100;
    for (const Case& c : cases) {
        Save::onCurrencyTransaction.Raise(balance, balance + c.gain, false);
        balance += c.gain;
        if (c.duration == 0) {
            EXPECT_EQ(Shown(), std::to_string(balance)) << c.gain;
            continue;
        }
        EXPECT_FLOAT_EQ(view->tween->GetDuration(), c.duration) << c.gain;
        EXPECT_EQ(Shown(), std::to_string(balance - c.gain)) << c.gain << ": counts from the old balance";
        clock.Step(c.duration * 0.5f);
        EXPECT_NE(Shown(), std::to_string(balance)) << c.gain;  // ease-out: 94% of the way
        // The two steps add up to 1.01 of the duration, just past the end, so rounding cannot
        // leave the tween unfinished.
        clock.Step(c.duration * 0.51f);
        EXPECT_EQ(Shown(), std::to_string(balance)) << c.gain;
    }
}

TEST_F(GoldWorld, SpendingDuringACountUpFinishesItFirst) {
    Save::onCurrencyTransaction.Raise(100, 600, false);
    // A gain of 500 counts for about 5 seconds, so after 1 second the tween is still running when
    // the spending arrives.
    clock.Step(1);
    Save::onCurrencyTransaction.Raise(600, 450, false);
    EXPECT_EQ(Shown(), "450");
    EXPECT_FALSE(view->tween->isRunning());
    clock.Step(10);
    EXPECT_EQ(Shown(), "450");  // the finished count-up does not write 600 later
}

TEST_F(GoldWorld, CriticalPickUpsInARowCountTheStreakAndAPlainOneEndsIt) {
    for (int i = 0; i < 3; ++i) Save::onCurrencyTransaction.Raise(100 + i, 101 + i, true);
    EXPECT_EQ(view->critStreak, 3);
    Save::onCurrencyTransaction.Raise(103, 104, false);
    EXPECT_EQ(view->critStreak, 0);
    Save::onCurrencyTransaction.Raise(104, 200, true);  // a count-up leaves the streak alone
    EXPECT_EQ(view->critStreak, 0);
}

}  // namespace
