#pragma once
// Picks list elements at random in proportion to a weight that each carries, gives an element's share of the total,
// and rescales a list's weights. The level generator picks its next section with it, and the chest prize reel its
// prize. The element type is anything with `weighting()` and `SetWeighting(float)` (the Weighted interface, or a
// type with the same members), held by value or through a pointer.

#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/core/math_utils.h"
#include "platform/core/random.h"

namespace Weighting {

class Weighted {
public:
    virtual ~Weighted() = default;
    virtual float weighting() const = 0;
    virtual void SetWeighting(float weighting) = 0;
};

namespace detail {
template <class E>
decltype(auto) Element(E& e) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<E>> || requires { e.operator->(); })
        return *e;
    else
        return (e);
}
template <class List>
float Sum(const List& elements) {
    float sum = 0;
    for (const auto& e : elements) sum += Element(e).weighting();
    return sum;
}
}  // namespace detail

/// The index that a draw `r` in [0, 1] picks: the walk subtracts each weighting from sum x r and stops at the first
/// element where the rest is 0 or below (so r = 0 picks index 0, whatever its weighting); the last index when float
/// error carries the walk past the end.
template <class List>
int IndexAt(const List& elements, float sum, float r) {
    float remainder = sum * r;
    int last = static_cast<int>(elements.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        remainder -= detail::Element(elements[static_cast<size_t>(i)]).weighting();
        if (remainder <= 0) return i;
    }
    return last;
}

/// A random index in proportion to the weightings, drawn again while it is `excludeIndex` (-1 excludes none); -1
/// for an empty list. With every weighting 0 it is uniform over the whole list, the excluded index included. When
/// only the excluded element can be drawn, it returns the excluded index rather than drawing without end.
template <class List>
int RandomWeightedIndex(const List& elements, int excludeIndex) {
    int count = static_cast<int>(elements.size());
    if (count < 1) return -1;
    float sum = detail::Sum(elements);
    if (sum == 0) return Random::Range(0, count);
    bool excludes = excludeIndex >= 0 && excludeIndex < count;
    if (excludes) {
        bool other = false;
        for (int i = 0; i < count && !other; ++i)
            other = i != excludeIndex && detail::Element(elements[static_cast<size_t>(i)]).weighting() > 0;
        if (!other) return excludeIndex;
    }
    // A weighting too small beside the excluded one's to be reached in practice ends the redraws too.
    constexpr int kMaxDraws = 256;
    int choice = IndexAt(elements, sum, Random::Value());
    for (int draws = 1; excludes && choice == excludeIndex && draws < kMaxDraws; ++draws)
        choice = IndexAt(elements, sum, Random::Value());
    return choice;
}

/// `weight` over the sum of the list's weightings; 0 when they sum to 0.
template <class List>
float GetProbability(float weight, const List& elements) {
    float sum = detail::Sum(elements);
    return sum == 0 ? 0 : weight / sum;
}

/// Multiplies every weighting by the smaller of total / (their sum) and maxWeightingMultiplier.
template <class List>
void NormalizeWeights(List& weights, float total, float maxWeightingMultiplier) {
    if (weights.empty()) return;
    std::vector<float> values;
    values.reserve(weights.size());
    for (const auto& e : weights) values.push_back(detail::Element(e).weighting());
    MathUtils::NormalizeWeights(values, total, maxWeightingMultiplier);
    for (size_t i = 0; i < values.size(); ++i) detail::Element(weights[i]).SetWeighting(values[i]);
}

}  // namespace Weighting
