/*
 * Reads curves and gradients from YAML, in short or full notation, and prints them in one full
 * notation each. Numbers go through Codec<float> and colours through Codec<Color>, so their errors
 * are reported by the same context. The readers gather keys in local lists and build the value
 * from them at the end. They count on ctx.Fail not returning, since the lines after a check use
 * what it checked.
 */
#include <fmt/format.h>

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"

namespace {

float NumberAt(const YAML::Node& node, ReadContext& ctx) {
    float v = 0;
    Codec<float>::Read(node, v, ctx);
    return v;
}

std::array<float, 4> FourNumbers(const YAML::Node& node, ReadContext& ctx) {
    if (!node.IsSequence() || node.size() != 4) ctx.Fail(node, "expected [t0, v0, t1, v1]");
    return {NumberAt(node[0], ctx), NumberAt(node[1], ctx), NumberAt(node[2], ctx), NumberAt(node[3], ctx)};
}

}  // namespace

void Codec<Curve>::Read(const YAML::Node& node, Curve& value, ReadContext& ctx) {
    // A lone number is a curve with that value at all times.
    if (node.IsScalar()) {
        value = Curve::Constant(NumberAt(node, ctx));
        return;
    }
    if (node.IsMap()) {
        // The single entry's key names the kind, so a map with more entries would be ambiguous.
        if (node.size() != 1) ctx.Fail(node, "expected one of linear or easeInOut");
        std::string kind = node.begin()->first.as<std::string>();
        // The numbers are read before the kind is compared, so a malformed list is reported ahead
        // of an unknown kind.
        auto n = FourNumbers(node.begin()->second, ctx);
        if (kind == "linear")
            value = Curve::Linear(n[0], n[1], n[2], n[3]);
        else if (kind == "easeInOut")
            value = Curve::EaseInOut(n[0], n[1], n[2], n[3]);
        else
            ctx.Fail(node.begin()->first, "unknown curve kind " + kind);
        return;
    }
    if (!node.IsSequence()) ctx.Fail(node, "expected a curve");
    std::vector<Keyframe> keys;
    std::vector<bool> slopesGiven;
    for (const auto& k : node) {
        Keyframe key;
        bool slopes = false;
        if (k.IsMap()) {
            // {time, value, in, out}: the slopes are given when either is.
            for (const auto& entry : k) {
                std::string name = entry.first.as<std::string>();
                float* field = name == "time"    ? &key.time
                               : name == "value" ? &key.value
                               : name == "in"    ? &key.inTangent
                               : name == "out"   ? &key.outTangent
                                                 : nullptr;
                if (!field) ctx.Fail(entry.first, "a key has time, value, in and out, not " + name);
                *field = NumberAt(entry.second, ctx);
                // One slope is enough to mark the key as given; the other then stays 0 instead of
                // being computed. {time: 1, value: 2, in: 3} leaves with an out slope of 0.
                slopes = slopes || name == "in" || name == "out";
            }
        } else if (k.IsSequence() && (k.size() == 2 || k.size() == 4)) {
            // The zero slopes of a two-number key are placeholders, replaced once all keys are
            // known.
            key = {NumberAt(k[0], ctx), NumberAt(k[1], ctx), 0, 0};
            if (k.size() == 4) {
                key.inTangent = NumberAt(k[2], ctx);
                key.outTangent = NumberAt(k[3], ctx);
                slopes = true;
            }
        } else {
            ctx.Fail(k, "a key is [time, value], [time, value, in, out] or {time, value, in, out}");
        }
        // Equal times pass this check; the Curve constructor then keeps the last of those keys.
        if (!keys.empty() && key.time < keys.back().time) ctx.Fail(k, "a curve's keys go forward in time");
        keys.push_back(key);
        slopesGiven.push_back(slopes);
    }
    // Runs after the reading loop because a key's out slope depends on the key after it. For [0,
    // 0], [1, 2], [3, 2] the middle key gets in 2 and out 0, which makes both segments straight
    // lines.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (slopesGiven[i]) continue;
        auto slope = [&](size_t a, size_t b) {
            float dt = keys[b].time - keys[a].time;
            // Keys at the same time would divide by zero, so their slope is 0.
            return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
        };
        // The first key has nothing before it and borrows the slope of the segment after it; a key
        // on its own gets 0.
        keys[i].inTangent = i > 0 ? slope(i - 1, i) : (i + 1 < keys.size() ? slope(i, i + 1) : 0);
        keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : keys[i].inTangent;
    }
    value = Curve(std::move(keys));
}

