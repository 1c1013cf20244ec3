#pragma once
// The values that a particle system's modules take: a constant, a random pick between two constants, a curve, or a
// random pick between two curves (MinMaxCurve); and the same for colours with gradients (MinMaxGradient). A curve is
// read at a point of 0..1 (the system's cycle for start values, a particle's age for values over its life); the
// random pick is a fraction 0..1 chosen once per particle.

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"
#include "platform/core/math.h"
#include "platform/scene/codec.h"

struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants, Curve, TwoCurves };

    MinMaxCurve() = default;
    /// Implicit, so that a number can stand for a constant.
    MinMaxCurve(float value) : constant(value) {}
    static MinMaxCurve Between(float min, float max);
    static MinMaxCurve FromCurve(Curve curve, float scale = 1);
    static MinMaxCurve BetweenCurves(Curve min, Curve max, float scale = 1);

    /// The value at `time` (0..1) for a particle whose random pick is `fraction` (0..1). Allocates nothing.
    float Evaluate(float time, float fraction) const;
    /// The largest value it can take (curves are sampled), for bounds of time and size.
    float Max() const;

    Mode mode = Mode::Constant;
    float constant = 0;
    float min = 0, max = 0;  ///< TwoConstants
    Curve curve;             ///< Curve, and the lower of TwoCurves
    Curve curveMax;          ///< the upper of TwoCurves
    float scale = 1;         ///< multiplies the curves
};

struct MinMaxGradient {
    enum class Mode { Color, TwoColors, Gradient, TwoGradients };

    MinMaxGradient() = default;
    /// Implicit, so that a colour can stand for a constant.
    MinMaxGradient(const Color& value) : color(value) {}
    static MinMaxGradient Between(const Color& min, const Color& max);
    static MinMaxGradient FromGradient(const Gradient& gradient);
    static MinMaxGradient BetweenGradients(const Gradient& min, const Gradient& max);

    /// The colour at `time` (0..1) for a particle whose random pick is `fraction` (0..1). Allocates nothing.
    Color Evaluate(float time, float fraction) const;

    Mode mode = Mode::Color;
    Color color{1, 1, 1, 1};
    Color colorMax{1, 1, 1, 1};  ///< the upper of TwoColors (the lower is `color`)
    Gradient gradient;           ///< Gradient, and the lower of TwoGradients
    Gradient gradientMax;
};

/// Written as a number (constant), [min, max] or {between: [min, max]} (two constants), a curve, {curve: CURVE,
/// scale: S}, or {curves: [CURVE, CURVE], scale: S}.
template <>
struct Codec<MinMaxCurve> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, MinMaxCurve& value, ReadContext& ctx);
    static std::string Print(const MinMaxCurve& value);
};

/// Written as a colour, {between: [COLOUR, COLOUR]}, {gradient: GRADIENT} or {gradients: [GRADIENT, GRADIENT]}.
template <>
struct Codec<MinMaxGradient> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, MinMaxGradient& value, ReadContext& ctx);
    static std::string Print(const MinMaxGradient& value);
};
