#pragma once
// Value updaters write a tween's eased progress to a target: each interpolates from a start value to an end value and
// hands the result to a setter (a position, a scale, a volume, a colour, the time scale). The tween clamps the
// progress; the interpolations clamp it again for direct calls.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/math.h"
#include "platform/scene/codec.h"

namespace LumoTween {

class ValueUpdater {
public:
    virtual ~ValueUpdater() = default;
    virtual void updateValue(float percent) = 0;
};

/// Writes nothing: for a tween that only measures time but needs an updater.
class EmptyValueUpdater final : public ValueUpdater {
public:
    void updateValue(float) override {}
};

template <class T>
class BaseUpdater : public ValueUpdater {
public:
    using Setter = std::function<void(const T&)>;

    /// Writes nothing to the target until the first update.
    BaseUpdater(T fromValue, T toValue, Setter valueSetter)
        : fromValue(std::move(fromValue)), toValue(std::move(toValue)), valueSetter(std::move(valueSetter)) {}

    /// Records the progress; a concrete updater then writes its value.
    void updateValue(float percent) override { previousPercent = percent; }

    const T& from() const { return fromValue; }
    const T& to() const { return toValue; }
    /// Sets an end; with `update` the target follows at once, at the progress of the last update.
    void setFromValue(T value, bool update) {
        fromValue = std::move(value);
        if (update) Recalculate();
    }
    void setToValue(T value, bool update) {
        toValue = std::move(value);
        if (update) Recalculate();
    }
    /// Sets both ends; the setter runs at most once.
    void setFromToValues(T from, T to, bool update) {
        setFromValue(std::move(from), false);
        setToValue(std::move(to), update);
    }
    const T& GetFromValue() const { return fromValue; }
    const T& GetToValue() const { return toValue; }
    void Recalculate() { updateValue(previousPercent); }

    /// "[BaseUpdater] from-to".
    std::string ToString() const {
        return "[BaseUpdater] " + Codec<T>::Print(fromValue) + "-" + Codec<T>::Print(toValue);
    }

    T fromValue;
    T toValue;
    Setter valueSetter;
    float previousPercent = 0;
};

namespace detail {
inline float Clamp01(float t) { return t < 0 ? 0 : t > 1 ? 1 : t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
}  // namespace detail

class FloatValueUpdater final : public BaseUpdater<float> {
public:
    FloatValueUpdater(float fromValue, float toValue, Setter valueSetter)
        : BaseUpdater(fromValue, toValue, std::move(valueSetter)) {}
    /// From 0 to 1.
    explicit FloatValueUpdater(Setter valueSetter) : BaseUpdater(0, 1, std::move(valueSetter)) {}
    void updateValue(float p) override {
        BaseUpdater::updateValue(p);
        valueSetter(detail::Lerp(fromValue, toValue, p));
    }
};

/// Interpolates in single precision and truncates toward zero.
class IntValueUpdater final : public BaseUpdater<int32_t> {
public:
    using BaseUpdater::BaseUpdater;
    void updateValue(float p) override {
        BaseUpdater::updateValue(p);
        valueSetter(static_cast<int32_t>(detail::Lerp(static_cast<float>(fromValue), static_cast<float>(toValue), p)));
    }
};

/// Interpolates in single precision, so large values lose their low digits, and truncates toward zero.
class LongValueUpdater final : public BaseUpdater<int64_t> {
public:
    using BaseUpdater::BaseUpdater;
    void updateValue(float p) override {
        BaseUpdater::updateValue(p);
        valueSetter(static_cast<int64_t>(detail::Lerp(static_cast<float>(fromValue), static_cast<float>(toValue), p)));
    }
};

class Vector3ValueUpdater final : public BaseUpdater<Vec3> {
public:
    using BaseUpdater::BaseUpdater;
    void updateValue(float p) override {
        BaseUpdater::updateValue(p);
        valueSetter(fromValue + (toValue - fromValue) * detail::Clamp01(p));
    }
};

/// Normalised linear interpolation of rotations, along the shorter arc.
class QuaternionValueUpdater final : public BaseUpdater<Quat> {
public:
    using BaseUpdater::BaseUpdater;
    void updateValue(float p) override;
};

class ColorValueUpdater final : public BaseUpdater<Color> {
public:
    using BaseUpdater::BaseUpdater;
    void updateValue(float p) override {
        BaseUpdater::updateValue(p);
        valueSetter(Color::Lerp(fromValue, toValue, p));
    }
};

/// Interpolates between a colour within [fromMin, fromMax] and one within [toMin, toMax]; `progress` picks where in
/// each range (0 at first). The base's from and to are fromMin and toMin and are not used.
class ColorRangeUpdater final : public BaseUpdater<Color> {
public:
    ColorRangeUpdater(Color fromMin, Color fromMax, Color toMin, Color toMax, Setter valueSetter)
        : BaseUpdater(fromMin, toMin, std::move(valueSetter)),
          fromMin(fromMin),
          fromMax(fromMax),
          toMin(toMin),
          toMax(toMax) {}
    void updateValue(float p) override {
        BaseUpdater::updateValue(p);
        valueSetter(Color::Lerp(Color::Lerp(fromMin, fromMax, progress), Color::Lerp(toMin, toMax, progress), p));
    }

    Color fromMin, fromMax, toMin, toMax;
    float progress = 0;
};

}  // namespace LumoTween
