#pragma once
// A keyframed float curve for animation tracks, tweens and particle values: cubic Hermite between keys, the first
// and last key's value outside them.

#include <span>
#include <vector>

/// A key of a curve. The tangents are slopes in value per unit of time; an infinite one holds the value of the key
/// before it until the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    /// Sorts the keys by time; of keys at the same time, the last given stays.
    explicit Curve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1). With t0 == t1 the curve is v1 throughout.
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// Starts and ends at rest (flat tangents). With t0 == t1 the curve is v1 throughout.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    /// The same value at all times.
    static Curve Constant(float value);

    /// The value at `time`; 0 for a curve without keys. Allocates nothing.
    float Evaluate(float time) const;

    /// Puts a key in its place by time, replacing one at the same time; returns its index.
    size_t AddKey(const Keyframe& key);
    void RemoveKey(size_t index);
    std::span<const Keyframe> Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }
    /// The first and last key's time (0 without keys).
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Keyframe> keys;
};
