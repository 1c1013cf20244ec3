#pragma once
// A world with a default clock that the test steps by hand, and a steppable that records its steps.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/clock/stepper.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

/// Records the time of every step; complete when told.
struct StepProbe : Steppable {
    std::vector<float> steps;
    bool done = false;
    bool keep = false;
    void Step(float time) override { steps.push_back(time); }
    bool IsComplete() const override { return done; }
    bool dontRemoveOnLoad() const override { return keep; }
    void SetDontRemoveOnLoad(bool k) override { keep = k; }
};

inline Stepper& MakeClock(const char* name, bool isDefault) {
    GameObject& holder = GameObject::Create(name);
    if (isDefault) holder.SetTag(std::string(Stepper::DEFAULT_STEPPER_NAME));
    Stepper& clock = holder.AddComponent<Stepper>();
    clock.autoStep = false;
    return clock;
}

class ClockWorld : public ::testing::Test {
protected:
    World world;
    /// The default clock; it steps only when the test says.
    Stepper& clock = MakeClock("clock", true);
};
