/*
 * Pins down the arithmetic and text forms of small value types: integer indices, number ranges,
 * maths helpers, colour tags and layer numbers. Most checks concern edges, such as negative
 * operands, overflow, touching ranges and zero sums. Only the layer test works on shared state,
 * which it resets around itself.
 */
#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "foundation/core/colors.h"
#include "foundation/core/game_layers.h"
#include "foundation/core/index.h"
#include "foundation/core/math_utils.h"
#include "foundation/core/number_range.h"

namespace {

TEST(Index2Test, TextSignsVectorsAndWrapping) {
    Index2 i(2, -3);
    EXPECT_EQ(i.ToString(), "[2,-3]");
    EXPECT_EQ(Index2::Sign0(i), Index2(1, -1));
    EXPECT_EQ(Index2::Sign0(Index2::ZERO), Index2::ZERO);
    // Fractions are cut toward zero rather than floored, so -0.7 gives 0, not -1; the third
    // component is dropped.
    EXPECT_EQ(Index2::FromVector2({-0.7f, 1.9f, 5}), Index2(0, 1));
    // The flag picks the plane: true puts the second number in z, false in y.
    EXPECT_EQ(Index2(2, 5).AsVector2(true), Vec3(2, 0, 5));
    EXPECT_EQ(Index2(2, 5).AsVector2(false), Vec3(2, 5, 0));
    EXPECT_EQ(Index2::UP + Index2::RIGHT - Index2::DOWN, Index2(1, 2));
    EXPECT_EQ(Index2(INT32_MAX, 0) + Index2::RIGHT, Index2(INT32_MIN, 0)) << "32-bit wrap-around";
    // LEFT equals (-1, 0), so hashing must agree with equality for three entries to collapse to
    // two.
    std::unordered_set<Index2> set{Index2::LEFT, Index2(-1, 0), Index2::UP};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Index3Test, DivisionTruncatesTowardZero) {
    EXPECT_EQ(Index3(-17, 16, 31) / 16, Index3(-1, 1, 1));
    EXPECT_EQ(Index3(-1, 0, 0) / 16, Index3(0, 0, 0));
    EXPECT_EQ(Index3(1, -2, 3) * 3, Index3(3, -6, 9));
    EXPECT_EQ(Index3(1, 2, 3) - Index3(1, 1, 1) + Index3(0, 0, 1), Index3(0, 1, 3));
    EXPECT_EQ(Index3::FromVector3({-1.5f, 2.5f, 0.2f}), Index3(-1, 2, 0));
    EXPECT_EQ(Index3(1, 2, 3).AsVector3(), Vec3(1, 2, 3));
    EXPECT_EQ(Index3(1, -2, 3).ToString(), "[1,-2,3]");
}

TEST(NumberRangeTest, EndsAreIncludedAndEmptyIntersectionsStay) {
    NumberRange r(1, 3);
    EXPECT_TRUE(r.Contains(1));
    EXPECT_TRUE(r.Contains(3));
    EXPECT_FALSE(r.Contains(3.01f));
    EXPECT_EQ(r.length(), 2);
    // The result takes the larger minimum, 2, and the smaller maximum, 1. A minimum above the
    // maximum is how an empty intersection shows.
    EXPECT_EQ(NumberRange(0, 1).Intersection(NumberRange(2, 3)), NumberRange(2.0f, 1.0f));
    struct Case {
        float min1, max1, min2, max2;
        bool meets;
    };
    // Ranges that share just an end point meet, as 0..1 and 1..2 do.
    for (const Case& c : {Case{0, 1, 1, 2, true}, Case{0, 1, 1.5f, 2, false}, Case{0, 10, 2, 3, true},
                          Case{2, 3, 0, 10, true}, Case{1, 2, 0, 1, true}})
        EXPECT_EQ(NumberRange::Intersects(c.min1, c.max1, c.min2, c.max2), c.meets)
            << c.min1 << ".." << c.max1 << " and " << c.min2 << ".." << c.max2;
}

TEST(MathUtilsTest, ModAndWeights) {
    EXPECT_EQ(MathUtils::Mod(7, 3), 1);
    // The result takes the divisor's sign here, unlike C++ %: -7 % 3 is -1, and adding 3 gives 2.
    EXPECT_EQ(MathUtils::Mod(-7, 3), 2);
    EXPECT_EQ(MathUtils::Mod(-1, 5), 4);
    struct Case {
        std::vector<float> weights;
        float total, cap;
        std::vector<float> expected;
    };
    // The factor is total / sum, limited by the cap: 8 / 4 = 2 is cut to 1.5 in the first row,
    // while 2 / 4 = 0.5 applies in full in the second.
    const std::vector<Case> cases = {
        {{1, 1, 2}, 8, 1.5f, {1.5f, 1.5f, 3}},  // scaled up, but by no more than the cap
        {{1, 3}, 2, 1.5f, {0.5f, 1.5f}},        // scaled down to the total
        {{0, 0}, 5, 2, {0, 0}},                 // a sum of 0 takes the cap
    };
    // Each case is copied because the weights are changed in place.
    for (Case c : cases) {
        MathUtils::NormalizeWeights(c.weights, c.total, c.cap);
        EXPECT_EQ(c.weights, c.expected);
    }
}

TEST(ColorsTest, RichTextWrapsTheValue) {
    EXPECT_EQ(Colors::RichTextGold(250), "<color='#ffea00'>250</color>");
    EXPECT_EQ(Colors::RichTextBlue("Ninja"), "<color='#66bbff'>Ninja</color>");
    EXPECT_EQ(Colors::RichTextGreen(1.5), "<color='#44ee44'>1.5</color>");
}

TEST(GameLayersTest, NamesAreReadFromTheLayerTable) {
    // The layer table outlives a single test, so it is cleared first for the -1 check to hold and
    // again at the end to leave no portrait layer behind.
    Layers::Reset();
    EXPECT_EQ(Layers::DEFAULT(), 0);
    EXPECT_EQ(Layers::PORTRAIT(), -1) << "not defined";
    Layers::Define(12, "portrait");
    EXPECT_EQ(Layers::PORTRAIT(), 12);
    Layers::Reset();
}

}  // namespace
