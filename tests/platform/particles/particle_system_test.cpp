// Particle systems as a scene sees them: how many particles come and go, how they move, and how they end.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "particle_test_kit.h"
#include "platform/core/random.h"
#include "platform/particles/particle_geometry.h"

namespace {

using Particles = ParticleWorld;

// Lifetimes of 10 s outlast the 1.05 s run, so nothing dies and each count is the total emitted so
// far.
TEST_F(Particles, RateAndBurstsEmitTheirCountsOverTheCycle) {
    ParticleSystem& rate = Make("{main: {duration: 1, startLifetime: 10}, emission: {rateOverTime: 30}}");
    // The burst with probability 0 is there to show that it never fires: a single firing would add
    // 100 and break every count below.
    ParticleSystem& bursts = Make(R"({
        main: {duration: 1, startLifetime: 10},
        emission: {rateOverTime: 0, bursts: [{time: 0, count: 5}, {time: 0.5, count: 2, cycles: 3, interval: 0.1},
                                             {time: 0.2, count: 100, probability: 0}]}})");
    ParticleSystem& capped = Make("{main: {maxParticles: 50, startLifetime: 10}, emission: {rateOverTime: 1000}}");
    Frames(15);  // 0.25 s
    // 30 per second for 0.25 s is 7.5, which no whole number of particles can match, so a
    // tolerance of 1 takes 7 or 8.
    EXPECT_NEAR(rate.particleCount(), 7.5, 1);
    EXPECT_EQ(bursts.particleCount(), 5);
    Frames(30);  // 0.75 s: the three repeats at 0.5, 0.6 and 0.7 have fired
    EXPECT_NEAR(rate.particleCount(), 22.5, 1);
    // The 5 from time 0 plus 3 repeats of 2 make 11.
    EXPECT_EQ(bursts.particleCount(), 11);
    Frames(18);  // 1.05 s: the loop starts again with the burst at 0
    EXPECT_NEAR(rate.particleCount(), 31.5, 1);
    EXPECT_EQ(bursts.particleCount(), 16);
    // At 1000 per second the system would have emitted about 1050 by now; maxParticles holds it at
    // 50.
    EXPECT_EQ(capped.particleCount(), 50);
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirLifetimeAndTheStopActionEndsTheObject) {
    // `active` only matters when the object survives, because the loop leaves the destroy case
    // before reading it.
    struct Case {
        const char* stopAction;
        bool destroyed, active;
    };
    for (Case c : {Case{"none", false, true}, Case{"destroy", true, false}, Case{"disable", false, false}}) {
        SCOPED_TRACE(c.stopAction);
        ParticleSystem& system = Make(std::string("{main: {duration: 0.1, looping: false, startLifetime: 0.5, "
                                                  "stopAction: ") +
                                      c.stopAction + "}, emission: {rateOverTime: 0, bursts: [{count: 10}]}}");
        // `system` is a plain reference and dangles once its object is destroyed. The Ref reads as
        // null instead, so it can be asked safely afterwards.
        Ref<GameObject> object(system.gameObject());
        Frames(24);  // 0.4 s: the cycle is over, the particles live on
        EXPECT_EQ(system.particleCount(), 10);
        // A system that has run out its cycle still counts as playing while particles live; only
        // isEmitting has turned false. The stop action waits for that last particle.
        EXPECT_TRUE(system.isPlaying());
        EXPECT_FALSE(system.isEmitting());
        Frames(12);  // 0.6 s
        // An assertion that ends the test, because the lines below go through `object` and
        // `system` and need the object to be there.
        ASSERT_EQ(object.get() == nullptr, c.destroyed);
        if (c.destroyed) continue;
        EXPECT_EQ(system.particleCount(), 0);
        EXPECT_TRUE(system.isStopped());
        EXPECT_EQ(object->activeSelf(), c.active);
    }
}

TEST_F(Particles, StoppedParticlesLiveOutTheirLivesUnlessCleared) {
    ParticleSystem& fading = Make("{main: {startLifetime: 0.5}, emission: {rateOverTime: 100}}");
    ParticleSystem& cleared = Make("{main: {startLifetime: 0.5}, emission: {rateOverTime: 100}}");
    Frames(20);
    // Stop without arguments ends emission but leaves the living particles to age. After 20 frames
    // at 100 per second that is about 33 of them, none yet 0.5 s old.
    fading.Stop();
    cleared.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    // Unlike a cycle that runs out by itself, Stop ends isPlaying at once, even with particles
    // still alive.
    EXPECT_FALSE(fading.isPlaying());
    EXPECT_GT(fading.particleCount(), 20);
    EXPECT_EQ(cleared.particleCount(), 0);
    int before = fading.particleCount();
    Frames(12);  // the first ones have lived their 0.5 s
    EXPECT_LT(fading.particleCount(), before);
    // Now 42 frames, or 0.7 s, have passed since Stop. That is longer than any lifetime, so the
    // last particle is gone and the system counts as stopped.
    Frames(30);
    EXPECT_TRUE(fading.isStopped());
    fading.Play();  // a stopped system starts a new cycle
    Frames(6);
    EXPECT_TRUE(fading.isPlaying());
    EXPECT_GT(fading.particleCount(), 5);
    fading.Pause();
    int held = fading.particleCount();
    // One second is twice the lifetime. An equal count therefore means that a pause halts ageing
    // as well as emission.
    Frames(60);
    EXPECT_EQ(fading.particleCount(), held);
    EXPECT_FALSE(fading.isPlaying());
}

