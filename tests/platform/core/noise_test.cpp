/*
 * Checks two-dimensional Perlin noise by its properties (the value at whole-number points, the
 * range, the smoothness) and then by pinned samples that catch a change in the noise itself.
 */
#include "platform/core/noise.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(Noise, IsHalfAtWholeNumberPoints) {
    for (float x : {0.0f, 1.0f, -3.0f, 17.0f, 255.0f, 256.0f, -1000.0f})
        for (float y : {0.0f, 2.0f, -5.0f, 99.0f}) EXPECT_EQ(Noise::Perlin(x, y), 0.5f) << x << ", " << y;
}

TEST(Noise, StaysWithinZeroToOneAndUsesTheRange) {
    // Starts with the ends swapped, so the first sample replaces both.
    float low = 1, high = 0;
    for (int i = -200; i < 200; ++i)
        for (int j = -200; j < 200; ++j) {
            float n = Noise::Perlin(i * 0.173f, j * 0.191f);
            low = std::min(low, n);
            high = std::max(high, n);
        }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    // Staying within bounds is not enough: noise squeezed around 0.5 would pass the two checks
    // above but fail these.
    EXPECT_LT(low, 0.15f);
    EXPECT_GT(high, 0.85f);
}

TEST(Noise, ChangesSmoothly) {
    for (int i = 0; i < 2000; ++i) {
        float x = i * 0.0731f - 40, y = i * 0.0457f - 20;
        float n = Noise::Perlin(x, y);
        // A step of 0.001 may change the value by less than 0.005, so a jump at a cell border
        // would show.
        EXPECT_LT(std::fabs(Noise::Perlin(x + 0.001f, y) - n), 0.005f);
        EXPECT_LT(std::fabs(Noise::Perlin(x, y + 0.001f) - n), 0.005f);
    }
}

TEST(Noise, IsTheSameEverywhere) {
    // Pinned: levels and wobbles made from the noise must not change between builds.
    EXPECT_NEAR(Noise::Perlin(0.5f, 0.5f), 0.875f, 1e-6f);
    EXPECT_NEAR(Noise::Perlin(-12.3f, 4.56f), 0.7160642f, 1e-6f);
    EXPECT_EQ(Noise::Perlin(3.5f, 1.25f), Noise::Perlin(3.5f + 256, 1.25f));  // repeats every 256 units
}

}  // namespace
