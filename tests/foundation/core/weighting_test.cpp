/*
 * Tests weighted random choice by counting many draws against expected shares, then checks its
 * edges with fixed inputs. Section supplies the weights through the Weighted interface, so the
 * same code can read and rescale them. Probability, normalising and two collection helpers are
 * checked with exact numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "foundation/core/weighting.h"
#include "foundation/core/x_collections.h"

namespace {

struct Section : Weighting::Weighted {
    explicit Section(float w) : w(w) {}
    float weighting() const override { return w; }
    void SetWeighting(float value) override { w = value; }
    float w;
};

std::vector<Section> Sections(std::initializer_list<float> weights) {
    std::vector<Section> list;
    for (float w : weights) list.emplace_back(w);
    return list;
}

/// How often each index comes back in `draws` picks.
std::vector<int> Histogram(const std::vector<Section>& list, int exclude, int draws) {
    std::vector<int> counts(list.size(), 0);
    // An index of -1 would become a huge size_t, and at() would then throw instead of counting
    // outside the vector.
    for (int i = 0; i < draws; ++i) ++counts.at(static_cast<size_t>(Weighting::RandomWeightedIndex(list, exclude)));
    return counts;
}

TEST(WeightingTest, DrawsFollowTheWeights) {
    // A fixed seed makes the draws repeat from run to run, so the tolerance below cannot fail by
    // chance now and then.
    Random::Seed(7);
    struct Case {
        const char* name;
        std::vector<Section> list;
        int exclude;
        std::vector<float> shares;
    };
    // Shares are weight over the sum of what may be drawn: 1 / 4 and 3 / 4 in the first row, 1 / 2
    // each once index 1 is excluded. Exclusion gives way when nothing else has weight.
    const std::vector<Case> cases = {
        {"1, 0, 3", Sections({1, 0, 3}), -1, {0.25f, 0, 0.75f}},
        {"1, 1, 1 without 1", Sections({1, 1, 1}), 1, {0.5f, 0, 0.5f}},
        {"all 0: uniform, the excluded one too", Sections({0, 0, 0}), 2, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}},
        {"only the excluded one can be drawn", Sections({0, 5, 0}), 1, {0, 1, 0}},
    };
    // At a share of 0.5 the standard deviation is about 0.0035, so 0.015 leaves roughly four of
    // them.
    const int draws = 20000;
    for (const Case& c : cases) {
        std::vector<int> counts = Histogram(c.list, c.exclude, draws);
        for (size_t i = 0; i < counts.size(); ++i)
            EXPECT_NEAR(counts[i] / float(draws), c.shares[i], 0.015f) << c.name << ", index " << i;
    }
}

TEST(WeightingTest, EdgesOfTheDraw) {
    std::vector<Section> none;
    Random::State before = Random::GetState();
    EXPECT_EQ(Weighting::RandomWeightedIndex(none, -1), -1);
    EXPECT_EQ(Random::GetState(), before) << "no number drawn for an empty list";

    auto list = Sections({0, 2});
    // The last argument is a fraction of the total given before it. With 2.5 and 1 the target is
    // 2.5, beyond the real sum of 2, and the last index is returned.
    EXPECT_EQ(Weighting::IndexAt(list, 2, 0), 0) << "a draw of exactly 0 stops at the first element";
    EXPECT_EQ(Weighting::IndexAt(list, 2, 1), 1);
    EXPECT_EQ(Weighting::IndexAt(list, 2.5f, 1), 1) << "past the end by float error: the last";

    // Shared pointers to weighted elements work the same.
    std::vector<std::shared_ptr<Section>> shared{std::make_shared<Section>(0), std::make_shared<Section>(1)};
    EXPECT_EQ(Weighting::RandomWeightedIndex(shared, -1), 1);
}

TEST(WeightingTest, ProbabilityAndNormalising) {
    auto list = Sections({1, 3});
    // The first argument is a weight, not an index: 2 / (1 + 3) = 0.5.
    EXPECT_FLOAT_EQ(Weighting::GetProbability(2, list), 0.5f);
    // The wanted factor 8 / 4 = 2 is capped at 1.5, so the weights end at a sum of 6 rather than
    // 8.
    Weighting::NormalizeWeights(list, 8, 1.5f);
    EXPECT_FLOAT_EQ(list[0].w, 1.5f);
    EXPECT_FLOAT_EQ(list[1].w, 4.5f);
    auto down = Sections({1, 3});
    Weighting::NormalizeWeights(down, 2, 1.5f);
    EXPECT_FLOAT_EQ(down[0].w, 0.5f);
    EXPECT_FLOAT_EQ(down[1].w, 1.5f);
    auto zero = Sections({0, 0});
    // A zero sum must not lead to 0 / 0: a NaN would fail the comparison with 0.
    Weighting::NormalizeWeights(zero, 0, 2);
    EXPECT_EQ(zero[1].w, 0);
    EXPECT_EQ(Weighting::GetProbability(1, zero), 0);
}

TEST(XCollectionsTest, AddManyAndCount) {
    std::vector<int> indices{7};
    int n = 4;
    XCollections::AddMany(indices, n, n + 1, n + 2, n + 2, n + 1, n + 3);
    EXPECT_EQ(indices, (std::vector<int>{7, 4, 5, 6, 6, 5, 7}));
    // The values above 5 are 7, 6, 6 and 7; the element present before AddMany counts too.
    EXPECT_EQ(XCollections::Count(indices, [](int i) { return i > 5; }), 4);
    int calls = 0;
    std::vector<int> empty;
    EXPECT_EQ(XCollections::Count(empty, [&](int) { return ++calls > 0; }), 0);
    EXPECT_EQ(calls, 0);
}

}  // namespace
