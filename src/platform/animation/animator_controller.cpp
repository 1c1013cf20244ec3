#include "platform/animation/animator_controller.h"

#include <optional>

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

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("defaultState", &AnimatorController::defaultState)
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions);
}

void Codec<AnimatorParameter>::Read(const YAML::Node& node, AnimatorParameter& value, ReadContext& ctx) {
    if (!node.IsMap()) ctx.Fail(node, "expected a parameter: {name, type, value}");
    std::optional<YAML::Node> given;  // read once the type is known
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
    if (value.name.empty()) ctx.Fail(node, "a parameter needs a name");
    if (!given) return;
    const YAML::Node& at = *given;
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
    bool flag = value.type == AnimatorParameterType::Bool || value.type == AnimatorParameterType::Trigger;
    std::string number = flag ? Codec<bool>::Print(value.value != 0) : detail::PrintNumber(value.value);
    return "{name: " + value.name + ", type: " + Codec<AnimatorParameterType>::Print(value.type) +
           ", value: " + number + "}";
}
