/*
 * Plays clips by name, with one AnimationState per clip, while the component is registered with
 * AnimationSystem. A step moves a playing state's time on, writes the pose through its
 * ClipBinding, fires the events passed and lastly stops a finished clip. States are built once and
 * refer to their clips by index, so the clip list must not be reordered or shortened after first
 * use. A serial number on each state shows a step whether an event handler has stopped or
 * restarted it.
 */
#include "platform/animation/animation.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

AnimationState::AnimationState(const Animation& owner, size_t clipIndex)
    : wrapMode(owner.clips[clipIndex].wrapMode), owner_(&owner), clipIndex_(clipIndex) {}

const AnimationClip& AnimationState::clip() const { return owner_->clips[clipIndex_]; }

// Not wrapped: time 3 in a clip of length 2 gives 1.5, halfway through the second pass. An empty
// clip gives 0 rather than a division by zero.
float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0 ? static_cast<float>(time / len) : 0;
}

void AnimationState::SetNormalizedTime(float normalized) { time = static_cast<double>(normalized) * length(); }

void Animation::Describe(Type<Animation>& type) {
    type.Base<Component>()
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("defaultClip", &Animation::defaultClip)
        .Property("isPlaying", &Animation::isPlaying)
        .Action("Play", &Animation::PlayAction)
        .Action("Stop", static_cast<void (Animation::*)()>(&Animation::Stop))
        .Action("Sample", &Animation::Sample);
}

Animation::~Animation() { AnimationSystem::Remove(*this); }

// Runs once, even when there are no clips yet, so clips added afterwards get no state. As the
// vector never grows again, pointers handed out by state() stay valid as long as the component
// does.
void Animation::BuildStates() {
    if (built_) return;
    built_ = true;
    states_.reserve(clips.size());
    for (size_t i = 0; i < clips.size(); ++i) states_.push_back(AnimationState(*this, i));
}

AnimationState* Animation::state(std::string_view name) {
    BuildStates();
    for (AnimationState& s : states_)
        if (s.name() == name) return &s;
    return nullptr;
}

std::span<AnimationState> Animation::states() {
    BuildStates();
    return states_;
}

// Being const, it does not build the states; before first use there are none and the answer is
// false.
bool Animation::IsPlaying(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.enabled && s.name() == name) return true;
    return false;
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_)
        if (s.enabled) return true;
    return false;
}

bool Animation::Play() {
    BuildStates();
    if (states_.empty()) return false;
    return Play(defaultClip.empty() ? std::string_view(clips.front().name) : std::string_view(defaultClip));
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = state(name);
    if (!target) {
        Log::Warning("{}: Animation has no clip '{}'", gameObject().path(), name);
        return false;
    }
    for (AnimationState& s : states_)
        if (&s != target && s.enabled) StopState(s);
    if (!target->enabled) {
        target->enabled = true;
        // Makes the next step include events lying exactly at the starting time, which a step
        // otherwise leaves out as already passed.
        target->fresh_ = true;
        ++target->serial_;
    }
    return true;
}

void Animation::PlayAction(const std::string& name) {
    if (name.empty())
        Play();
    else
        Play(name);
}

// Rewinds without writing a pose, so the object stays as it was last sampled.
void Animation::StopState(AnimationState& s) {
    s.enabled = false;
    s.time = 0;
    s.fresh_ = false;
    ++s.serial_;
}

void Animation::Stop() {
    for (AnimationState& s : states_) StopState(s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = state(name)) StopState(*s);
}

void Animation::Bind(AnimationState& s) {
    if (!s.binding_.bound()) s.binding_.Bind(s.clip(), gameObject());
}

void Animation::Sample() {
    for (AnimationState& s : states_) {
        if (!s.enabled) continue;
        Bind(s);
        s.binding_.Sample(s.clip(), WrapClipTime(s.time, s.length(), s.wrapMode));
    }
}

void Animation::Enabled() {
    AnimationSystem::Add(*this);
    // Disabling only unregisters the player and leaves its states enabled. The isPlaying check
    // thus lets a clip that was interrupted go on when the component is enabled again, instead of
    // starting the default one.
    if (playAutomatically && !isPlaying()) Play();
}

void Animation::Disabled() { AnimationSystem::Remove(*this); }

void Animation::AnimationStep(float scaledSeconds, float) {
    // Index loop: a called action may start or stop other states, but never adds one.
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].enabled) StepState(states_[i], scaledSeconds);
}

void Animation::StepState(AnimationState& s, float seconds) {
    Bind(s);
    const AnimationClip& clip = s.clip();
    const double length = clip.length;
    const bool repeats = s.wrapMode == WrapMode::Loop || s.wrapMode == WrapMode::PingPong;
    double from = s.time;
    double delta = static_cast<double>(seconds) * s.speed;
    // An infinite speed times a step of 0 seconds is NaN; it counts as no movement.
    if (std::isnan(delta)) delta = 0;
    double to = from + delta;
    // An infinite speed ends a clip that does not repeat at once, and holds one that does.
    if (std::isinf(to)) to = repeats ? from : to > 0 ? length : 0;
    s.time = to;
    // The direction decides which end counts. With length 2, going from 1.9 by 0.2 reaches 2.1 and
    // ends; going from 0.1 by -0.2 reaches -0.1 and ends too.
    bool ends = s.wrapMode == WrapMode::Once && (delta >= 0 ? to >= length : to <= 0);

    // Sampled before events fire, so handlers find the object in its new pose, and before the stop
    // below, so a finished clip leaves its end pose rather than its rewound one.
    s.binding_.Sample(clip, WrapClipTime(to, length, s.wrapMode));
    const uint32_t serial = s.serial_;
    bool includeFrom = s.fresh_;
    s.fresh_ = false;
    s.binding_.FireEvents(clip, s.wrapMode, from, to, includeFrom, s.serial_);
    // A handler that stopped or restarted this clip has moved the serial on. Stopping it
    // regardless would cancel such a restart.
    if (ends && s.serial_ == serial) StopState(s);
}
