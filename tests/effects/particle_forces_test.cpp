/*
 * Tests the particle forces, first one at a time and then as run by ParticleForces on a live
 * system, followed by two helpers that clear or step a system. The single-force tests build a
 * Particle by hand and call Apply with a chosen time step, so that one step's result can be
 * computed exactly. The Forces fixture instead emits particles and runs single physics steps,
 * which brings in the order of the forces, the enabled flag and the buffer. The callbacks for
 * destroyed or hit particles are checked by counting calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/particle_clear_on_disable.h"
#include "effects/particle_collider_sphere.h"
#include "effects/particle_force_basic.h"
#include "effects/particle_force_kill_distance.h"
#include "effects/particle_force_toward.h"
#include "effects/particle_forces.h"
#include "effects/particle_stop_motion.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

// The remaining and the start lifetime are equal, so the particle is brand new. Several tests take
// a remaining lifetime still at the default of 2 as the sign that a force left the particle alone.
Particle At(const Vec3& position, float life = 2, const Vec3& velocity = Vec3(0)) {
    Particle p;
    p.position = position;
    p.velocity = velocity;
    p.remainingLifetime = p.startLifetime = life;
    return p;
}

// setUp runs while the object is inactive, so the fields are set before the force comes alive. It
// is a plain function pointer: a lambda passed here cannot capture anything, and values from the
// test have to be set on the returned force.
template <class F>
F& Force(void (*setUp)(F&) = nullptr) {
    GameObject& object = GameObject::Create("force");
    object.SetActive(false);
    F& force = object.AddComponent<F>();
    if (setUp) setUp(force);
    object.SetActive(true);
    return force;
}

TEST(ParticleForce, TheSimpleForcesChangeOneParticleOverAStep) {
    World world;
    auto& gravity = Force<ParticleForceGravity>([](ParticleForceGravity& f) { f.accelerationY = -10; });
    auto& drag = Force<ParticleForceDrag>([](ParticleForceDrag& f) { f.drag = 2, f.angularDrag = 4; });
    auto& spin = Force<ParticleForceSpin>();
    auto& face = Force<ParticleFaceDirection>([](ParticleFaceDirection& f) { f.offset = 15; });
    struct Case {
        const char* name;
        ParticleForce* force;
        Vec3 velocity;
        float rotation, angularVelocity;
        Vec3 wantVelocity;
        float wantRotation, wantAngular;
    };
    // Over 0.1 s: gravity adds -10 * 0.1 = -1; drag leaves 10 * (1 - 2 * 0.1) = 8 of the speed and
    // 100 * (1 - 4 * 0.1) = 60 of the spin; spin turns 10 + 100 * 0.1 = 20. Facing up is rotation
    // 0 and facing right is 90, plus the offset of 15.
    std::vector<Case> cases{
        {"gravity", &gravity, {1, 0, 0}, 0, 0, {1, -1, 0}, 0, 0},
        {"drag", &drag, {10, 0, 0}, 0, 100, {8, 0, 0}, 0, 60},
        {"spin", &spin, {0, 0, 0}, 10, 100, {0, 0, 0}, 20, 100},
        {"face right", &face, {1, 0, 0}, 0, 0, {1, 0, 0}, 105, 0},
        {"face up", &face, {0, 1, 0}, 0, 0, {0, 1, 0}, 15, 0},
    };
    for (const Case& c : cases) {
        Particle p = At(Vec3(0), 2, c.velocity);
        p.rotation = c.rotation;
        p.angularVelocity = c.angularVelocity;
        c.force->Apply(p, 0.1f);
        EXPECT_NEAR(glm::distance(p.velocity, c.wantVelocity), 0, 1e-4f) << c.name;
        EXPECT_NEAR(p.rotation, c.wantRotation, 1e-3f) << c.name;
        EXPECT_NEAR(p.angularVelocity, c.wantAngular, 1e-3f) << c.name;
    }
}

TEST(ParticleForce, LimitAxisPinsOneAxisAtZeroOrAtItsOwnWorldCoordinate) {
    World world;
    struct Case {
        ParticleForceLimitAxis::Axis axis;
        bool local;
        Vec3 position, velocity;
    };
    using Axis = ParticleForceLimitAxis::Axis;
    // The object stands at (5, 6, 7). Without local, the pinned axis takes that coordinate, so z
    // goes from 3 to 7 and x from 1 to 5; with local, y goes to 0 and not to 6. The velocity along
    // the pinned axis is cleared and the other two axes are left as they were.
    for (const Case& c : {Case{Axis::Z, false, {1, 2, 7}, {1, 1, 0}}, Case{Axis::Y, true, {1, 0, 3}, {1, 0, 1}},
                          Case{Axis::X, false, {5, 2, 3}, {0, 1, 1}}}) {
        auto& pin = Force<ParticleForceLimitAxis>();
        pin.transform().SetPosition({5, 6, 7});
        pin.axis = c.axis;
        pin.local = c.local;
        Particle p = At({1, 2, 3}, 2, {1, 1, 1});
        pin.Apply(p, 0.1f);
        EXPECT_EQ(p.position, c.position);
        EXPECT_EQ(p.velocity, c.velocity);
    }
}

TEST(ParticleForce, KillDistanceCutsLifeFromTheBoundaryOnAndReportsEveryStep) {
    World world;
    auto& kill = Force<ParticleForceKillDistance>([](ParticleForceKillDistance& f) {
        f.destroyDistance = 5;
        f.destroyLifetime = 0.3f;
    });
    int reports = 0;
    // The event is static and shared by all the forces of this kind, so the handler, which refers
    // to a local counter, has to be removed at the end. It counts a particle only if its life is
    // already cut, so it also checks that the report comes after the cut.
    uint64_t handler = ParticleForceKillDistance::onParticleDestroy().Add(
        nullptr, [&](ParticleForceKillDistance&, const Particle& p) { reports += p.remainingLifetime == 0.3f; });
    // The force stands at the origin. Exactly 5 already counts as out, while 4.99 keeps its life
    // of 2.
    for (auto [distance, life] : {std::pair{5.0f, 0.3f}, {4.99f, 2.0f}, {9.0f, 0.3f}}) {
        Particle p = At({0, distance, 0});
        kill.Apply(p, 0.01f);
        EXPECT_FLOAT_EQ(p.remainingLifetime, life) << distance;
    }
    // The third report: the particles at 5 and 9 in the loop gave the first two.
    Particle beyond = At({6, 0, 0});
    kill.Apply(beyond, 0.01f);
    EXPECT_EQ(reports, 3) << "once a step for as long as it is out";
    // The distance is changed through the setter on a force already in use, and the new limit must
    // hold in the next Apply: 6 is now inside 10.
    kill.SetDestroyDistance(10);
    Particle p = At({6, 0, 0});
    kill.Apply(p, 0.01f);
    EXPECT_EQ(p.remainingLifetime, 2);
    ParticleForceKillDistance::onParticleDestroy().Remove(handler);
}

TEST(ParticleForce, TheSphereHitsWithinItsTargetsScaleAndNotWhileTheTargetSleeps) {
    World world;
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition({0, 0, 10});
    ball.transform().SetLocalScale(Vec3(2));
    auto& sphere = Force<ParticleColliderSphere>();
    sphere.target = &ball;
    sphere.offset = {0, 1, 0};
    int hits = 0;
    sphere.onParticleCollision.Add(nullptr, [&](ParticleColliderSphere&, const Particle&) { ++hits; });
    world.Frame(1 / 60.0f);  // takes the radius
    // The centre is the ball plus the offset, (0, 1, 10), and the radius is the full scale of 2,
    // not half of it. Hits therefore run from y = -1 to y = 3, both ends included.
    for (auto [y, life] : {std::pair{3.0f, 0.0f}, {3.01f, 2.0f}, {-1.0f, 0.0f}}) {
        Particle p = At({0, y, 10});
        sphere.Apply(p, 0.01f);
        EXPECT_FLOAT_EQ(p.remainingLifetime, life) << y;
    }
    EXPECT_EQ(hits, 2);
    // Turning this off spares the particle's life, but the hit is still reported.
    sphere.destroyOnCollision = false;
    Particle kept = At({0, 1, 10});
    sphere.Apply(kept, 0.01f);
    EXPECT_EQ(kept.remainingLifetime, 2);
    EXPECT_EQ(hits, 3);
    // The particle is still at the centre of the sphere, so only the sleeping target can stop the
    // hit.
    ball.SetActive(false);
    sphere.Apply(kept, 0.01f);
    EXPECT_EQ(hits, 3);
}

class Toward : public ::testing::Test {
protected:
    // The goal and the force both stand at the origin, so a particle's position is also its offset
    // from the target. The target is set after the force is activated but before its first frame.
    ParticleForceToward& Make(void (*setUp)(ParticleForceToward&)) {
        GameObject& goal = GameObject::Create("goal");
        auto& toward = Force<ParticleForceToward>(setUp);
        toward.target = &goal;
        world.Frame(1 / 60.0f);
        return toward;
    }
    World world;
};

TEST_F(Toward, TheDefaultPullHasTheLengthForceTimesTimeCappedAtTheMaximumStep) {
    auto& toward = Make([](ParticleForceToward& f) { f.force = 5; });
    struct Case {
        Vec3 position;
        float time, pull;
    };
    // 5 * 0.1 = 0.5 at a distance of 3 as well as 40, so by default the distance does not matter.
    // Over a whole second 5 * 1 = 5 is cut to 1.
    for (const Case& c : {Case{{3, 0, 0}, 0.1f, 0.5f}, Case{{0, 0, 40}, 0.1f, 0.5f}, Case{{0, 2, 0}, 1.0f, 1.0f}}) {
        Particle p = At(c.position);
        toward.Apply(p, c.time);
        EXPECT_NEAR(glm::length(p.velocity), c.pull, 1e-4f);
        EXPECT_NEAR(glm::dot(glm::normalize(p.velocity), -glm::normalize(c.position)), 1, 1e-5f);
    }
    toward.invertDistanceExponent = false;  // k = distance: the pull grows with it
    Particle far = At({0, 0, 0.5f});
    toward.Apply(far, 0.1f);
    // The offset of 0.5 is not normalised and is multiplied by k = 0.5, then by 5 * 0.1, which
    // gives 0.125.
    EXPECT_NEAR(glm::length(far.velocity), 0.5f * 0.5f * 5 * 0.1f, 1e-5f);
    Particle onTarget = At(Vec3(0));
    toward.invertDistanceExponent = true;
    toward.Apply(onTarget, 0.1f);
    EXPECT_EQ(onTarget.velocity, Vec3(0)) << "no direction, no pull, and no NaN";
}

TEST_F(Toward, RadiusLifetimeAndSeedFiltersPickWhichParticlesArePulled) {
    auto& toward = Make([](ParticleForceToward& f) {
        f.force = 1;
        f.onlyWithinRadius = 3;
    });
    struct Case {
        float distance;
        bool pulled;
    };
    // The radius is inclusive: exactly 3 is still pulled.
    for (const Case& c : {Case{3, true}, Case{3.01f, false}}) {
        Particle p = At({c.distance, 0, 0});
        toward.Apply(p, 0.1f);
        EXPECT_EQ(p.velocity != Vec3(0), c.pulled) << c.distance;
    }
    toward.onlyWithinLifetime = 1;
    // Both are within the radius, so the lifetime decides: 2 is over the limit of 1, and 0.5 is
    // within it.
    Particle young = At({1, 0, 0}, 2), old = At({1, 0, 0}, 0.5f);
    toward.Apply(young, 0.1f);
    toward.Apply(old, 0.1f);
    EXPECT_EQ(young.velocity, Vec3(0));
    EXPECT_NE(old.velocity, Vec3(0));

    // Lifts the lifetime limit again; otherwise particles with a life of 2 would be left out
    // whatever their seed.
    toward.onlyWithinLifetime = INFINITY;
    for (float filter : {0.0f, 0.5f}) {
        toward.filterByRandom = filter;
        int pulled = 0;
        // Three seeds lie in the lower half of the 32-bit range and two in the upper half. A
        // filter of 0 lets all five through, a filter of 0.5 just two.
        for (uint32_t seed : {0u, 1000u, 0x7fff0000u, 0x80000100u, 0xffffff00u}) {
            Particle p = At({1, 0, 0});
            p.randomSeed = seed;
            toward.Apply(p, 0.1f);
            pulled += p.velocity != Vec3(0);
        }
        EXPECT_EQ(pulled, filter == 0 ? 5 : 2) << filter;
    }
}

TEST_F(Toward, NearTheTargetLifeIsCutAndThePullStillApplies) {
    auto& toward = Make([](ParticleForceToward& f) {
        f.force = 1;
        f.destroyDistance = 1;
        f.destroyLifetime = 0.2f;
        f.damping = 0.5f;
    });
    int destroyed = 0;
    toward.onParticleDestroy = [&](const Particle& p) { destroyed += p.remainingLifetime == 0.2f; };
    // At 0.5 it is inside the destroy distance of 1. It moves along x while the target lies along
    // y, so the damping and the pull can be read from separate axes.
    Particle p = At({0, 0.5f, 0}, 2, {4, 0, 0});
    toward.Apply(p, 0.1f);
    EXPECT_FLOAT_EQ(p.remainingLifetime, 0.2f);
    EXPECT_EQ(destroyed, 1);
    // Damped by 5%, then pulled by 0.1 towards the target.
    EXPECT_NEAR(p.velocity.x, 3.8f, 1e-5f);
    EXPECT_NEAR(p.velocity.y, -0.1f, 1e-5f);
}

class Forces : public ::testing::Test {
protected:
    // The order in the forces list is the order in which they run. The system does not play by
    // itself, so the particles in these tests come from Emit.
    void SetUp() override {
        GameObject& object = GameObject::Create("fountain");
        object.SetActive(false);
        system = &object.AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        forces = &object.AddComponent<ParticleForces>();
        gravity = &object.AddComponent<ParticleForceGravity>();
        gravity->accelerationY = -120;  // -1 a physics step
        spin = &object.AddComponent<ParticleForceSpin>();
        forces->forces = {gravity, spin};
        object.SetActive(true);
    }
    // The values suit a physics step of 1/120 s: an angular velocity of 120 turns a particle by 1
    // a step, and a life of 10 outlasts the tests.
    void Emit(int count) {
        EmitParams params;
        params.velocity = Vec3(0);
        params.angularVelocity = 120;
        params.startLifetime = 10;
        system->Emit(params, count);
    }
    /// Runs exactly one physics step.
    void Step() { world.Frame(World::kPhysicsStep); }

    World world;
    ParticleSystem* system = nullptr;
    ParticleForces* forces = nullptr;
    ParticleForceGravity* gravity = nullptr;
    ParticleForceSpin* spin = nullptr;
};

TEST_F(Forces, EveryPhysicsStepRunsTheEnabledForcesInOrderOverEveryParticle) {
    Emit(3);
    Step();
    for (const Particle& p : system->particles()) {
        EXPECT_NEAR(p.velocity.y, -1, 1e-4f);
        EXPECT_NEAR(p.rotation, 1, 1e-4f);
    }
    // The velocity has to stay at -1 while the rotation goes on to 2, so the forces after a
    // disabled one still run.
    gravity->SetEnabled(false);
    Step();
    for (const Particle& p : system->particles()) {
        EXPECT_NEAR(p.velocity.y, -1, 1e-4f) << "a disabled force is skipped";
        EXPECT_NEAR(p.rotation, 2, 1e-4f);
    }
}

TEST_F(Forces, IgnoringEverythingChangesNoParticle) {
    Emit(3);
    forces->randomIgnoreAmount = 1;
    Step();
    for (const Particle& p : system->particles()) EXPECT_EQ(p.velocity, Vec3(0));
}

TEST_F(Forces, ParticlesBeyondTheBufferAreLeftAloneAndKeptWithOneWarning) {
    forces->bufferSize = 2;
    // Called by hand after the size is changed, so that the buffer is made with room for two.
    forces->Started();  // the buffer is made at start
    int warnings = 0;
    uint64_t handler = Log::onMessage().Add(
        nullptr, [&](const std::string&, const std::string&, LogKind kind) { warnings += kind == LogKind::Warning; });
    Emit(3);
    Step();
    Step();
    Log::onMessage().Remove(handler);
    EXPECT_EQ(warnings, 1);
    // Two steps of -1 give -2 for the two particles in the buffer. The third gets no force but
    // must still be in the system, which shows that writing the buffer back does not cut the list.
    auto held = system->particles();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_NEAR(held[0].velocity.y, -2, 1e-4f);
    EXPECT_NEAR(held[1].velocity.y, -2, 1e-4f);
    EXPECT_EQ(held[2].velocity.y, 0);
}

// The helper sits on the parent alone, so the child's system must be emptied through it.
TEST(ParticleSystemHelpers, ClearOnDisableEmptiesTheSystemAndItsChildren) {
    World world;
    GameObject& object = GameObject::Create("burst");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    object.AddComponent<ParticleClearOnDisable>();
    GameObject& child = GameObject::Create("sparks", &object.transform());
    ParticleSystem& sparks = child.AddComponent<ParticleSystem>();
    system.Emit(4);
    sparks.Emit(4);
    object.SetActive(false);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_EQ(sparks.particleCount(), 0);
}

TEST(ParticleSystemHelpers, StopMotionStepsAFrameIntervalPlusTheOvershootFromWhereItStands) {
    World world;
    GameObject& object = GameObject::Create("flame");
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    // With no emission rate and a long duration, the one particle emitted below is the only one,
    // and its age shows how far the system was moved.
    system.main.duration = 100;
    system.emission.rateOverTime = 0;
    ParticleStopMotion& motion = object.AddComponent<ParticleStopMotion>();
    motion.FPS = 4;
    object.SetActive(true);
    EmitParams params;
    params.startLifetime = 10;
    system.Emit(params, 1);
    world.SetTimeScale(2.5f);  // frames of 0.05 s count 0.125 s
    std::vector<float> ages;
    for (int frame = 0; frame < 5; ++frame) {
        world.Frame(0.05f);
        // The age is the start lifetime of 10 minus what remains.
        ages.push_back(10 - system.particles()[0].remainingLifetime);
    }
    // 0.25 + 0.125 at once, then 0.25 every second frame; the particle keeps its age from step to step.
    std::vector<float> want{0.375f, 0.375f, 0.625f, 0.625f, 0.875f};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(ages[i], want[i], 1e-4f) << "frame " << i;
    // The system stays paused between the helper's own steps, which is why the ages do not move on
    // frames 1 and 3.
    EXPECT_TRUE(system.isPaused());
}

}  // namespace
