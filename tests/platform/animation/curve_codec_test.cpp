/*
 * Reads curves and gradients from YAML text and checks each accepted form by evaluating the
 * result, and each refused form by the ContentError it throws.
 */
#include <gtest/gtest.h>

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"

namespace {

template <class V>
V Read(const std::string& text) {
    ReadContext ctx;
    V value;
    Codec<V>::Read(YAML::Load(text), value, ctx);
    return value;
}

TEST(CurveCodec, ReadsEveryForm) {
    EXPECT_FLOAT_EQ(Read<Curve>("0.5").Evaluate(10), 0.5f);
    EXPECT_FLOAT_EQ(Read<Curve>("{linear: [0, 0, 2, 1]}").Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(Read<Curve>("[[0, 0], [2, 1]]").Evaluate(1), 0.5f) << "two-number keys slope to their neighbours";
    // Four numbers add the in and out tangents to time and value. With both flat, the curve at 0.1
    // is 3 * 0.01 - 2 * 0.001 = 0.028.
    Curve flat = Read<Curve>("[[0, 0, 0, 0], [1, 1, 0, 0]]");
    EXPECT_LT(flat.Evaluate(0.1f), 0.1f) << "flat tangents ease in";
}

TEST(CurveCodec, RefusesBadKeysWithTheirLine) {
    ReadContext ctx;
    ctx.file = "curve.yaml";
    Curve c;
    try {
        Codec<Curve>::Read(YAML::Load("\n[[0, 0], [1]]"), c, ctx);
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.line(), 2);
    }
    EXPECT_THROW(Read<Curve>("{wobbly: [0, 0, 1, 1]}"), ContentError);
}

TEST(GradientCodec, ReadsKeysColoursAndModes) {
    Gradient g = Read<Gradient>("[[0, '#000000ff'], [1, '#ffffff00']]");
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 0.01f);
    EXPECT_NEAR(mid.a, 0.5f, 0.01f);
    // Fixed mode does not blend: 0.7 lies past the red key at 0.5, so the blue key at 1 applies.
    Gradient fixed = Read<Gradient>("{colors: [[0.5, '#ff0000'], [1, '#0000ff']], mode: fixed}");
    EXPECT_FLOAT_EQ(fixed.Evaluate(0.7f).b, 1.0f);
    EXPECT_THROW(Read<Gradient>("{colours: []}"), ContentError);
}

}  // namespace
