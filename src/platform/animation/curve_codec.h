#pragma once
// How content writes a curve: one number for a constant, or a list of keys. A key is [time, value] or
// [time, value, inTangent, outTangent], or a map with time, value, in and out. A key without tangents takes the
// slopes to its neighbours, so a list of [time, value] pairs is a straight line from key to key.
//
//     curve: [[0, 0], [0.5, 2], [1, 0]]
//     curve: [{time: 0, value: 1, in: 0, out: 3}, [1, 2]]

#include <string>

#include <yaml-cpp/yaml.h>

#include "platform/animation/curve.h"
#include "platform/scene/codec.h"

template <>
struct Codec<Curve> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, Curve& value, ReadContext& ctx);
    static std::string Print(const Curve& value);
};
