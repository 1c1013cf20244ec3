/*
 * Checks the arithmetic beneath the tweens without a clock or a scene: the ease curves at single
 * points, and the updaters that turn a progress from 0 to 1 into a value between two ends. An
 * updater hands each result to the callback it was built with, so the tests catch results in
 * captured locals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/tween/ease_functions.h"
#include "foundation/tween/value_updater.h"
#include "foundation/tween/x_tween.h"

namespace {

using namespace LumoTween;

TEST(Easing, CurvesAtTheirWorkedPoints) {
    struct Case {
        EaseSelection selection;
        float p;
        float expected;
    };
    // In-curves raise p to a power, and out-curves mirror that: quart at 0.5 is 1 - 0.5^4 =
    // 0.9375. In-out curves join two halves: quart at 0.25 is 8 * 0.25^4 = 0.03125, cubic at 0.75
    // is 1 - 4 * 0.25^3 = 0.9375.
    const std::vector<Case> cases = {
        {EaseSelection::Linear, 0.3f, 0.3f},
        {EaseSelection::EaseInSine, 0.5f, 1 - std::cos(0.5f * 1.5707964f)},
        {EaseSelection::EaseIn, 0.5f, 0.25f},
        {EaseSelection::EaseInCubic, -0.5f, -0.125f},  // the sign survives an odd power
        {EaseSelection::EaseInQuart, 0.5f, 0.0625f},
        {EaseSelection::EaseOutSine, 1, 1},
        {EaseSelection::EaseOut, 0.5f, 0.75f},
        {EaseSelection::EaseOutCubic, 0.5f, 0.875f},
        {EaseSelection::EaseOutQuart, 0, 0},
        {EaseSelection::EaseOutQuart, 1, 1},
        {EaseSelection::EaseOutQuart, 0.5f, 0.9375f},
        {EaseSelection::EaseInOutSine, 0.5f, 0.5f},
        {EaseSelection::EaseInOut, 0.5f, 0.5f},
        {EaseSelection::EaseInOut, 0.25f, 0.125f},
        {EaseSelection::EaseInOutCubic, 0.75f, 0.9375f},
        {EaseSelection::EaseInOutQuart, 0.25f, 0.03125f},
        {EaseSelection::EaseIn, 1.5f, 2.25f},  // an overshoot is not clamped by the curve
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseFunctions::getEaseForSelection(c.selection)(c.p), c.expected, 1e-6f)
            << static_cast<int>(c.selection) << " at " << c.p;
}

TEST(Easing, SelectionsOutsideTheListAreLinear) {
    EXPECT_EQ(EaseFunctions::getEaseForSelection(EaseSelection::EaseInOutQuart), &EaseFunctions::easeInOutQuart);
    for (int outside : {13, -1, 0})
        EXPECT_EQ(EaseFunctions::getEaseForSelection(EaseSelection(outside)), &EaseFunctions::linear);
    EXPECT_TRUE(std::isnan(EaseFunctions::easeInOut(std::nanf(""))));
}

TEST(ValueUpdaters, IntegersTruncateTowardZero) {
    std::vector<int32_t> written;
    IntValueUpdater ints(0, 3, [&](int32_t v) { written.push_back(v); });
    // The products are 0, 0.6, 1.2, 2.4 and 3; rounding would have made the second one 1. The
    // repeated 0 shows that an unchanged value is written again.
    for (float p : {0.0f, 0.2f, 0.4f, 0.8f, 1.0f}) ints.updateValue(p);
    EXPECT_EQ(written, (std::vector<int32_t>{0, 0, 1, 2, 3}));

    int64_t big = 0;
    // Near 100 million, neighbouring floats are 8 apart, so the final 1 is lost.
    LongValueUpdater longs(0, 100'000'001, [&](int64_t v) { big = v; });
    longs.updateValue(1);
    EXPECT_EQ(big, 100'000'000) << "single precision throughout";
}

TEST(ValueUpdaters, DirectCallsClampAndEndsCanMoveUnderATarget) {
    float value = 0;
    int writes = 0;
    FloatValueUpdater updater(2, 4, [&](float v) {
        value = v;
        ++writes;
    });
    // Progress is clamped to 1 and gives 4; carried on past the end it would give 5.
    updater.updateValue(1.5f);
    EXPECT_EQ(value, 4);
    updater.updateValue(0.5f);
    updater.setToValue(10, false);
    EXPECT_EQ(value, 3) << "nothing written without update";
    // The updater remembers its last progress, 0.5, and applies it to the new ends: halfway from 2
    // to 12 is 7.
    updater.setToValue(12, true);
    EXPECT_EQ(value, 7) << "the midpoint of the new range at once";
    writes = 0;
    updater.setFromToValues(0, 2, true);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(updater.ToString(), "[BaseUpdater] 0-2");
}

TEST(ValueUpdaters, VectorsRotationsAndColours) {
    Vec3 v{0};
    Vector3ValueUpdater vectors({0, 0, 0}, {2, 4, -2}, [&](const Vec3& x) { v = x; });
    vectors.updateValue(0.5f);
    EXPECT_EQ(v, Vec3(1, 2, -1));

    Quat q{1, 0, 0, 0};
    QuaternionValueUpdater turns(Math::Euler({0, 0, 0}), Math::Euler({0, 90, 0}), [&](const Quat& x) { q = x; });
    turns.updateValue(0.5f);
    EXPECT_NEAR(Math::ToEuler(q).y, 45, 1e-3f);
    EXPECT_NEAR(glm::length(q), 1, 1e-6f);

    Color c;
    ColorRangeUpdater range({0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, 1}, [&](const Color& x) { c = x; });
    // progress picks a point within each pair of colours, and the argument of updateValue blends
    // between the two points. At 0.5 the first pair gives 0.5 in every channel and the second a
    // half blue, so 1 yields the latter and 0 the former.
    range.progress = 0.5f;
    range.updateValue(1);
    EXPECT_EQ(c, Color(0, 0, 0.5f, 1));
    range.updateValue(0);
    EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(ValueUpdaters, SafeResetIgnoresAMissingTween) { XTween::SafeReset(nullptr); }

}  // namespace
