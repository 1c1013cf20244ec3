#pragma once
// Plays the particle system on its object in jerky steps at `FPS` steps a second: the system is kept paused and moved
// on by hand, one frame interval (plus the overshoot of the countdown) at a time, from where it stands.

#include "platform/scene/component.h"

class ParticleStopMotion : public Component {
public:
    static void Describe(Type<ParticleStopMotion>& type);

    /// Starts the stepped playback again; the next frame takes a step.
    void Play();

    void Started() override;
    void Frame() override;

    /// Steps per second.
    float FPS = 10;
    /// Scaled seconds until the next step.
    float timeTillFrame = 0;
    float timePerFrame = 0.1f;
};
