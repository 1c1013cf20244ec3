#pragma once
// A float interval with both ends included. Nothing keeps min at or below max.

template <class T>
class Type;

struct NumberRange {
    float min = 0;
    float max = 0;

    constexpr NumberRange() = default;
    constexpr NumberRange(float min, float max) : min(min), max(max) {}
    constexpr NumberRange(int min, int max) : min(static_cast<float>(min)), max(static_cast<float>(max)) {}

    static void Describe(Type<NumberRange>& type);

    constexpr float length() const { return max - min; }
    constexpr bool Contains(float number) const { return Contains(min, max, number); }
    static constexpr bool Contains(float min, float max, float number) { return min <= number && number <= max; }

    /// The larger minimum and the smaller maximum; empty (min above max) when the ranges do not meet.
    constexpr NumberRange Intersection(const NumberRange& withRange) const {
        return Intersection(min, max, withRange.min, withRange.max);
    }
    static constexpr NumberRange Intersection(float min1, float max1, float min2, float max2) {
        return {min1 > min2 ? min1 : min2, max1 < max2 ? max1 : max2};
    }
    /// Whether the ranges overlap; touching ends count.
    static constexpr bool Intersects(float min1, float max1, float min2, float max2) {
        return (max1 >= min2 && min1 <= min2) || (min1 <= max2 && max1 >= max2) || (min1 >= min2 && min1 <= max2);
    }

    constexpr bool operator==(const NumberRange&) const = default;
};
