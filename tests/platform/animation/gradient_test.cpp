/*
 * Checks how a gradient turns colour and alpha keys into one colour, blended or fixed, and how it
 * treats missing or too many keys.
 */
#include "platform/animation/gradient.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace {

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);

TEST(Gradient, BlendsColourAndAlphaKeysApart) {
    // Keys given out of order, and alpha keys at other times than colour keys.
    const Gradient::ColorKey colors[] = {{blue, 1}, {red, 0}, {green, 0.5f}};
    // Alpha falls from 1 at 0.2 to 0 at 0.6, independently of the colours. At 0.25 it is 1 - 0.05
    // / 0.4 = 0.875, while the colour is halfway from red to green. Outside the keys the nearest
    // one holds.
    const Gradient::AlphaKey alphas[] = {{1, 0.2f}, {0, 0.6f}};
    Gradient g(colors, alphas);
    ExpectColor(g.Evaluate(0), {1, 0, 0, 1});
    ExpectColor(g.Evaluate(0.25f), {0.5f, 0.5f, 0, 0.875f});
    ExpectColor(g.Evaluate(0.5f), {0, 1, 0, 0.25f});
    ExpectColor(g.Evaluate(0.75f), {0, 0.5f, 0.5f, 0});
    ExpectColor(g.Evaluate(1), {0, 0, 1, 0});
    ExpectColor(g.Evaluate(-1), {1, 0, 0, 1});
    ExpectColor(g.Evaluate(2), {0, 0, 1, 0});
}

TEST(Gradient, FixedModeHoldsEachKeyUpToItsTime) {
    const Gradient::ColorKey colors[] = {{red, 0.25f}, {green, 0.5f}, {blue, 0.75f}};
    const Gradient::AlphaKey alphas[] = {{0.5f, 0.5f}, {1, 1}};
    Gradient g(colors, alphas, Gradient::Mode::Fixed);
    ExpectColor(g.Evaluate(0.1f), {1, 0, 0, 0.5f});
    // A key's own time still belongs to it: 0.25 is red, and green starts just after. Past the
    // last key, its colour stays.
    ExpectColor(g.Evaluate(0.25f), {1, 0, 0, 0.5f});
    ExpectColor(g.Evaluate(0.3f), {0, 1, 0, 0.5f});
    ExpectColor(g.Evaluate(0.6f), {0, 0, 1, 1});
    ExpectColor(g.Evaluate(0.9f), {0, 0, 1, 1});
}

TEST(Gradient, DefaultsAndLimits) {
    ExpectColor(Gradient().Evaluate(0.3f), {1, 1, 1, 1});
    const Gradient::ColorKey one[] = {{green, 0.4f}};
    // Without alpha keys the gradient is opaque, and a single colour key covers all times.
    ExpectColor(Gradient(one, {}).Evaluate(0.9f), {0, 1, 0, 1});

    std::vector<Gradient::ColorKey> nine(9, {red, 0});
    Gradient g;
    EXPECT_THROW(g.SetKeys(nine, {}), std::invalid_argument);
    ExpectColor(g.Evaluate(0.5f), {1, 1, 1, 1});  // unchanged by the refused keys
    // Eight keys are the most allowed, even when they share one time.
    EXPECT_NO_THROW(g.SetKeys(std::span(nine).first(8), {}));
}

}  // namespace
