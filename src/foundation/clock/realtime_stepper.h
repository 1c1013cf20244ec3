#pragma once
// The real-time clock: a clock stepped by real time, at most 0.05 s a step, so that interface panels and the portal
// animate while the game is paused or slowed. There is one; it persists across scenes, and it is made on demand (a
// persistent object named "realtime stepper") when no scene holds one. Time spent in the background never reaches
// it. Once it has been destroyed, as at quitting, it is not made again in that world.

#include <mutex>

#include "foundation/clock/stepper.h"

class RealtimeStepper : public Stepper {
public:
    static void Describe(Type<RealtimeStepper>& type);

    /// The real-time clock, found or made under the game's only lock; null (with a warning) once it has been destroyed.
    static RealtimeStepper* instance();
    /// The length of the last real-time step.
    static float deltaTime();

    /// The step that the clock would take now.
    float realDeltaTime() const;
    /// Counts real time from now on.
    void ResetLastUpdate();

    void Frame() override;
    void PhysicsStep() override;
    void Enabled() override;
    void PauseChanged(bool paused) override;
    /// Marks the clock as gone for good; unlike a plain clock's, it leaves the scene-start purge alone.
    void Destroyed() override;

    /// The longest step, in seconds.
    static constexpr float kMaxStep = 0.05f;

private:
    void RealStep();

    double lastUpdate_ = 0;
};
