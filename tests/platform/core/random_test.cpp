/*
 * Checks a random generator whose one state is shared through static calls. Tests therefore seed
 * it or set its state before they draw, which makes the statistical checks repeatable: with the
 * same code they give the same counts on each run. The cases go from the raw sequence through
 * single values and ranges to points in and on unit shapes.
 */
#include "platform/core/random.h"

#include <array>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(Random, SeedGivesTheSameSequenceEverywhere) {
    // Pinned: a change here changes every seeded game.
    Random::Seed(42);
    EXPECT_EQ(Random::Next(), 0xa91e1cacu);
    EXPECT_EQ(Random::Next(), 0x207b36e9u);
    EXPECT_EQ(Random::Next(), 0x1c987ffau);
    EXPECT_EQ(Random::Next(), 0xd09fde9eu);

    Random::Seed(7);
    // The state is taken before the draws, so restoring it must replay the same three values.
    Random::State saved = Random::GetState();
    float first[3] = {Random::Value(), Random::Value(), Random::Value()};
    Random::SetState(saved);
    for (float v : first) EXPECT_EQ(Random::Value(), v);
    Random::Seed(8);
    EXPECT_NE(Random::Value(), first[0]);
}

TEST(Random, ValueReachesBothEnds) {
    // The output depends on the second word alone: 0 gives 0, and 0x831c71c7 gives all ones.
    Random::SetState({1, 0, 2, 3});
    EXPECT_EQ(Random::Value(), 0.0f);
    // A draw moves the state on, so it is set again before each of these checks.
    Random::SetState({1, 0x831c71c7u, 2, 3});
    EXPECT_EQ(Random::Value(), 1.0f);
    Random::SetState({1, 0, 2, 3});
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.1f);
    Random::SetState({1, 0x831c71c7u, 2, 3});
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);
}

TEST(Random, RangesStayInsideAndCoverTheirValues) {
    Random::Seed(1);
    std::array<int, 5> counts{};
    for (int i = 0; i < 50'000; ++i) {
        // The integer upper bound is excluded, so the draws are -2 to 2, and adding 2 turns them
        // into indexes 0 to 4.
        int n = Random::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        ++counts[n + 2];
    }
    // Chance alone gives a spread of about 90 around 10,000, so 400 leaves room without hiding a
    // real bias.
    for (int count : counts) EXPECT_NEAR(count, 10'000, 400);
    EXPECT_EQ(Random::Range(4, 4), 4);
    // An empty or reversed integer range gives its first bound; the float form below takes
    // reversed bounds as the same interval.
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The width of this range does not fit in an int, so it catches signed overflow in the
    // calculation.
    int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());

    double sum = 0;
    for (int i = 0; i < 50'000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        float f = Random::Range(0.1f, 0.3f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.3f);
        float reversed = Random::Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    EXPECT_NEAR(sum / 50'000, 0.5, 0.01);
}

TEST(Random, ShapesStayOnOrInsideTheirUnitShape) {
    Random::Seed(3);
    Vec3 insideSum{0}, onSum{0};
    for (int i = 0; i < 10'000; ++i) {
        Vec3 inside = Random::InsideUnitSphere();
        ASSERT_LE(glm::length(inside), 1.0f + 1e-6f);
        insideSum += inside;
        Vec3 on = Random::OnUnitSphere();
        ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
        onSum += on;
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-6f);
    }
    // Centred: no direction is favoured.
    EXPECT_LT(glm::length(insideSum / 10'000.0f), 0.03f);
    // The mean of 10,000 even directions is typically about 0.01 long, so 0.03 shows a lean
    // without failing on chance.
    EXPECT_LT(glm::length(onSum / 10'000.0f), 0.03f);
}

}  // namespace
