/*
 * Tests a ghost that chases a target and, once it gives up, wanders for good. While it chases it
 * turns a little toward the target each frame and keeps a set speed. A hit through its
 * HealthEffector, if so configured, or the loss of a target it once had makes it wander. The ghost
 * is built inactive so that a test can still change it, and Start wakes it and runs the first
 * frame. The Lifetime on the same object ends a ghost that chases, but not one that wanders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "board/voxel/particles/voxel_particles.h"
#include "foundation/clock/lifetime.h"
#include "platform/particles/particle_system.h"
#include "run/chaser/chaser.h"
#include "run/health/health_effector.h"
#include "run/run_kit.h"

namespace {

// Both vectors need a length, as they are normalized. The clamp is there because rounding can
// bring the dot product of two unit vectors just past 1, where acos gives NaN.
float DegreesBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

/// A ghost at the origin facing +z, chasing a marker; speed 2, turning 1 per second, wandering at 1 and 3.
class Ghosts : public RunWorld {
protected:
    Ghosts() {
        GameObject& object = GameObject::Create("ghost");
        // Inactive until Start, so that the components wake with their fields and the target in
        // place.
        object.SetActive(false);
        life = &object.AddComponent<Lifetime>();
        life->seconds = 5;
        effector = &object.AddComponent<HealthEffector>();
        effector->healthEffect = -1;
        ghost = &object.AddComponent<Chaser>();
        ghost->speed = 2;
        ghost->turnSpeed = 1;
        ghost->wanderSpeed = 1;
        ghost->wanderTurnSpeed = 3;
        ghost->wanderOnHealthEffect = true;
        chased = &GameObject::Create("chased");
        chased->transform().SetPosition({100, 0, 0});
        ghost->SetTarget(chased);
        ref = ghost;
    }
    // The frame run here counts: a test that runs 30 more has seen 31 frames of flight.
    void Start() {
        ghost->gameObject().SetActive(true);
        Frames(1);
    }
    Vec3 at() const { return ghost->transform().position(); }
    Vec3 facing() const { return ghost->transform().forward(); }

    Lifetime* life = nullptr;
    HealthEffector* effector = nullptr;
    Chaser* ghost = nullptr;
    GameObject* chased = nullptr;
    // Tells whether the ghost still exists; the plain pointer must not be followed once the ghost
    // has been removed.
    Ref<Chaser> ref;
};

TEST_F(Ghosts, AChaseTurnsALittleEachFrameAtASteadySpeed) {
    for (const float fps : {30.0f, 60.0f, 120.0f}) {
        SCOPED_TRACE(fps);
        ghost->transform().SetPositionAndRotation(Vec3(0), Quat(1, 0, 0, 0));
        if (!ghost->gameObject().activeSelf()) Start();
        // On the first pass Start has run a frame and moved the ghost, so the pose is set again to
        // begin at the origin facing +z.
        ghost->transform().SetPositionAndRotation(Vec3(0), Quat(1, 0, 0, 0));
        // The three frame rates add up to about 12 s of flight by one ghost, more than the 5 the
        // fixture gives it.
        life->seconds = 100;
        Vec3 before = at();
        Frames(1, fps);
        EXPECT_NEAR(glm::length(at() - before), 2 / fps, 1e-4f) << "one frame's worth of speed";
        // The target lies toward +x, so going 1/fps of the way from (0, 0, 1) to (1, 0, 0) gives a
        // tangent of (1/fps) / (1 - 1/fps). At 30 fps that is 1/29, about 1.97 degrees.
        EXPECT_NEAR(DegreesBetween(facing(), {0, 0, 1}), glm::degrees(std::atan((1 / fps) / (1 - 1 / fps))), 0.05f)
            << "a frame turns it by frame time x turnSpeed of the way";
        // It keeps its speed through the whole turn, and in a few seconds it faces its target.
        for (int i = 0; i < static_cast<int>(4 * fps); ++i) {
            before = at();
            Frames(1, fps);
            ASSERT_NEAR(glm::length(at() - before), 2 / fps, 1e-4f);
        }
        // Height is left out of the direction because the ghost flies level here.
        const Vec3 toTarget = chased->transform().position() - at();
        EXPECT_LT(DegreesBetween(facing(), {toTarget.x, 0, toTarget.z}), 12);
        EXPECT_GT(DegreesBetween(facing(), {0, 0, 1}), 45) << "it has come round";
    }
}

TEST_F(Ghosts, ALevelChaseKeepsItsHeightAndAFreeOneClimbs) {
    // As far up as it is ahead, so a ghost that heeds height has to climb.
    chased->transform().SetPosition({0, 6, 6});
    Start();
    Frames(60);
    EXPECT_FLOAT_EQ(at().y, 0) << "ignoreY keeps the ghost level";
    ghost->ignoreY = false;
    Frames(60);
    EXPECT_GT(at().y, 0.3f) << "it rises toward its target";
}

TEST_F(Ghosts, AHitMakesItGiveUpAndWanderWithoutALifetime) {
    Start();
    GameObject& victim = GameObject::Create("victim");
    HasHealth& health = victim.AddComponent<HasHealth>();
    health.maxHealth = 3;
    Frames(1);
    effector->Effect(health, -1);
    EXPECT_TRUE(ghost->wandering());
    EXPECT_FALSE(life->enabled()) << "a wandering ghost no longer runs out of time";
    EXPECT_LE(DegreesBetween(ghost->randomDirection(), facing()), 90.01f);
    Vec3 before = at();
    Frames(1);
    EXPECT_NEAR(glm::length(at() - before), 1 / 60.0f, 1e-4f) << "wandering speed";
    // Ten seconds, twice the lifetime.
    Frames(600);
    EXPECT_TRUE(ref) << "it outlives its five seconds";
    EXPECT_TRUE(ghost->wandering()) << "it never returns to the chase";
}

TEST_F(Ghosts, WithoutWanderingOnAHitItChasesOnAndItsLifetimeEndsItWithABurst) {
    ghost->wanderOnHealthEffect = false;
    // The burst starts as the ghost's child and would be removed along with it unless it is let go
    // first.
    GameObject& burstObject = GameObject::Create("burst", &ghost->transform());
    ParticleSystem& system = burstObject.AddComponent<ParticleSystem>();
    ghost->deathParticles = &burstObject.AddComponent<VoxelParticles>();
    ghost->deathParticles->particles = &system;
    Ref<GameObject> burst(burstObject);
    Start();
    HasHealth& health = GameObject::Create("victim").AddComponent<HasHealth>();
    health.maxHealth = 3;
    Frames(1);
    effector->Effect(health, -1);
    EXPECT_FALSE(ghost->wandering());
    // With the two frames already run this makes 242, about 4.03 s. The next 61 bring it to 303,
    // or 5.05 s, just past the lifetime.
    Frames(4 * 60);
    EXPECT_TRUE(ref);
    Frames(61);
    EXPECT_FALSE(ref) << "gone after its five seconds";
    EXPECT_TRUE(burst) << "its burst was released to finish alone";
}

TEST_F(Ghosts, ALostTargetStartsTheWanderInTheSameFrame) {
    Start();
    // The target is still there while the next frame is updated, so the wander begins one frame
    // later. hadTarget tells a lost target from one that was never given.
    Destroy(*chased);
    Frames(1);  // carries the removal out at its end
    EXPECT_FALSE(ghost->wandering());
    Frames(1);
    EXPECT_TRUE(ghost->hadTarget());
    EXPECT_TRUE(ghost->wandering());
}

TEST_F(Ghosts, AGhostWithNoTargetEverJustFliesStraight) {
    ghost->SetTarget(nullptr);
    Start();
    Frames(30);
    EXPECT_FALSE(ghost->wandering());
    // 31 frames at speed 2, counting the one in Start, come to about 1.03 along +z.
    EXPECT_NEAR(at().z, 2 * 31 / 60.0f, 1e-3f);
    EXPECT_NEAR(at().x, 0, 1e-5f);
}

TEST_F(Ghosts, AWandererPicksANewDirectionEveryOneToFourUnits) {
    Start();
    Destroy(*chased);
    Frames(1);
    std::vector<float> changes;
    Vec3 direction = ghost->randomDirection();
    float now = 0;
    // Forty seconds with at most 4 between changes leave room for the eight changes asked for
    // below.
    for (int i = 0; i < 60 * 40; ++i) {
        Frames(1);
        now += 1 / 60.0f;
        if (ghost->randomDirection() != direction) {
            // The facing is read after the frame in which the direction was picked, so a degree
            // more than a quarter turn is allowed.
            EXPECT_LE(DegreesBetween(ghost->randomDirection(), facing()), 91) << "within a quarter turn of its facing";
            EXPECT_NEAR(ghost->randomDirection().y, 0, 1e-4f);
            direction = ghost->randomDirection();
            changes.push_back(now);
        }
    }
    ASSERT_GE(changes.size(), 8u);
    // Measures from one change to the next; the wait before the first is left out, since its start
    // was not seen. The 0.02 covers one frame of about 0.017.
    for (size_t i = 1; i < changes.size(); ++i) {
        EXPECT_GE(changes[i] - changes[i - 1], 1 - 0.02f);
        EXPECT_LE(changes[i] - changes[i - 1], 4 + 0.02f);
    }
    // Removing a wandering ghost stops its timer.
    const auto delay = ghost->wanderDelay();
    Destroy(ghost->gameObject());
    Frames(1);
    EXPECT_TRUE(delay->complete);
}

}  // namespace
