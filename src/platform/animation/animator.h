#pragma once
// The state machine player of a scene object: it plays one state of its controller at a time, each a clip, and
// switches state at once when a transition's conditions on the parameters hold. It moves on by the frame's scaled
// time, or its unscaled time so that it keeps running while the game is slowed or stopped. Everything is looked up
// from the controller on first use and again by Rebind; a step allocates nothing.
//
// In one step the current state moves on and writes its pose, the events it passed are called, and then the first
// transition that holds (those from any state first, then the current state's own, each in the order written)
// enters its state, which writes its first pose at once. The triggers of a transition's conditions are used up by it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/clip_binding.h"
#include "platform/scene/component.h"

enum class AnimatorUpdateMode { Scaled, Unscaled };

template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr std::pair<std::string_view, AnimatorUpdateMode> list[] = {
        {"scaled", AnimatorUpdateMode::Scaled}, {"unscaled", AnimatorUpdateMode::Unscaled}};
    static constexpr std::span<const std::pair<std::string_view, AnimatorUpdateMode>> values{list};
};

/// What an animator plays now.
struct AnimatorStateInfo {
    int hash = 0;              ///< Animator::StringToHash of the state's name.
    float normalizedTime = 0;  ///< In lengths of its clip, not wrapped; 1 for a clip without length.
    float length = 0;          ///< Seconds of its clip.
    float speed = 1;           ///< Its rate: the state's speed times its speed parameter (not the animator's).
};

class Animator : public Component, public AnimationPlayer {
public:
    static void Describe(Type<Animator>& type);
    ~Animator() override;

    AnimatorController controller;
    /// Rate of the whole animator.
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;

    /// Moves on by `seconds` times `speed` at once, as a frame's step does.
    void Update(float seconds);
    /// Starts again from the controller: the parameters take their starting values, the states' clips are bound
    /// again and the default state is entered. Call it after changing `controller`.
    void Rebind();
    /// Enters a state at once, at a normalised time of its clip; an unknown name logs a warning.
    void Play(std::string_view stateName, float normalizedTime = 0);

    // Parameters. A name that is not a parameter of that type logs a warning; a get then answers false or 0.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;
    /// Every parameter with its current value.
    std::span<const AnimatorParameter> parameters() const;

    /// The name hash of the current state (compare with StringToHash of a state name); 0 when there is none.
    int currentStateHash() const;
    /// The current state's name; empty when the controller has no states.
    const std::string& currentStateName() const;
    AnimatorStateInfo currentStateInfo() const;
    static int StringToHash(std::string_view name);

    void Enabled() override;
    void Disabled() override;
    void AnimationStep(float scaledSeconds, float unscaledSeconds) override;

private:
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float value;
    };
    struct Transition {
        int from;  // -1 for any state
        int to;
        float exitTime;
        bool toSelf;
        std::vector<Condition> conditions;
    };

    /// Binds on first use, so that a controller set after the component was added is the one played.
    void Bound() const;
    void Enter(int state, double time);
    void TakeTransition();
    bool Holds(const Condition& condition) const;
    double Rate(int state) const;
    WrapMode WrapOf(int state) const;
    float NormalizedTime() const;
    /// The index of a parameter of this type, or -1 after a warning.
    int Find(std::string_view name, AnimatorParameterType type) const;
    void PlayAction(const std::string& stateName) { Play(stateName); }
    void SetTriggerAction(const std::string& name) { SetTrigger(name); }
    void ResetTriggerAction(const std::string& name) { ResetTrigger(name); }

    bool bound_ = false;
    std::vector<AnimatorParameter> parameters_;
    std::vector<ClipBinding> bindings_;  // per state, bound when the state is first entered
    std::vector<int> hashes_, speedParameters_;
    std::vector<Transition> transitions_;  // those from any state first
    int current_ = -1;
    double time_ = 0;  // seconds in the current state, not wrapped
    bool fresh_ = false;
    uint32_t serial_ = 0;  // moves on whenever a state is entered or the animator rebound
};
