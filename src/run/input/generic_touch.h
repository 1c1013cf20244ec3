#pragma once
// One finger's touch as the touch hub keeps it, and the velocity of a finger measured over a short window of its
// recent positions. Both are plain values handed out by pools, so that a frame of touches makes no new records.

#include <deque>
#include <memory>

#include "foundation/core/pool.h"
#include "platform/core/math.h"
#include "platform/input/touches.h"

struct GenericTouch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels, origin at the bottom left.
    Vec2 position{0};

    GenericTouch() = default;
    GenericTouch(int fingerId, TouchPhase phase, Vec2 position)
        : fingerId(fingerId), phase(phase), position(position) {}
    explicit GenericTouch(const Touch& touch) : GenericTouch(touch.fingerId, touch.phase, touch.position) {}

    void SetValues(int id, TouchPhase p, Vec2 at) {
        fingerId = id;
        phase = p;
        position = at;
    }
    void SetFromTouch(const Touch& touch) { SetValues(touch.fingerId, touch.phase, touch.position); }
    void SetFromTouch(const GenericTouch& touch) { SetValues(touch.fingerId, touch.phase, touch.position); }
};

/// The velocity of one finger in pixels per second, from its oldest kept sample to its newest. Samples older than
/// `overTime` seconds of scaled game time are dropped before each new one, so a new touch soon after the last one
/// still measures from the last one's samples.
class GenericVelocity {
public:
    struct PositionTime {
        Vec2 position{0};
        float time = 0;
        void Set(Vec2 p, float t) {
            position = p;
            time = t;
        }
    };
    using SamplePool = Pool<std::shared_ptr<PositionTime>>;

    /// Without a pool the velocity makes its own.
    explicit GenericVelocity(float overTime, std::shared_ptr<SamplePool> pool = nullptr);

    /// Adds a sample at the scaled game time now.
    void UpdateSamples(Vec2 position);
    /// The same at an explicit time, in seconds.
    void UpdateSamples(Vec2 position, float now);

    Vec2 vect() const { return velocity_; }
    float x() const { return velocity_.x; }
    float y() const { return velocity_.y; }
    /// Seconds from the oldest sample to `now`; 0 without samples.
    float deltaTime(float now) const;
    float deltaTime() const;
    float overTime() const { return overTime_; }
    int sampleCount() const { return static_cast<int>(samples_.size()); }

    /// Makes a pool whose provider makes empty samples.
    static std::shared_ptr<SamplePool> MakePool();

private:
    std::deque<std::shared_ptr<PositionTime>> samples_;
    Vec2 velocity_{0};
    float overTime_;
    std::shared_ptr<SamplePool> pool_;
};
