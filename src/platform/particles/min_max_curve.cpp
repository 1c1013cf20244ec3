/*
 * Evaluates values that are fixed, picked between two bounds, or read from curves and gradients,
 * and converts them from and to YAML text. The mode decides which fields count: the factories set
 * it together with those fields, and Evaluate, Max and Print switch on it. Reading chooses the
 * mode from the form of the node. The random fraction comes from the caller; nothing here draws a
 * random number.
 */
#include "platform/particles/min_max_curve.h"

#include <algorithm>

namespace {

// Checks the form only: two scalars in a list. Whether they are numbers is left to the float codec
// when ReadPair reads them.
bool IsNumberPair(const YAML::Node& node) {
    return node.IsSequence() && node.size() == 2 && node[0].IsScalar() && node[1].IsScalar();
}

/// The only key of a one-entry map that is one of `names`, or fails naming them.
std::string OnlyKey(const YAML::Node& node, ReadContext& ctx, std::initializer_list<std::string_view> names,
                    std::string_view extra = {}) {
    // Empty means that no key has been accepted yet, so a second known key fails just as an
    // unknown one does. The extra key is skipped and never counts as the choice.
    std::string found;
    for (const auto& entry : node) {
        std::string key = entry.first.as<std::string>();
        if (key == extra) continue;
        bool known = std::find(names.begin(), names.end(), key) != names.end();
        if (!known || !found.empty()) {
            std::string list;
            for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
            ctx.Fail(entry.first, "expected one of " + list +
                                      (extra.empty() ? "" : " (with " + std::string(extra) + ")") + ", not " + key);
        }
        found = key;
    }
    if (found.empty()) ctx.Fail(node, "expected a value");
    return found;
}

// Reads each half with the codec of its own type, so the same code serves floats, curves, colours
// and gradients.
template <class V>
void ReadPair(const YAML::Node& node, V& a, V& b, ReadContext& ctx) {
    if (!node.IsSequence() || node.size() != 2) ctx.Fail(node, "expected two values [low, high]");
    Codec<V>::Read(node[0], a, ctx);
    Codec<V>::Read(node[1], b, ctx);
}

/// Between a and b by t in 0..1 (inline: it runs for every particle in every step).
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }

float CurveMax(const Curve& curve) {
    if (curve.Empty()) return 0;
    // Hermite segments may overshoot their keys, so sample between them too.
    float best = curve.Evaluate(curve.StartTime());
    // 32 even steps cover the whole span, and the last lands on the end time: a curve from 0 to 2
    // is sampled every 0.0625.
    float span = curve.EndTime() - curve.StartTime();
    for (int i = 1; i <= 32; ++i) best = std::max(best, curve.Evaluate(curve.StartTime() + span * i / 32.0f));
    return best;
}

}  // namespace

// The bounds are stored as given, in either order: Mix runs from the first to the second, and Max
// takes the larger.
MinMaxCurve MinMaxCurve::Between(float low, float high) {
    MinMaxCurve c;
    c.mode = Mode::TwoConstants;
    c.min = low;
    c.max = high;
    return c;
}

MinMaxCurve MinMaxCurve::FromCurve(Curve from, float multiplier) {
    MinMaxCurve c;
    c.mode = Mode::Curve;
    c.curve = std::move(from);
    c.scale = multiplier;
    return c;
}

MinMaxCurve MinMaxCurve::BetweenCurves(Curve low, Curve high, float multiplier) {
    MinMaxCurve c;
    c.mode = Mode::TwoCurves;
    c.curve = std::move(low);
    c.curveMax = std::move(high);
    c.scale = multiplier;
    return c;
}

float MinMaxCurve::Evaluate(float time, float fraction) const {
    switch (mode) {
        case Mode::Constant:
            return constant;
        case Mode::TwoConstants:
            // Fraction 0 gives min and 1 gives max: between 2 and 6, a fraction of 0.25 gives 3.
            // Time plays no part.
            return Mix(min, max, fraction);
        case Mode::Curve:
            return curve.Evaluate(time) * scale;
        case Mode::TwoCurves:
            // Both curves are read at the same time and mixed by the particle's fixed fraction, so
            // it keeps its relative place between them as it ages. The scale comes last: readings
            // of 1 and 3 with fraction 0.5 and scale 10 give 20.
            return Mix(curve.Evaluate(time), curveMax.Evaluate(time), fraction) * scale;
    }
    // Reached only if mode holds a value outside the enumeration.
    return constant;
}

float MinMaxCurve::Max() const {
    switch (mode) {
        case Mode::Constant:
            return constant;
        case Mode::TwoConstants:
            return std::max(min, max);
        case Mode::Curve:
            // An empty curve counts as 0 here.
            return CurveMax(curve) * scale;
        case Mode::TwoCurves:
            return std::max(CurveMax(curve), CurveMax(curveMax)) * scale;
    }
    return constant;
}

MinMaxGradient MinMaxGradient::Between(const Color& low, const Color& high) {
    MinMaxGradient g;
    g.mode = Mode::TwoColors;
    g.color = low;
    g.colorMax = high;
    return g;
}

MinMaxGradient MinMaxGradient::FromGradient(const Gradient& from) {
    MinMaxGradient g;
    g.mode = Mode::Gradient;
    g.gradient = from;
    return g;
}

MinMaxGradient MinMaxGradient::BetweenGradients(const Gradient& low, const Gradient& high) {
    MinMaxGradient g;
    g.mode = Mode::TwoGradients;
    g.gradient = low;
    g.gradientMax = high;
    return g;
}

