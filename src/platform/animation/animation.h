#pragma once
// The clip player of a scene object: a list of clips, each with a state (time, speed, whether it plays), played by
// name on scaled time. Playing a clip stops the others. A clip that wraps once stops at its end and rewinds; the
// others play on until stopped. Clips and states are read from `clips` when the player is first used.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/clip_binding.h"
#include "platform/scene/component.h"

class Animation;

/// The playback of one clip of an Animation.
class AnimationState {
public:
    const std::string& name() const { return clip().name; }
    const AnimationClip& clip() const;
    /// The clip's length in seconds.
    float length() const { return clip().length; }
    /// Time in lengths of the clip: 1 is the end of the first pass.
    float normalizedTime() const;
    void SetNormalizedTime(float normalized);

    /// Rate of playback: 2 plays twice as fast, 0 holds.
    float speed = 1;
    /// Seconds of the clip played since its start, not wrapped.
    double time = 0;
    /// Whether it plays.
    bool enabled = false;
    /// Taken from the clip; may be changed for this state alone.
    WrapMode wrapMode = WrapMode::Once;

private:
    friend class Animation;
    AnimationState(const Animation& owner, size_t clipIndex);

    const Animation* owner_;
    size_t clipIndex_;
    ClipBinding binding_;
    bool fresh_ = false;   // an event at the start time is still due
    uint32_t serial_ = 0;  // moves on at every start and stop
};

class Animation : public Component, public AnimationPlayer {
public:
    static void Describe(Type<Animation>& type);
    ~Animation() override;

    std::vector<AnimationClip> clips;
    /// Plays the default clip whenever the component is enabled.
    bool playAutomatically = true;
    /// The name of the clip that Play() plays; empty for the first clip.
    std::string defaultClip;

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays the named clip and stops the others. A clip that is already playing goes on from where it is; one that
    /// is not starts from its state's time (0 unless it was set since it last stopped). An unknown name logs a
    /// warning and returns false.
    bool Play(std::string_view name);
    /// Stops every clip and rewinds it.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    /// The state of a clip; null when there is no clip of that name.
    AnimationState* state(std::string_view name);
    std::span<AnimationState> states();

    /// Writes the pose of every playing state at its current time, without moving time on or calling events.
    void Sample();

    void Enabled() override;
    void Disabled() override;
    void AnimationStep(float scaledSeconds, float unscaledSeconds) override;

private:
    friend class AnimationState;

    void BuildStates();
    void Bind(AnimationState& state);
    void StepState(AnimationState& state, float seconds);
    void StopState(AnimationState& state);
    void PlayAction(const std::string& name);

    std::vector<AnimationState> states_;  // one per clip, made once
    bool built_ = false;
};
