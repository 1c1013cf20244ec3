#include "platform/animation/curve.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(Curve, HelpersPassThroughTheirEndsAndClampOutside) {
    Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(2), 15);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 20);
    EXPECT_FLOAT_EQ(line.Evaluate(-100), 10);
    EXPECT_FLOAT_EQ(line.Evaluate(100), 20);

    Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // starts slowly
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);  // and arrives slowly
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);

    EXPECT_FLOAT_EQ(Curve::Constant(4).Evaluate(-7), 4);
    EXPECT_FLOAT_EQ(Curve::Linear(2, 0, 2, 5).Evaluate(0), 5);  // an instant change is its end throughout
    EXPECT_EQ(Curve().Evaluate(3), 0);
}

TEST(Curve, FollowsItsTangents) {
    // Hermite: the slope at each key is its tangent, so a rising out-tangent overshoots a flat pair of keys.
    Curve bump({{0, 0, 0, 4}, {1, 0, -4, 0}});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
    float h = 1e-3f;
    EXPECT_NEAR((bump.Evaluate(h) - bump.Evaluate(0)) / h, 4, 0.01f);
    EXPECT_NEAR((bump.Evaluate(1) - bump.Evaluate(1 - h)) / h, -4, 0.01f);

    float inf = std::numeric_limits<float>::infinity();
    Curve step({{0, 1, 0, inf}, {1, 2, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 2);
}

TEST(Curve, KeepsKeysSortedByTime) {
    Curve curve({{2, 20}, {0, 0}, {1, 10}, {1, 11}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].value, 11);  // the last key given at a time stays
    EXPECT_EQ(curve.AddKey({0.5f, 5}), 1u);
    EXPECT_EQ(curve.AddKey({3, 30}), 4u);
    EXPECT_EQ(curve.AddKey({1, 12}), 2u);  // replaces
    float previous = -1;
    for (const Keyframe& k : curve.Keys()) {
        EXPECT_GT(k.time, previous);
        previous = k.time;
    }
    EXPECT_EQ(curve.Keys().size(), 5u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 12);
    curve.RemoveKey(0);
    EXPECT_FLOAT_EQ(curve.StartTime(), 0.5f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 3);
    EXPECT_THROW(curve.RemoveKey(9), std::out_of_range);
}

}  // namespace
