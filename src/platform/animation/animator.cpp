/*
 * Plays a controller as a state machine, driven by the animation step or by hand through Update.
 * Rebind turns the controller's names into indices, held in vectors that run parallel to its
 * states, and playback works from those. Rebind, Play and TakeTransition all go into a state
 * through Enter, which bumps a serial number so that Update notices when an event changed state
 * under it. Replacing the controller's states without a Rebind leaves the vectors out of step with
 * it.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

// Play, SetTrigger and ResetTrigger go through wrappers that take one string, the form an
// animation event carries: action Play with argument run enters the state run.
void Animator::Describe(Type<Animator>& type) {
    type.Base<Component>()
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Property("currentStateHash", &Animator::currentStateHash)
        .Property("currentState", &Animator::currentStateName)
        .Action("Play", &Animator::PlayAction)
        .Action("SetTrigger", &Animator::SetTriggerAction)
        .Action("ResetTrigger", &Animator::ResetTriggerAction)
        .Action("Update", &Animator::Update)
        .Action("Rebind", &Animator::Rebind);
}

// The step list holds raw pointers, so the animator must leave it before it dies; a second removal
// does nothing.
Animator::~Animator() { AnimationSystem::Remove(*this); }

int Animator::StringToHash(std::string_view name) {
    // FNV-1a, 32 bits.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // char may be signed; without the cast a byte above 127 would be sign-extended and change
        // the upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Through Rebind even a getter can log errors and write the starting state's first pose to the
// object.
void Animator::Bound() const {
    // Binding changes what the animator plays, not what it is: getters may do it too.
    if (!bound_) const_cast<Animator*>(this)->Rebind();
}

void Animator::Rebind() {
    bound_ = true;
    ++serial_;
    const std::string path = gameObject().path();
    auto fail = [&](const std::string& what) { Log::Error("Animator on '{}': {}", path, what); };
    auto stateIndex = [&](const std::string& name) -> int {
        for (size_t i = 0; i < controller.states.size(); ++i)
            if (controller.states[i].name == name) return static_cast<int>(i);
        return -1;
    };
    auto parameterIndex = [&](const std::string& name) -> int {
        for (size_t i = 0; i < parameters_.size(); ++i)
            if (parameters_[i].name == name) return static_cast<int>(i);
        return -1;
    };

    // A copy: the setters change only this one, and the controller keeps the starting values for
    // the next Rebind.
    parameters_ = controller.parameters;
    const size_t n = controller.states.size();
    bindings_.clear();
    bindings_.resize(n);
    hashes_.clear();
    speedParameters_.clear();
    for (const AnimatorState& state : controller.states) {
        hashes_.push_back(StringToHash(state.name));
        int p = -1;
        if (!state.speedParameter.empty()) {
            p = parameterIndex(state.speedParameter);
            // The controller can be filled from code as well as read from content, so its names
            // are checked here too, with a log entry instead of an exception. A bad speed
            // parameter then counts as none.
            if (p < 0 || parameters_[p].type != AnimatorParameterType::Float) {
                fail("state '" + state.name + "' has no float parameter '" + state.speedParameter + "' for its speed");
                p = -1;
            }
        }
        speedParameters_.push_back(p);
    }

    transitions_.clear();
    // Pass 0 takes the transitions with an empty from and pass 1 the others, which gives the order
    // TakeTransition relies on.
    for (int anyFirst = 0; anyFirst < 2; ++anyFirst)
        for (const AnimatorTransition& t : controller.transitions) {
            if (t.from.empty() != (anyFirst == 0)) continue;
            std::string name =
                "transition from '" + (t.from.empty() ? std::string("any state") : t.from) + "' to '" + t.to + "'";
            Transition made{t.from.empty() ? -1 : stateIndex(t.from), stateIndex(t.to), t.exitTime, t.toSelf, {}};
            // from is -1 both for any state and for an unknown name, so the text has to be looked
            // at as well.
            if ((!t.from.empty() && made.from < 0) || made.to < 0) {
                fail(name + " names a state that is not there");
                continue;
            }
            bool good = true;
            for (const AnimatorCondition& c : t.conditions) {
                int p = parameterIndex(c.parameter);
                if (p < 0) {
                    fail(name + " tests the parameter '" + c.parameter + "', which is not there");
                    good = false;
                    continue;
                }
                if (!Fits(c.mode, parameters_[p].type)) {
                    fail(name + " tests '" + c.parameter + "' in a way that does not fit its type");
                    good = false;
                    continue;
                }
                made.conditions.push_back({p, c.mode, c.value});
            }
            // A transition with a bad condition is dropped whole: without that condition it would
            // fire more easily than written. The loop above still runs to its end, so each bad
            // condition is logged.
            if (good) transitions_.push_back(std::move(made));
        }

    int first = n > 0 ? 0 : -1;
    if (!controller.defaultState.empty()) {
        first = stateIndex(controller.defaultState);
        if (first < 0) {
            fail("there is no default state '" + controller.defaultState + "'");
            first = n > 0 ? 0 : -1;
        }
    }
    // Needed for a controller without states, where Enter is not called and the old index would
    // remain.
    current_ = -1;
    time_ = 0;
    if (first >= 0) Enter(first, 0);
}

double Animator::Rate(int state) const {
    const AnimatorState& s = controller.states[state];
    int p = speedParameters_[state];
    // A state speed of 2 with its parameter at 0.5 gives 1; an index of -1 means no parameter and
    // a factor of 1.
    return static_cast<double>(s.speed) * (p >= 0 ? parameters_[p].value : 1.0);
}

WrapMode Animator::WrapOf(int state) const {
    const AnimatorState& s = controller.states[state];
    if (s.loop) return WrapMode::Loop;
    // A state stays current until something enters another, so a clip that plays once holds its
    // last pose here.
    return s.clip.wrapMode == WrapMode::Once ? WrapMode::ClampForever : s.clip.wrapMode;
}

float Animator::NormalizedTime() const {
    float length = controller.states[current_].clip.length;
    // Not wrapped: 2.5 s into a 1 s looping clip gives 2.5, so an exitTime of 2 waits for two full
    // passes. The caller must have made sure that current_ is a valid index.
    return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

void Animator::Enter(int state, double time) {
    current_ = state;
    time_ = time;
    // Tells the next Update to include events at the starting time itself, such as one at 0.
    fresh_ = true;
    ++serial_;
    if (state < 0 || state >= static_cast<int>(controller.states.size()) || state >= static_cast<int>(bindings_.size()))
        return;
    const AnimationClip& clip = controller.states[state].clip;
    ClipBinding& binding = bindings_[state];
    if (!binding.bound()) binding.Bind(clip, gameObject());
    binding.Sample(clip, WrapClipTime(time, clip.length, WrapOf(state)));
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    Bound();
    for (size_t i = 0; i < controller.states.size(); ++i)
        if (controller.states[i].name == stateName) {
            // With a 2 s clip, a normalised time of 0.5 enters at 1 s. Naming the current state
            // restarts it.
            Enter(static_cast<int>(i), static_cast<double>(normalizedTime) * controller.states[i].clip.length);
            return;
        }
    Log::Warning("Animator on '{}' has no state '{}'", gameObject().path(), stateName);
}

void Animator::Update(float seconds) {
    Bound();
    // The controller may have been replaced without a Rebind; play nothing rather than read past its end.
    if (current_ < 0 || current_ >= static_cast<int>(controller.states.size()) ||
        controller.states.size() != bindings_.size())
        return;
    const AnimatorState& state = controller.states[current_];
    const WrapMode wrap = WrapOf(current_);
    const double length = state.clip.length;
    double from = time_;
    double delta = static_cast<double>(seconds) * speed * Rate(current_);
    // Infinity times a zero speed is NaN, which would otherwise stay in time_ through later steps.
    if (std::isnan(delta)) delta = 0;
    double to = from + delta;
    // An infinite time has no place in a repeating clip, which stays where it was; a clamped one
    // goes to the end it was heading for.
    if (std::isinf(to)) to = wrap == WrapMode::Loop || wrap == WrapMode::PingPong ? from : to > 0 ? length : 0;
    // Stored before the events run, so that one that asks for the state's info sees the new time.
    time_ = to;

    ClipBinding& binding = bindings_[current_];
    binding.Sample(state.clip, WrapClipTime(to, length, wrap));
    const uint32_t serial = serial_;
    bool includeFrom = fresh_;
    // Cleared before the events, because one that enters a state sets it again for that state.
    fresh_ = false;
    binding.FireEvents(state.clip, wrap, from, to, includeFrom, serial_);
    // The state, binding and time used above may no longer be the current ones, and a transition
    // taken now could override what the event chose.
    if (serial_ != serial) return;  // an event entered a state or rebound the animator
    TakeTransition();
}

bool Animator::Holds(const Condition& c) const {
    const AnimatorParameter& p = parameters_[c.parameter];
    double v = p.value;
    // A set trigger holds whatever the mode and value say.
    if (p.type == AnimatorParameterType::Trigger) return v != 0;
    if (p.type == AnimatorParameterType::Bool) {
        bool flag = v != 0;
        switch (c.mode) {
            case AnimatorConditionMode::True:
                return flag;
            case AnimatorConditionMode::False:
                return !flag;
            case AnimatorConditionMode::Equals:
                return flag == (c.value != 0);
            case AnimatorConditionMode::NotEquals:
                return flag != (c.value != 0);
            default:
                return false;
        }
    }
    double threshold = c.value;
    switch (c.mode) {
        case AnimatorConditionMode::Greater:
            return v > threshold;
        case AnimatorConditionMode::Less:
            return v < threshold;
        case AnimatorConditionMode::Equals:
            return v == threshold;
        case AnimatorConditionMode::NotEquals:
            return v != threshold;
        default:
            return false;
    }
}

void Animator::TakeTransition() {
    for (const Transition& t : transitions_) {
        if (t.from >= 0 && t.from != current_) continue;
        // Otherwise an any-state transition whose condition stays true would restart its state on
        // each step.
        if (t.from < 0 && t.to == current_ && !t.toSelf) continue;
        // A transition with neither an exit time nor a condition is never taken.
        if (t.exitTime < 0 && t.conditions.empty()) continue;
        if (t.exitTime >= 0 && NormalizedTime() < t.exitTime) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const Condition& c) { return Holds(c); }))
            continue;
        // Reached only when the whole transition holds, so a trigger that meets just part of one
        // stays set for a later step.
        for (const Condition& c : t.conditions)
            if (parameters_[c.parameter].type == AnimatorParameterType::Trigger) parameters_[c.parameter].value = 0;
        // Time past the exit is dropped: leaving a 1 s clip at 1.2 s starts the next state at 0,
        // not 0.2. Returning right after limits a step to one transition.
        Enter(t.to, 0);
        return;
    }
}

// ------------------------------------------------------------------------------------------------------ parameters

int Animator::Find(std::string_view name, AnimatorParameterType type) const {
    Bound();
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) {
            if (parameters_[i].type == type) return static_cast<int>(i);
            Log::Warning("Animator on '{}': parameter '{}' is a {}, not a {}", gameObject().path(), name,
                         Codec<AnimatorParameterType>::Print(parameters_[i].type),
                         Codec<AnimatorParameterType>::Print(type));
            return -1;
        }
    Log::Warning("Animator on '{}' has no {} parameter '{}'", gameObject().path(),
                 Codec<AnimatorParameterType>::Print(type), name);
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Find(name, AnimatorParameterType::Bool); i >= 0) parameters_[i].value = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Find(name, AnimatorParameterType::Bool);
    return i >= 0 && parameters_[i].value != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Find(name, AnimatorParameterType::Int); i >= 0) parameters_[i].value = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = Find(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(parameters_[i].value) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Find(name, AnimatorParameterType::Float); i >= 0) parameters_[i].value = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Find(name, AnimatorParameterType::Float);
    return i >= 0 ? static_cast<float>(parameters_[i].value) : 0;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = Find(name, AnimatorParameterType::Trigger); i >= 0) parameters_[i].value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Find(name, AnimatorParameterType::Trigger); i >= 0) parameters_[i].value = 0;
}

// Unlike Find, this accepts a parameter of any type and logs nothing, so it suits asking about
// optional parameters.
bool Animator::HasParameter(std::string_view name) const {
    Bound();
    return std::any_of(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.name == name; });
}

// The span looks into the live list: setters show through it, and a Rebind can invalidate it.
std::span<const AnimatorParameter> Animator::parameters() const {
    Bound();
    return parameters_;
}

// ----------------------------------------------------------------------------------------------------------- state

int Animator::currentStateHash() const {
    Bound();
    // Hashes date from the last Rebind, while currentStateName reads the controller as it is now.
    return current_ >= 0 && current_ < static_cast<int>(hashes_.size()) ? hashes_[current_] : 0;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    Bound();
    return current_ >= 0 && current_ < static_cast<int>(controller.states.size()) ? controller.states[current_].name
                                                                                  : none;
}

AnimatorStateInfo Animator::currentStateInfo() const {
    Bound();
    AnimatorStateInfo info;
    // The same test as in Update: matching sizes also keep hashes_ and speedParameters_ in range,
    // since Rebind fills them along with bindings_. Otherwise the default info goes back, with
    // hash 0 and speed 1.
    if (current_ < 0 || current_ >= static_cast<int>(controller.states.size()) ||
        controller.states.size() != bindings_.size())
        return info;
    info.hash = hashes_[current_];
    info.normalizedTime = NormalizedTime();
    info.length = controller.states[current_].clip.length;
    info.speed = static_cast<float>(Rate(current_));
    return info;
}

void Animator::Enabled() { AnimationSystem::Add(*this); }
void Animator::Disabled() { AnimationSystem::Remove(*this); }

void Animator::AnimationStep(float scaledSeconds, float unscaledSeconds) {
    Update(updateMode == AnimatorUpdateMode::Unscaled ? unscaledSeconds : scaledSeconds);
}