TEST_F(Particles, ColourAndSizeFollowTheirCurvesOverLife) {
    ParticleSystem& system = Make(R"({
        main: {playOnAwake: false, startLifetime: 1, startSize: 2, startColor: [1, 1, 1, 0.5], startSpeed: 0},
        colorOverLifetime: {enabled: true, color: {gradient: [[0, "#ff0000"], [1, "#0000ff"]]}},
        sizeOverLifetime: {enabled: true, size: {linear: [0, 1, 1, 0]}},
        renderer: {renderMode: cube}})");
    // Nothing is playing here, yet a particle emitted by hand is still stepped and aged by the
    // frames that follow.
    system.Emit(1);
    Frames(30);  // half its life
    ASSERT_EQ(system.particleCount(), 1);
    const Particle& p = system.particles()[0];
    Color c = system.CurrentColor(p);
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
    EXPECT_NEAR(c.g, 0.0f, 0.02f);
    EXPECT_NEAR(c.b, 0.5f, 0.02f);
    EXPECT_NEAR(c.a, 0.5f, 0.02f);  // the start colour's alpha times the gradient's
    // The curve runs from 1 at birth to 0 at death, so at half life the start size of 2 is
    // multiplied by 0.5.
    EXPECT_NEAR(system.CurrentSize(p), 1.0f, 0.04f);

    std::vector<ParticleCube> cubes;
    ParticleGeometry::BuildCubes(system, cubes);
    ASSERT_EQ(cubes.size(), 1u);
    // Compared exactly: the cubes have to carry the same values that CurrentColor and CurrentSize
    // return, so drawing and game code can't drift apart.
    EXPECT_EQ(cubes[0].color, c);
    EXPECT_FLOAT_EQ(cubes[0].size, system.CurrentSize(p));
}

TEST_F(Particles, GravityPullsDownInTheWorldWhateverTheEmitterFaces) {
    ParticleSystem& system =
        Make("{main: {playOnAwake: false, gravityModifier: 1, startLifetime: 5, startSpeed: 0}, shape: {shape: point}}",
             Vec3(0, 10, 0));
    system.transform().SetEulerAngles({0, 0, 90});  // the emitter lies on its side; local space turns with it
    system.Emit(1);
    Frames(60);
    const Particle& p = system.particles()[0];
    // The stored position is in the emitter's turned space, so it has to go through
    // simulationToWorld before y means height.
    Vec3 at = WorldPosition(system, p);
    EXPECT_NEAR(at.x, 0, 1e-3f);
    // After 60 frames, or 1 s, the fall is half of kGravity. The tolerance leaves room for the
    // error of integrating in steps of 1/60 s.
    EXPECT_NEAR(at.y, 10 - 0.5f * ParticleSystem::kGravity, 0.1f);
    // Velocity is kept in the emitter's space too; without this turn the pull would show up along
    // another axis.
    Vec3 velocity = system.transform().TransformDirection(p.velocity);
    EXPECT_NEAR(velocity.y, -ParticleSystem::kGravity, 0.01f);
}

