/*
 * Describes the parts of an animator controller to the type tables, and reads and prints them as
 * content. Reading a controller fills its members first and then checks the names that link them,
 * so that a state, transition or condition pointing at nothing stops the load. Parameters have a
 * codec of their own because the meaning of their value depends on their type. The rule for which
 * condition suits which parameter also serves Animator::Rebind.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>
#include <optional>

bool Fits(AnimatorConditionMode mode, AnimatorParameterType type) {
    bool flagMode = mode == AnimatorConditionMode::True || mode == AnimatorConditionMode::False;
    bool orderMode = mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    // A bool has no order but may be compared for equality, where a value other than 0 means true.
    if (type == AnimatorParameterType::Bool) return !orderMode;
    if (type == AnimatorParameterType::Int || type == AnimatorParameterType::Float) return !flagMode;
    // A trigger takes any mode, since Animator::Holds only asks whether it is set.
    return true;
}

void AnimatorCondition::Describe(Type<AnimatorCondition>& type) {
    type.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("value", &AnimatorCondition::value);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("loop", &AnimatorState::loop);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("toSelf", &AnimatorTransition::toSelf)
        .Field("conditions", &AnimatorTransition::conditions);
}

// defaultState may stay empty; Animator::Rebind then starts in the first state of the list.
void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("defaultState", &AnimatorController::defaultState)
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions);
}

void Codec<AnimatorParameter>::Read(const YAML::Node& node, AnimatorParameter& value, ReadContext& ctx) {
    if (!node.IsMap()) ctx.Fail(node, "expected a parameter: {name, type, value}");
    std::optional<YAML::Node> given;  // read once the type is known
    // Keys may come in any order, as in {name: go, value: true, type: bool}. The value's node is
    // kept with emplace, because assigning over a YAML::Node already held would write into the
    // document.
    for (const auto& entry : node) {
        std::string key = entry.first.Scalar();
        if (key == "name")
            Codec<std::string>::Read(entry.second, value.name, ctx);
        else if (key == "type")
            Codec<AnimatorParameterType>::Read(entry.second, value.type, ctx);
        else if (key == "value")
            given.emplace(entry.second);
        else
            ctx.Fail(entry.first, "a parameter has no field " + key);
    }
    // Conditions, speeds and setters find a parameter by its name alone.
    if (value.name.empty()) ctx.Fail(node, "a parameter needs a name");
    // Without a value, the number already in the parameter stays as its start.
    if (!given) return;
    const YAML::Node& at = *given;
    // Each type is read by its own codec but ends up in the same numeric field, with true stored
    // as 1 and false as 0.
    switch (value.type) {
        case AnimatorParameterType::Float: {
            float number = 0;
            Codec<float>::Read(at, number, ctx);
            value.value = number;
            break;
        }
        case AnimatorParameterType::Int: {
            int number = 0;
            Codec<int>::Read(at, number, ctx);
            value.value = number;
            break;
        }
        // A trigger written with value true starts out set, and the first transition taken that
        // tests it uses it up.
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger: {
            bool flag = false;
            Codec<bool>::Read(at, flag, ctx);
            value.value = flag ? 1 : 0;
            break;
        }
    }
}

std::string Codec<AnimatorParameter>::Print(const AnimatorParameter& value) {
    // These two types print as a bool because Read hands their value to the bool codec.
    bool flag = value.type == AnimatorParameterType::Bool || value.type == AnimatorParameterType::Trigger;
    std::string number = flag ? Codec<bool>::Print(value.value != 0) : detail::PrintNumber(value.value);
    return "{name: " + value.name + ", type: " + Codec<AnimatorParameterType>::Print(value.type) +
           ", value: " + number + "}";
}

void Codec<AnimatorController>::Read(const YAML::Node& node, AnimatorController& value, ReadContext& ctx) {
    // The members are all read before any check, since content may list transitions ahead of the
    // states they name.
    ReadMembers(TypeOf<AnimatorController>(), &value, node, ctx);
    auto hasState = [&](const std::string& name) {
        return std::any_of(value.states.begin(), value.states.end(), [&](auto& s) { return s.name == name; });
    };
    // Gives the first match, as the animator's own lookup does. The pointer stays valid because
    // the parameters are not changed below.
    auto parameter = [&](const std::string& name) -> const AnimatorParameter* {
        for (const AnimatorParameter& p : value.parameters)
            if (p.name == name) return &p;
        return nullptr;
    };

    if (!value.defaultState.empty() && !hasState(value.defaultState))
        ctx.Fail(detail::Under(node, "defaultState"), "there is no state " + value.defaultState + " to start in");
    for (size_t i = 0; i < value.states.size(); ++i) {
        const AnimatorState& state = value.states[i];
        if (state.speedParameter.empty()) continue;
        const AnimatorParameter* p = parameter(state.speedParameter);
        // Only Float will do: an int parameter of the right name is refused too.
        if (!p || p->type != AnimatorParameterType::Float)
            ctx.Fail(detail::ListEntry(node, "states", i),
                     "state " + state.name + " has no float parameter " + state.speedParameter + " for its speed");
    }
    for (size_t i = 0; i < value.transitions.size(); ++i) {
        const AnimatorTransition& t = value.transitions[i];
        const YAML::Node at = detail::ListEntry(node, "transitions", i);
        // An empty from means any state and passes; to has no such form and must match a state.
        if (!t.from.empty() && !hasState(t.from))
            ctx.Fail(at, "a transition leaves a state that is not there: " + t.from);
        if (!hasState(t.to)) ctx.Fail(at, "a transition leads to a state that is not there: " + t.to);
        for (size_t k = 0; k < t.conditions.size(); ++k) {
            const AnimatorCondition& c = t.conditions[k];
            const YAML::Node where = detail::ListEntry(at, "conditions", k);
            const AnimatorParameter* p = parameter(c.parameter);
            // Fail must throw here, as the next test reads p.
            if (!p) ctx.Fail(where, "a condition tests a parameter that is not there: " + c.parameter);
            if (!Fits(c.mode, p->type))
                ctx.Fail(where, "a condition tests " + c.parameter + " in a way that does not fit its type");
        }
    }
}

std::string Codec<AnimatorController>::Print(const AnimatorController& value) {
    return PrintMembers(TypeOf<AnimatorController>(), &value);
}
