/*
 * Measures a finger's velocity over a sliding window of pooled samples: each update drops the
 * stale ones from the front, appends the new one and recomputes the velocity from the two ends.
 */
#include "run/input/generic_touch.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {
// Made once, shared by every sample pool.
const std::function<std::shared_ptr<GenericVelocity::PositionTime>()>& SampleProvider() {
    static const std::function<std::shared_ptr<GenericVelocity::PositionTime>()> provider = [] {
        return std::make_shared<GenericVelocity::PositionTime>();
    };
    return provider;
}

float Now() { return World::Exists() ? static_cast<float>(World::Current().time()) : 0.0f; }
}  // namespace

GenericVelocity::GenericVelocity(float overTime, std::shared_ptr<SamplePool> pool)
    : overTime_(overTime), pool_(pool ? std::move(pool) : MakePool()) {}

std::shared_ptr<GenericVelocity::SamplePool> GenericVelocity::MakePool() {
    return std::make_shared<SamplePool>(SampleProvider(), 0);
}

float GenericVelocity::deltaTime(float now) const { return samples_.empty() ? 0.0f : now - samples_.front()->time; }

float GenericVelocity::deltaTime() const { return deltaTime(Now()); }

void GenericVelocity::UpdateSamples(Vec2 position) { UpdateSamples(position, Now()); }

void GenericVelocity::UpdateSamples(Vec2 position, float now) {
    // With no samples deltaTime is 0, which ends the loop as long as the window is not negative.
    while (deltaTime(now) > overTime_) {
        pool_->Release(std::move(samples_.front()));
        samples_.pop_front();
    }
    std::shared_ptr<PositionTime> sample = pool_->Take(false);
    sample->Set(position, now);
    samples_.push_back(std::move(sample));
    const float span = deltaTime(now);
    // From x 100 to x 150 in 0.1 seconds gives 500 pixels per second; a lone sample spans no time
    // and gives zero.
    velocity_ = span > 0 ? (position - samples_.front()->position) / span : Vec2(0);
}
