// Particle systems as content writes them: every form of a value over time or between two, and the errors of bad
// text.

#include <gtest/gtest.h>

#include <string>

#include <yaml-cpp/yaml.h>

#include "platform/particles/min_max_curve.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/content_error.h"
#include "platform/scene/type.h"

namespace {

// Parses the text as YAML and lets the type's Codec fill a value-initialised T, so a test goes
// through the same reading code as the members of a system.
template <class T>
T Read(const std::string& text) {
    ReadContext ctx;
    T value{};
    Codec<T>::Read(YAML::Load(text), value, ctx);
    return value;
}

TEST(ParticleContent, ValuesReadInEveryForm) {
    struct Case {
        const char* text;
        float time, fraction, expected;
    };
    // Time picks the place on a curve, and fraction the place between two ends. [2, 4] at 0.25 is
    // 2 + 0.25 * 2 = 2.5. In the last row the line gives 5 at time 0.5 and the other curve is a
    // constant 20; halfway is 12.5, and the scale of 0.5 makes it 6.25.
    const Case cases[] = {
        {"3", 0.5f, 0.9f, 3},
        {"[2, 4]", 0.5f, 0.25f, 2.5f},
        {"{between: [2, 4]}", 0, 1, 4},
        {"{linear: [0, 0, 1, 10]}", 0.3f, 0.9f, 3},
        {"{curve: {linear: [0, 0, 1, 10]}, scale: 2}", 0.3f, 0, 6},
        {"{curves: [{linear: [0, 0, 1, 10]}, 20], scale: 0.5}", 0.5f, 0.5f, 6.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MinMaxCurve curve = Read<MinMaxCurve>(c.text);
        EXPECT_NEAR(curve.Evaluate(c.time, c.fraction), c.expected, 1e-4f);
        // What Print writes must read back as the same curve. The values are compared and not the
        // texts, since one curve can be written in several forms.
        MinMaxCurve again = Read<MinMaxCurve>(Codec<MinMaxCurve>::Print(curve));
        EXPECT_NEAR(again.Evaluate(c.time, c.fraction), c.expected, 1e-4f) << Codec<MinMaxCurve>::Print(curve);
    }

    struct ColorCase {
        const char* text;
        float time, fraction;
        Color expected;
    };
    // Colors follow the same rule: time runs along a gradient, fraction blends between two. Black
    // to blue at time 0.5 gives half blue, and black and red at fraction 0.5 give half red. A
    // color written without alpha is opaque.
    const ColorCase colors[] = {
        {"\"#ff0000\"", 0.5f, 0.5f, {1, 0, 0, 1}},
        {"[0, 1, 0, 0.5]", 0, 0, {0, 1, 0, 0.5f}},
        {"{between: [\"#000000\", \"#ffffff\"]}", 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
        {"{gradient: [[0, \"#000000\"], [1, \"#0000ff\"]]}", 0.5f, 0, {0, 0, 0.5f, 1}},
        {"{gradients: [\"#000000\", \"#ff0000\"]}", 0.2f, 0.5f, {0.5f, 0, 0, 1}},
    };
    for (const ColorCase& c : colors) {
        SCOPED_TRACE(c.text);
        Color got = Read<MinMaxGradient>(c.text).Evaluate(c.time, c.fraction);
        EXPECT_NEAR(got.r, c.expected.r, 0.01f);
        EXPECT_NEAR(got.g, c.expected.g, 0.01f);
        EXPECT_NEAR(got.b, c.expected.b, 0.01f);
        EXPECT_NEAR(got.a, c.expected.a, 0.01f);
    }
}

TEST(ParticleContent, ASystemReadsItsModulesAndRefusesWhatItDoesNotKnow) {
    ParticleSystem system;
    ReadContext ctx;
    // Reads into an existing system and changes only the members the text names, so the defaults
    // set by its constructor show through for the rest.
    ReadMembers(TypeOf<ParticleSystem>(), &system, YAML::Load(R"({
        main: {duration: 1, looping: false, simulationSpace: world, stopAction: destroy, startLifetime: [0.5, 1]},
        emission: {rateOverTime: 0, bursts: [{time: 0.1, count: [10, 20], cycles: 2}]},
        shape: {shape: hemisphere, radius: 0.5},
        renderer: {renderMode: cube}})"),
                ctx);
    EXPECT_FALSE(system.main.looping);
    EXPECT_EQ(system.main.simulationSpace, SimulationSpace::World);
    EXPECT_EQ(system.main.stopAction, StopAction::Destroy);
    // Two plain numbers are a range, so the longest lifetime is the upper one.
    EXPECT_FLOAT_EQ(system.main.startLifetime.Max(), 1);
    ASSERT_EQ(system.emission.bursts.size(), 1u);
    EXPECT_EQ(system.emission.bursts[0].cycles, 2);
    EXPECT_EQ(system.shape.shape, EmitterShape::Hemisphere);
    EXPECT_EQ(system.renderer.renderMode, ParticleRenderMode::Cube);
    EXPECT_EQ(system.shape.angle, 25) << "fields left out keep their defaults";

    // In order: a shape that does not exist, a member that does not exist, a scale on a form that
    // takes none, two forms at once, and three numbers where a range has two. The scale is refused
    // only beside between; with curve or curves it is read, as in the cases above.
    const char* bad[] = {
        "{main: {duration: 1}, shape: {shape: star}}",
        "{main: {lifetime: 1}}",
        "{main: {startSize: {between: [1, 2], scale: 3}}}",
        "{main: {startColor: {gradient: \"#fff\", between: [\"#000\", \"#fff\"]}}}",
        "{main: {startSpeed: [1, 2, 3]}}",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // A read that throws may already have filled some members, so the next text gets a new
        // system and context.
        ParticleSystem target;
        ReadContext badCtx;
        EXPECT_THROW(ReadMembers(TypeOf<ParticleSystem>(), &target, YAML::Load(text), badCtx), ContentError);
    }
}

}  // namespace