Color MinMaxGradient::Evaluate(float time, float fraction) const {
    switch (mode) {
        case Mode::Color:
            return color;
        case Mode::TwoColors:
            return Color::Lerp(color, colorMax, fraction);
        case Mode::Gradient:
            return gradient.Evaluate(time);
        case Mode::TwoGradients:
            // The two gradients are read at the same time first, then blended by the fraction, as
            // with two curves.
            return Color::Lerp(gradient.Evaluate(time), gradientMax.Evaluate(time), fraction);
    }
    return color;
}

// The order of the tests settles what a node means: a scalar is a constant, a list of two scalars
// is a pair of constants, and a map with one of the three keys is a wrapped form. Whatever is left
// goes to the curve codec, so [1, 2] never reaches it.
void Codec<MinMaxCurve>::Read(const YAML::Node& node, MinMaxCurve& value, ReadContext& ctx) {
    if (node.IsScalar()) {
        float number = 0;
        Codec<float>::Read(node, number, ctx);
        value = MinMaxCurve(number);
        return;
    }
    if (IsNumberPair(node)) {
        // Sets only the fields that TwoConstants uses; the others keep what they held, and this
        // mode does not read them.
        value.mode = MinMaxCurve::Mode::TwoConstants;
        ReadPair(node, value.min, value.max, ctx);
        return;
    }
    // A map without any of these keys is taken for a curve in its own right, even if it has a
    // scale key.
    if (node.IsMap() && (node["between"] || node["curve"] || node["curves"])) {
        std::string kind = OnlyKey(node, ctx, {"between", "curve", "curves"}, "scale");
        // Built apart and moved into value at the end, so fields that the node leaves out get
        // their defaults, such as a scale of 1, instead of what value held before.
        MinMaxCurve read;
        if (node["scale"]) {
            // Evaluate does not multiply constants by the scale, so one given here would have no
            // effect.
            if (kind == "between") ctx.Fail(node["scale"], "scale goes with curves, not with between");
            Codec<float>::Read(node["scale"], read.scale, ctx);
        }
        if (kind == "between") {
            read.mode = MinMaxCurve::Mode::TwoConstants;
            ReadPair(node[kind], read.min, read.max, ctx);
        } else if (kind == "curve") {
            read.mode = MinMaxCurve::Mode::Curve;
            Codec<Curve>::Read(node[kind], read.curve, ctx);
        } else {
            read.mode = MinMaxCurve::Mode::TwoCurves;
            ReadPair(node[kind], read.curve, read.curveMax, ctx);
        }
        value = std::move(read);
        return;
    }
    // Anything else must be a curve by itself.
    MinMaxCurve read;
    read.mode = MinMaxCurve::Mode::Curve;
    Codec<Curve>::Read(node, read.curve, ctx);
    value = std::move(read);
}

std::string Codec<MinMaxCurve>::Print(const MinMaxCurve& value) {
    // A scale of 1 is the default on reading, so it is left out.
    auto scale = [&] { return value.scale == 1 ? std::string() : ", scale: " + Codec<float>::Print(value.scale); };
    switch (value.mode) {
        case MinMaxCurve::Mode::Constant:
            return Codec<float>::Print(value.constant);
        case MinMaxCurve::Mode::TwoConstants:
            return "[" + Codec<float>::Print(value.min) + ", " + Codec<float>::Print(value.max) + "]";
        case MinMaxCurve::Mode::Curve:
            return "{curve: " + Codec<Curve>::Print(value.curve) + scale() + "}";
        case MinMaxCurve::Mode::TwoCurves:
            return "{curves: [" + Codec<Curve>::Print(value.curve) + ", " + Codec<Curve>::Print(value.curveMax) + "]" +
                   scale() + "}";
    }
    return {};
}

void Codec<MinMaxGradient>::Read(const YAML::Node& node, MinMaxGradient& value, ReadContext& ctx) {
    // Unlike a curve, a gradient has no bare form: a node that is not a map is read as a colour,
    // and a map must hold exactly one of the three keys below.
    if (!node.IsMap()) {
        Color color;
        Codec<Color>::Read(node, color, ctx);
        value = MinMaxGradient(color);
        return;
    }
    std::string kind = OnlyKey(node, ctx, {"between", "gradient", "gradients"});
    MinMaxGradient read;
    if (kind == "between") {
        read.mode = MinMaxGradient::Mode::TwoColors;
        // The first entry goes to color and the second to colorMax, the order in which Evaluate
        // blends them as the fraction rises.
        ReadPair(node[kind], read.color, read.colorMax, ctx);
    } else if (kind == "gradient") {
        read.mode = MinMaxGradient::Mode::Gradient;
        Codec<Gradient>::Read(node[kind], read.gradient, ctx);
    } else {
        read.mode = MinMaxGradient::Mode::TwoGradients;
        ReadPair(node[kind], read.gradient, read.gradientMax, ctx);
    }
    value = std::move(read);
}

std::string Codec<MinMaxGradient>::Print(const MinMaxGradient& value) {
    // Quoted inside a list, where a bare # would start a comment.
    auto quoted = [](const Color& c) { return "\"" + Codec<Color>::Print(c) + "\""; };
    switch (value.mode) {
        case MinMaxGradient::Mode::Color:
            return Codec<Color>::Print(value.color);
        case MinMaxGradient::Mode::TwoColors:
            return "{between: [" + quoted(value.color) + ", " + quoted(value.colorMax) + "]}";
        case MinMaxGradient::Mode::Gradient:
            return "{gradient: " + Codec<Gradient>::Print(value.gradient) + "}";
        case MinMaxGradient::Mode::TwoGradients:
            return "{gradients: [" + Codec<Gradient>::Print(value.gradient) + ", " +
                   Codec<Gradient>::Print(value.gradientMax) + "]}";
    }
    return {};
}
