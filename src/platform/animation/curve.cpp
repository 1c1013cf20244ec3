/*
 * Builds and edits a list of keys in ascending time and evaluates a cubic Hermite curve over it.
 * The constructor and AddKey both keep a single key per time, so Evaluate can find its segment by
 * binary search and divide by the segment's length.
 */
#include "platform/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

Curve TwoKeys(float t0, float v0, float t1, float v1, float slope) {
    if (t0 == t1) return Curve({{t1, v1, 0, 0}});
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

}  // namespace

Curve::Curve(std::vector<Keyframe> list) {
    std::stable_sort(list.begin(), list.end(), Earlier);
    for (const Keyframe& key : list) {
        // The stable sort leaves keys of equal time in the order given, so overwriting keeps the
        // last one.
        if (!keys.empty() && keys.back().time == key.time)
            keys.back() = key;
        else
            keys.push_back(key);
    }
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // The slope is computed before TwoKeys sees the equal times, so the division needs its own
    // guard.
    return TwoKeys(t0, v0, t1, v1, t0 == t1 ? 0 : (v1 - v0) / (t1 - t0));
}
Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return TwoKeys(t0, v0, t1, v1, 0); }
Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (!(time > keys.front().time)) return keys.front().value;  // NaN lands here too
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // The returns above leave only times strictly between the first and last key, so next is
    // neither begin nor end.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
    // Tangents are scaled by dt because s runs from 0 to 1. Between flat keys (0, 0) and (2, 4),
    // time 1 gives s 0.5, h01 0.5 and the value 2.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

size_t Curve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key, Earlier);
    if (at != keys.end() && at->time == key.time)
        *at = key;
    else
        at = keys.insert(at, key);
    return static_cast<size_t>(at - keys.begin());
}

void Curve::RemoveKey(size_t index) {
    if (index >= keys.size())
        throw std::out_of_range("Curve::RemoveKey: key " + std::to_string(index) + " of " +
                                std::to_string(keys.size()));
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
}
