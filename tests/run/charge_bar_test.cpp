/*
 * Tests the bar of charge cells and the two combo counters. A bar is built with given fills,
 * changed by whole charges, by a total, by an amount or by running frames, and its cells are then
 * compared one by one. The combos are driven by Tick, and the decaying one also by frames of the
 * test's own world, while a listener counts the changes they announce.
 */
#include <gtest/gtest.h>

#include <vector>

#include "run/hud/charge_bar.h"
#include "run/hud/combo_tracker.h"
#include "run_kit.h"

namespace {

using Cells = std::vector<float>;

class Charges : public RunWorld {};

TEST_F(Charges, WholeChargesAndTotalsMoveTheCellsAsAgreed) {
    // retain is passed to Adjust alone and says whether a partly filled cell survives when a
    // charge is taken. From 1, 1, 0.4 the loss of one charge gives 1, 0, 0 without it and 1, 0.4,
    // 0 with it.
    struct Case {
        Cells start;
        enum { Adjust, Set, Fill } op;
        float value;
        bool retain;
        Cells end;
    };
    // Adding 5 or taking 999 stops at a full or an empty bar. A total of 2.25 becomes 1, 1, 0.25,
    // and adding 0.7 to a cell at 0.6 fills it and drops the 0.3 left over.
    const Case cases[] = {
        {{1, 1, 0.4f}, Case::Adjust, -1, false, {1, 0, 0}},      {{1, 1, 0.4f}, Case::Adjust, -1, true, {1, 0.4f, 0}},
        {{1, 1, 1}, Case::Adjust, -1, true, {1, 1, 1}},          {{1, 0.5f, 0}, Case::Adjust, 5, false, {1, 1, 1}},
        {{1, 0.5f, 0}, Case::Adjust, -999, false, {0, 0, 0}},    {{1, 0.5f, 0}, Case::Set, 2.25f, false, {1, 1, 0.25f}},
        {{1, 1, 0.5f}, Case::Set, 1.2f, false, {1, 0.2f, 0.5f}}, {{0.6f, 0, 0}, Case::Fill, 0.7f, false, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        ChargeBar& bar = MakeChargeBar(c.start);
        if (c.op == Case::Adjust) bar.AdjustCharges(static_cast<int>(c.value), c.retain);
        if (c.op == Case::Set) bar.SetChargeAmount(c.value);
        if (c.op == Case::Fill) bar.AdjustAmount(c.value);
        const Cells got = Fills(bar);
        // The pointer difference is the index of the case in the table, which names the case that
        // failed.
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.end[i], 1e-5) << "case " << (&c - cases);
        Destroy(bar.gameObject());
    }
    ChargeBar& bar = MakeChargeBar({1, 1, 0.4f});
    // Full cells alone count as charges, so the 0.4 goes into the total but not into the count.
    EXPECT_EQ(bar.charges(), 2);
    EXPECT_NEAR(bar.totalChargeAmount(), 2.4f, 1e-5);
    EXPECT_TRUE(bar.HasCharges(2));
    EXPECT_FALSE(bar.HasCharges(3));
}

TEST_F(Charges, APausedBarNeitherFillsNorChangesChargesButTakesATotal) {
    ChargeBar& bar = MakeChargeBar({1, 0, 0});
    bar.fillRate = 2;
    bar.SetPaused(true);
    // Half a second at rate 2 would fill a whole cell if the bar were not paused.
    Frames(30);
    bar.AdjustCharges(1, false);
    bar.AdjustAmount(0.5f);
    EXPECT_EQ(Fills(bar), (Cells{1, 0, 0}));
    bar.SetChargeAmount(2);
    EXPECT_EQ(Fills(bar), (Cells{1, 1, 0}));
}

TEST_F(Charges, CellsFillOverUnscaledTimeAndGlowWhenFull) {
    ChargeBar& bar = MakeChargeBar({0, 0, 0});
    bar.fillRate = 4;  // a cell every quarter second
    world.SetTimeScale(0.5f);
    // 0.3 s at rate 4 is 1.2 cells: 15 frames fill the first, and the three left bring the second
    // to 0.2. On the scaled clock it would be 0.15 s, and no cell would be full.
    Frames(18);  // 0.3 s of wall time
    EXPECT_EQ(bar.charges(), 1);
    EXPECT_NEAR(bar.fill(1), 0.2f, 0.02f) << "filled on unscaled time, no overflow carried";
    Frames(1);
    EXPECT_TRUE(bar.glows[0]->gameObject().activeSelf());
    EXPECT_FALSE(bar.glows[1]->gameObject().activeSelf());
    EXPECT_GT(bar.glows[0]->color.a, 0.9f) << "a new glow starts bright and fades";
    world.SetTimeScale(1);
    // One frame more than the 120 that make up 2 s, so that the fade has ended.
    Frames(121);  // the fade lasts 2 s of the default clock
    EXPECT_NEAR(bar.glows[0]->color.a, ChargeBar::GLOW_ALPHA, 1e-3);
    bar.AdjustCharges(-3, false);
    Frames(1);
    EXPECT_FALSE(bar.glows[0]->gameObject().activeSelf()) << "an emptied cell loses its glow";
}

TEST(Combo, TicksStayBetweenTheirBoundsAndTellOnlyOfChanges) {
    World world;
    auto& combo = GameObject::Create("combo").AddComponent<ComboTracker>();
    combo.maxTicks = 5;
    int changes = 0;
    combo.onChange.Add(nullptr, [&] { ++changes; });
    // The count starts at 1, so four ticks reach the ceiling of 5.
    for (int i = 0; i < 4; ++i) combo.Tick();
    EXPECT_EQ(combo.amount(), 5);
    EXPECT_FLOAT_EQ(combo.amountNormalized(), 1);
    combo.Tick();
    EXPECT_EQ(changes, 4) << "a tick at the ceiling changes nothing";
    combo.Reset();
    EXPECT_EQ(combo.amount(), 1);
    EXPECT_FLOAT_EQ(combo.amountNormalized(), 0);
    combo.minTicks = 3;
    // From 1 this tick lands on the new minimum of 3, not on 2 or 4.
    combo.Tick();
    EXPECT_EQ(combo.amount(), 3) << "the minimum is applied first";
    // Equal bounds leave no span to divide by, and the normalized amount has to be 0 then.
    combo.maxTicks = combo.minTicks;
    EXPECT_FLOAT_EQ(combo.amountNormalized(), 0);
}

TEST(Combo, TheDecayingComboLosesATickPerPeriodDownToOne) {
    World world;
    auto& combo = GameObject::Create("combo").AddComponent<ComboTracker2>();
    combo.timePerTick = 0.5f;
    int changes = 0;
    combo.onChange.Add(nullptr, [&] { ++changes; });
    for (int i = 0; i < 7; ++i) combo.Tick();
    EXPECT_EQ(combo.amount(), 8) << "no ceiling";
    EXPECT_FLOAT_EQ(combo.amountNormalized(), 8.0f / 5) << "not clamped";
    // 31 frames are about 0.517 s, which holds one period of 0.5 and no second one.
    for (int i = 0; i < 31; ++i) world.Frame(1 / 60.0f);  // just past 0.5 s
    EXPECT_EQ(combo.amount(), 7);
    // Ten seconds is far more than the six periods needed to get from 7 to 1; the rest shows that
    // the decay stops there.
    for (int i = 0; i < 600; ++i) world.Frame(1 / 60.0f);
    EXPECT_EQ(combo.amount(), 1);
    // Seven changes up from 1 to 8 and seven down again; the periods spent at 1 announce nothing.
    EXPECT_EQ(changes, 7 + 7);
}

}  // namespace