// Writes all four numbers of each key, so that reading the text takes the slopes as given and does
// not compute them again. A curve without keys prints as [], which reads back as one without keys.
std::string Codec<Curve>::Print(const Curve& value) {
    std::string text = "[";
    bool first = true;
    for (const Keyframe& k : value.Keys()) {
        text += fmt::format("{}[{}, {}, {}, {}]", first ? "" : ", ", k.time, k.value, k.inTangent, k.outTangent);
        first = false;
    }
    return text + "]";
}

void Codec<Gradient>::Read(const YAML::Node& node, Gradient& value, ReadContext& ctx) {
    std::vector<Gradient::ColorKey> colors;
    std::vector<Gradient::AlphaKey> alphas;
    Gradient::Mode mode = Gradient::Mode::Blend;
    // Appends to the outer lists. With both flags set, each colour also supplies an alpha key at
    // its time; with only alphasWanted, the second entry is a plain number.
    auto readKeys = [&](const YAML::Node& list, bool colorsWanted, bool alphasWanted) {
        if (!list.IsSequence()) ctx.Fail(list, "expected a list of [time, value] keys");
        for (const auto& k : list) {
            if (!k.IsSequence() || k.size() != 2) ctx.Fail(k, "a key is [time, value]");
            float time = NumberAt(k[0], ctx);
            if (colorsWanted) {
                Color c;
                Codec<Color>::Read(k[1], c, ctx);
                colors.push_back({c, time});
                if (alphasWanted) alphas.push_back({c.a, time});
            } else {
                alphas.push_back({NumberAt(k[1], ctx), time});
            }
        }
    };
    // A single colour becomes one colour key and one alpha key, both at time 0.
    if (node.IsScalar()) {
        Color c;
        Codec<Color>::Read(node, c, ctx);
        colors.push_back({c, 0});
        alphas.push_back({c.a, 0});
    } else if (node.IsSequence()) {
        readKeys(node, true, true);
    } else if (node.IsMap()) {
        // Colours and alphas are separate lists here, so the alpha of a colour under "colors" adds
        // no alpha key.
        for (const auto& entry : node) {
            std::string key = entry.first.as<std::string>();
            if (key == "colors")
                readKeys(entry.second, true, false);
            else if (key == "alphas")
                readKeys(entry.second, false, true);
            else if (key == "mode") {
                std::string m = entry.second.as<std::string>();
                if (m != "blend" && m != "fixed") ctx.Fail(entry.second, "mode is blend or fixed");
                mode = m == "fixed" ? Gradient::Mode::Fixed : Gradient::Mode::Blend;
            } else
                ctx.Fail(entry.first, "a gradient has colors, alphas and mode, not " + key);
        }
    } else {
        ctx.Fail(node, "expected a gradient");
    }
    // Checked once everything is read, so the limit applies to the total of each kind, whichever
    // notation supplied the keys.
    if (colors.size() > Gradient::MaxKeys || alphas.size() > Gradient::MaxKeys)
        ctx.Fail(node, fmt::format("a gradient holds at most {} keys of each kind", Gradient::MaxKeys));
    value = Gradient(colors, alphas, mode);
}

// Uses the map notation because colour and alpha keys may differ in number and time. The mode is
// written only when fixed, since Read starts from blend.
std::string Codec<Gradient>::Print(const Gradient& value) {
    std::string text = "{colors: [";
    bool first = true;
    for (const auto& k : value.ColorKeys()) {
        text += (first ? "" : ", ") + fmt::format("[{}, {}]", k.time, Codec<Color>::Print(k.color));
        first = false;
    }
    text += "], alphas: [";
    first = true;
    for (const auto& k : value.AlphaKeys()) {
        text += (first ? "" : ", ") + fmt::format("[{}, {}]", k.time, k.alpha);
        first = false;
    }
    return text + (value.mode == Gradient::Mode::Fixed ? "], mode: fixed}" : "]}");
}