TEST_F(Particles, ACollisionPlaneBouncesParticlesAndCutsTheirLives) {
    GameObject& ground = GameObject::Create("ground");
    ground.transform().SetPosition({0, -1, 0});
    struct Case {
        float minKillSpeed;
        int survivors;
    };
    // The bounce leaves a velocity of (3, 5), a speed of about 5.83. That passes a minKillSpeed of
    // 0 but falls under 6, so the second particle dies, although it came in at over 10: the speed
    // after the bounce decides.
    for (Case c : {Case{0, 1}, Case{6, 0}}) {
        SCOPED_TRACE(c.minKillSpeed);
        ParticleSystem& system = Make(
            "{main: {playOnAwake: false, simulationSpace: world}, shape: {shape: point}, "
            "collision: {enabled: true, planes: [], bounce: 0.5, lifetimeLoss: 0.25, "
            "minKillSpeed: " +
            std::to_string(c.minKillSpeed) + "}}");
        // The plane is an object of the scene, so it is set here in code and the YAML leaves the
        // list empty.
        system.collision.planes = {Ref<GameObject>(ground)};
        EmitParams params;
        params.position = Vec3(0, 1, 0);
        params.velocity = Vec3(3, -10, 0);
        // The size gives the particle a radius of 0.1, so it touches the ground at y = -0.9 after
        // falling 1.9, which takes 0.19 s at speed 10.
        params.startSize = 0.2f;
        params.startLifetime = 2;
        system.Emit(params, 1);
        Frames(15);  // 0.25 s: it reached the ground (0.19 s) and came back up
        ASSERT_EQ(system.particleCount(), c.survivors);
        if (!c.survivors) continue;
        const Particle& p = system.particles()[0];
        EXPECT_NEAR(p.velocity.y, 5, 1e-3f);  // half the speed into the plane, reversed
        EXPECT_NEAR(p.velocity.x, 3, 1e-3f);  // none lost along it
        EXPECT_GT(p.position.y, -0.9f - 1e-3f);
        // Of the 2 s, 0.25 s has passed and the hit took a quarter of the start lifetime, 0.5 s,
        // which leaves 1.25 s.
        EXPECT_NEAR(p.remainingLifetime, 2 - 0.25f - 0.5f, 1e-3f);
    }
}

TEST_F(Particles, LocalParticlesMoveWithTheEmitterAndWorldParticlesStayBehind) {
    ParticleSystem& local = Make("{main: {playOnAwake: false, startSpeed: 0}, shape: {shape: point}}");
    ParticleSystem& world = Make(
        "{main: {playOnAwake: false, startSpeed: 0, simulationSpace: world}, "
        "shape: {shape: point}}");
    ParticleSystem& trail = Make(
        "{main: {startSpeed: 0, startLifetime: 10, simulationSpace: world}, "
        "shape: {shape: point}, emission: {rateOverTime: 600}}");
    local.Emit(1);
    world.Emit(1);
    // One frame at the origin comes first, so that the trail's next frame has a path from 0 to 6
    // to spread its particles over.
    Frames(1);
    for (ParticleSystem* s : {&local, &world, &trail}) s->transform().SetPosition({6, 0, 0});
    int before = trail.particleCount();
    Frames(1);
    EXPECT_NEAR(WorldPosition(local, local.particles()[0]).x, 6, 1e-4f);
    EXPECT_NEAR(WorldPosition(world, world.particles()[0]).x, 0, 1e-4f);
    // The frame's ten new particles are spread along the emitter's path, not heaped where it ended.
    std::vector<float> xs;
    // New particles are appended and none dies within 10 s, so those from index `before` on are
    // the ones of the last frame.
    for (size_t i = static_cast<size_t>(before); i < trail.particles().size(); ++i)
        xs.push_back(trail.particles()[i].position.x);
    ASSERT_EQ(xs.size(), 10u);
    // 600 per second gives 10 a frame, and 6 units shared among them puts them at 0.6, 1.2 and so
    // on up to 6.
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 0.6f * static_cast<float>(i + 1), 0.05f);
}

TEST_F(Particles, ASeededEmissionIsTheSameEveryTimeAndLeavesTheGameRandomnessAlone) {
    const char* yaml = R"({main: {playOnAwake: false, startLifetime: [1, 3], startSpeed: [1, 5], startSize: [0.1, 1],
                           startRotation: [0, 360], startColor: {between: ["#ff0000", "#0000ff"]}},
                           shape: {shape: sphere, radius: 2}})";
    ParticleSystem& a = Make(yaml);
    ParticleSystem& b = Make(yaml);
    EmitParams params;
    params.randomSeed = 42;
    a.Emit(params, 1);
    Random::Seed(9);
    // The first number after seeding with 9 is noted, then the same seed is set again. If either
    // emission below drew from the global generator, the next number would no longer match.
    uint32_t expected = Random::Next();
    Random::Seed(9);
    b.Emit(params, 1);
    // Emission without a seed of its own must leave the global generator alone as well.
    b.Emit(20);
    EXPECT_EQ(Random::Next(), expected);
    params.randomSeed = 43;
    a.Emit(params, 1);

    // No frame has run, so these are still the values given at birth. Index 0 holds seed 42 in
    // both systems, index 1 of `a` holds seed 43.
    const Particle &first = a.particles()[0], &again = b.particles()[0], &other = a.particles()[1];
    EXPECT_EQ(first.position, again.position);
    EXPECT_EQ(first.velocity, again.velocity);
    EXPECT_EQ(first.startLifetime, again.startLifetime);
    EXPECT_EQ(first.startSize, again.startSize);
    EXPECT_EQ(first.rotation, again.rotation);
    EXPECT_EQ(first.startColor, again.startColor);
    EXPECT_EQ(again.randomSeed, 42u);
    EXPECT_NE(first.position, other.position);
    EXPECT_NE(first.startSize, other.startSize);
}

