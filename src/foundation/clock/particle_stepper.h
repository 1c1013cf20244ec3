#pragma once
// Advances its object's particle system (with the systems below it) by the steps of the clock it is added to, so a
// burst can run in beats or on the real-time clock. It does nothing until something adds it to a clock.

#include "foundation/clock/steppable.h"
#include "platform/scene/component.h"

class ParticleStepper : public Component, public Steppable {
public:
    static void Describe(Type<ParticleStepper>& type);

    void Step(float time) override;
    bool IsComplete() const override { return false; }
    bool dontRemoveOnLoad() const override { return dontRemoveOnLoad_; }
    void SetDontRemoveOnLoad(bool keep) override { dontRemoveOnLoad_ = keep; }

private:
    bool dontRemoveOnLoad_ = false;
};
