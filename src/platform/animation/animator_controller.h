#pragma once
// The data of an Animator, as content writes it inside the component: parameters with their starting values, states
// that each play a clip, and transitions between states on conditions of the parameters. A transition switches at
// once; nothing is blended.
//
//     controller:
//       defaultState: idle
//       parameters:
//         - {name: speed, type: float, value: 1}
//         - {name: poisoned, type: bool}
//         - {name: big beat, type: trigger}
//       states:
//         - {name: idle, clip: clips/heart_idle, loop: true, speedParameter: speed}
//         - {name: beat, clip: clips/heart_beat}
//       transitions:
//         - {to: beat, conditions: [{parameter: big beat}]}    # from any state
//         - {from: beat, to: idle, exitTime: 1}
//         - {from: idle, to: sick, conditions: [{parameter: poisoned, mode: true}]}

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/type.h"

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::pair<std::string_view, AnimatorParameterType> list[] = {
        {"float", AnimatorParameterType::Float},
        {"int", AnimatorParameterType::Int},
        {"bool", AnimatorParameterType::Bool},
        {"trigger", AnimatorParameterType::Trigger}};
    static constexpr std::span<const std::pair<std::string_view, AnimatorParameterType>> values{list};
};

/// A parameter and its starting value; a flag or trigger holds 0 or 1.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    double value = 0;
};

/// A parameter is {name, type, value}; the value is read as its type reads (true/false for a flag or trigger).
template <>
struct Codec<AnimatorParameter> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, AnimatorParameter& value, ReadContext& ctx);
    static std::string Print(const AnimatorParameter& value);
};

/// How a condition tests its parameter. A trigger's condition holds while the trigger is set, whatever its mode.
enum class AnimatorConditionMode { True, False, Greater, Less, Equals, NotEquals };

template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::pair<std::string_view, AnimatorConditionMode> list[] = {
        {"true", AnimatorConditionMode::True},       {"false", AnimatorConditionMode::False},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notEquals", AnimatorConditionMode::NotEquals}};
    static constexpr std::span<const std::pair<std::string_view, AnimatorConditionMode>> values{list};
};

/// Whether a condition of this mode can test a parameter of this type: a flag is not ordered, a number is no flag.
bool Fits(AnimatorConditionMode mode, AnimatorParameterType type);

struct AnimatorCondition {
    static void Describe(Type<AnimatorCondition>& type);

    std::string parameter;
    /// true and false test a flag; greater, less, equals and notEquals compare a number with `value`.
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float value = 0;
};

struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    std::string name;
    AnimationClip clip;
    /// Rate of playback; multiplied by the float parameter `speedParameter` when one is named.
    float speed = 1;
    std::string speedParameter;
    /// Loops the clip. Otherwise the clip's own wrap mode holds, except that a clip that wraps once holds its last
    /// pose, as every state stays where it is until a transition leaves it.
    bool loop = false;
};

struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    /// The state it leaves; empty for any state (those are tried first).
    std::string from;
    std::string to;
    /// The normalised time of the state left at which the transition may happen at the earliest; negative for none.
    float exitTime = -1;
    /// Whether a transition from any state may restart the state it leads to.
    bool toSelf = false;
    /// All must hold; a transition with neither conditions nor an exit time never happens.
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorController {
    static void Describe(Type<AnimatorController>& type);

    /// The state entered first; empty for the first state.
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

/// A controller is read as a map of its fields; then a state or parameter that it names and does not have, or a
/// condition that does not fit its parameter's type, is refused at its line.
template <>
struct Codec<AnimatorController> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, AnimatorController& value, ReadContext& ctx);
    static std::string Print(const AnimatorController& value);
};