TEST_F(Particles, ParticlesReadOutAndWrittenBackKeepTheirChanges) {
    ParticleSystem& system = Make("{main: {playOnAwake: false, startSpeed: 1, startLifetime: 4}}");
    system.Emit(5);
    std::vector<Particle> buffer(3);
    // The buffer limits the copy: 3 of the 5 particles fit, and the return value says how many
    // were written.
    ASSERT_EQ(system.GetParticles(buffer), 3);
    buffer.resize(5);
    ASSERT_EQ(system.GetParticles(buffer), 5);
    for (Particle& p : buffer) {
        p.position = Vec3(0);
        p.velocity = Vec3(0, 0, 6);
    }
    buffer[4].remainingLifetime = 0;
    system.SetParticles(buffer);
    std::vector<Particle> back(5);
    // The particle with no life left is still counted here, since writing particles back doesn't
    // remove any; the next step does.
    ASSERT_EQ(system.GetParticles(back), 5);
    EXPECT_EQ(back[2].velocity, Vec3(0, 0, 6));
    EXPECT_EQ(back[2].randomSeed, buffer[2].randomSeed);
    Frames(30);
    ASSERT_EQ(system.particleCount(), 4);  // the one written with no life left died in the next step
    // 30 frames at speed 6 carry it from 0 to z = 3.
    EXPECT_NEAR(system.particles()[0].position.z, 3, 1e-3f);
}

TEST_F(Particles, SimulateWithRestartRepeatsTheSameRunAndLeavesTheSystemPaused) {
    ParticleSystem& system = Make(R"({main: {autoRandomSeed: false, randomSeed: 7, duration: 2, startSpeed: [1, 4],
                                      gravityModifier: 0.5}, shape: {shape: cone, angle: 30},
                                      emission: {rateOverTime: 20, bursts: [{time: 0.5, count: 10}]}})");
    GameObject& child = GameObject::Create("child", &system.transform());
    // The child is inactive while its fields are read, so that it wakes with them already set, as
    // in Make.
    child.SetActive(false);
    ParticleSystem& inner = child.AddComponent<ParticleSystem>();
    Read(inner, "{main: {playOnAwake: false}, emission: {rateOverTime: 10}}");
    child.SetActive(true);

    system.Simulate(1.0f);
    std::vector<Particle> first(system.particles().begin(), system.particles().end());
    // 20 by rate and 10 by the burst at 0.5 s. The child adds 10 of its own, though it never
    // plays: Simulate runs it along with its parent.
    EXPECT_NEAR(static_cast<int>(first.size()), 30, 1);
    EXPECT_NEAR(inner.particleCount(), 10, 1);
    EXPECT_TRUE(system.isPaused());
    Frames(30);
    EXPECT_EQ(system.particleCount(), static_cast<int>(first.size())) << "paused after Simulate";

    // By default Simulate starts over from time 0, and with a fixed seed the second run has to
    // match the first exactly.
    system.Simulate(1.0f);
    ASSERT_EQ(system.particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(system.particles()[i].position, first[i].position);
        EXPECT_EQ(system.particles()[i].randomSeed, first[i].randomSeed);
    }
    // Without children and without restart: the time goes on from 1 to 1.5, while the child stays
    // at 10 particles, where another half second would bring 5 more.
    system.Simulate(0.5f, false, false);
    EXPECT_NEAR(system.time(), 1.5f, 1e-4f);
    EXPECT_NEAR(inner.particleCount(), 10, 1) << "without children";
    system.Play();
    Frames(6);
    EXPECT_NEAR(system.time(), 1.6f, 1e-3f);

    // Stepped by hand as a clock does: one burst, then its stop action ends it in the frame after its last particle.
    ParticleSystem& stepped = Make(
        "{main: {duration: 0.2, looping: false, startLifetime: 0.3, stopAction: destroy},"
        " emission: {rateOverTime: 0, bursts: [{count: 4}]}}");
    Ref<GameObject> object(stepped.gameObject());
    int most = 0, frames = 0;
    // The Ref ends the loop once the object is gone; the limit of 60 keeps a stop action that
    // never comes from looping forever.
    for (; object && frames < 60; ++frames) {
        stepped.Simulate(1 / 60.0f, true, false);
        // The count is read before world.Frame, because that call may destroy `stepped`.
        most = std::max(most, stepped.particleCount());
        world.Frame(1 / 60.0f);
    }
    EXPECT_EQ(most, 4);
    // 0.3 s of life takes 18 steps of 1/60 s, and the destruction follows a frame later.
    EXPECT_NEAR(frames, 19, 1);
}

}  // namespace
