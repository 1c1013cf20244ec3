#pragma once
// The particle step of the frame: every enabled particle system on an active object moves on once, after AfterFrame
// and before destruction. Systems join the list when they are enabled and leave it when they are disabled, so the step
// visits only them, in the order they joined, and allocates nothing.

#include <cstddef>

class World;
class ParticleSystem;

namespace ParticleStep {

/// Makes `world` run the particle step at its place in the frame, and names the particle textures for content.
void Install(World& world);
/// Runs the step by hand (the installed system calls this each frame).
void Run(float scaledSeconds, float unscaledSeconds);

void Add(ParticleSystem& system);
void Remove(ParticleSystem& system);
/// The systems in the list, in the order they joined: `at(i)` for i below `count()`, outside the step.
size_t count();
ParticleSystem& at(size_t index);

}  // namespace ParticleStep
