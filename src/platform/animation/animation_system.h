#pragma once
// The animation step of the frame: every enabled Animation and Animator on an active object moves on once, after the
// routines and before AfterFrame. Players join the list when they are enabled and leave it when they are disabled,
// so the step visits only them, in the order they joined, and allocates nothing.

#include <cstddef>

class World;

/// A component that the animation step moves on.
class AnimationPlayer {
public:
    virtual ~AnimationPlayer() = default;
    /// One frame's step, given the frame's scaled and unscaled seconds.
    virtual void AnimationStep(float scaledSeconds, float unscaledSeconds) = 0;
};

namespace AnimationSystem {

/// Makes `world` run the animation step at its place in the frame.
void Install(World& world);
/// Runs the step by hand (the installed system calls this each frame).
void Step(float scaledSeconds, float unscaledSeconds);

void Add(AnimationPlayer& player);
void Remove(AnimationPlayer& player);
/// Number of players in the list.
size_t playerCount();

}  // namespace AnimationSystem
