#include "platform/animation/curve_codec.h"

#include <vector>

namespace {

struct ReadKey {
    Keyframe key;
    bool hasTangents = false;
};

float NumberAt(const YAML::Node& node, ReadContext& ctx) {
    return static_cast<float>(detail::NumberOf(node, ctx, -1e30, 1e30));
}

ReadKey ReadOne(const YAML::Node& node, ReadContext& ctx) {
    ReadKey read;
    if (node.IsSequence()) {
        if (node.size() != 2 && node.size() != 4)
            ctx.Fail(node, "a curve key is [time, value] or [time, value, inTangent, outTangent]");
        read.key.time = NumberAt(node[0], ctx);
        read.key.value = NumberAt(node[1], ctx);
        if (node.size() == 4) {
            read.key.inTangent = NumberAt(node[2], ctx);
            read.key.outTangent = NumberAt(node[3], ctx);
            read.hasTangents = true;
        }
        return read;
    }
    if (!node.IsMap()) ctx.Fail(node, "expected a curve key");
    bool hasTime = false, hasValue = false, hasIn = false, hasOut = false;
    for (const auto& entry : node) {
        std::string name = entry.first.Scalar();
        float number = NumberAt(entry.second, ctx);
        if (name == "time")
            read.key.time = number, hasTime = true;
        else if (name == "value")
            read.key.value = number, hasValue = true;
        else if (name == "in")
            read.key.inTangent = number, hasIn = true;
        else if (name == "out")
            read.key.outTangent = number, hasOut = true;
        else
            ctx.Fail(entry.first, "a curve key has no field " + name);
    }
    if (!hasTime || !hasValue) ctx.Fail(node, "a curve key needs a time and a value");
    if (hasIn != hasOut) ctx.Fail(node, "a curve key gives both tangents or neither");
    read.hasTangents = hasIn;
    return read;
}

}  // namespace

void Codec<Curve>::Read(const YAML::Node& node, Curve& value, ReadContext& ctx) {
    if (node.IsNull()) {
        value = Curve();
        return;
    }
    if (node.IsScalar()) {
        value = Curve::Constant(NumberAt(node, ctx));
        return;
    }
    if (!node.IsSequence()) ctx.Fail(node, "expected a curve: a number or a list of keys");
    std::vector<ReadKey> read;
    for (size_t i = 0; i < node.size(); ++i) {
        read.push_back(ReadOne(node[i], ctx));
        if (i > 0 && !(read[i].key.time > read[i - 1].key.time))
            ctx.Fail(node[i], "curve keys must come in order of time");
    }
    auto slope = [&](size_t a, size_t b) {
        return (read[b].key.value - read[a].key.value) / (read[b].key.time - read[a].key.time);
    };
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < read.size(); ++i) {
        Keyframe key = read[i].key;
        if (!read[i].hasTangents) {
            key.inTangent = i > 0 ? slope(i - 1, i) : 0;
            key.outTangent = i + 1 < read.size() ? slope(i, i + 1) : 0;
        }
        keys.push_back(key);
    }
    value = Curve(std::move(keys));
}

std::string Codec<Curve>::Print(const Curve& value) {
    std::string text = "[";
    bool first = true;
    for (const Keyframe& k : value.Keys()) {
        text += first ? "[" : ", [";
        first = false;
        text += detail::PrintNumber(k.time) + ", " + detail::PrintNumber(k.value) + ", " +
                detail::PrintNumber(k.inTangent) + ", " + detail::PrintNumber(k.outTangent) + "]";
    }
    return text + "]";
}
