/*
 * Checks how a trail follows the player's combo, is handed over at a teleport and let go at a
 * death, and how blood bursts where an enemy or the player dies. The fixtures build a small world
 * by hand: a hero with health and a player, a generator that keeps its current trail under itself,
 * and for the blood tests a particle object told about the same player. The tests then raise the
 * events directly, so no fight has to be played out, and read the outcome at once or after a few
 * frames. Removal of a released trail is checked only after frames have run.
 */
#include <gtest/gtest.h>

#include "foundation/clock_kit.h"
#include "platform/particles/particle_system.h"
#include "run/enemies/enemy.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/hud/combo_tracker.h"
#include "run/player/player.h"
#include "run/view/death_blood.h"
#include "run/view/player_trail.h"

namespace {

// Bare member tables, so that only the events, objects and inline members of these are used here.
struct TrailHealth : HasHealth {
    static void Describe(Type<TrailHealth>& type) { type.Base<Component>(); }
};
struct TrailCombo : ComboTracker {
    static void Describe(Type<TrailCombo>& type) { type.Base<Component>(); }
};
struct TrailBlade : HealthEffector {
    static void Describe(Type<TrailBlade>& type) { type.Base<Component>(); }
};
struct TrailEnemy : Enemy {
    static void Describe(Type<TrailEnemy>& type) { type.Base<Component>(); }
};

class TrailWorld : public ClockWorld {
protected:
    void SetUp() override {
        hero.AddComponent<TrailHealth>();
        player = &hero.AddComponent<Player>();
        GameObject& follower = GameObject::Create("trails");
        // The follower stays inactive until its player and prefab are set, so the generator does
        // not come to life with null fields. The frame at the end lets it run once; the tests
        // count on a current trail existing from then on.
        follower.SetActive(false);
        generator = &follower.AddComponent<PlayerTrailGenerator>();
        generator->player = player;
        generator->trailPrefab = &GameObject::Create("trail").AddComponent<PlayerTrail>();
        follower.SetActive(true);
        world.Frame(1 / 60.0f);
    }
    /// A full combo: one tick above a minimum of 0, of at most 1.
    void FullCombo() {
        TrailCombo& combo = hero.AddComponent<TrailCombo>();
        combo.minTicks = 0;
        combo.maxTicks = 1;
        player->comboTracker = &combo;
    }

    GameObject& hero = GameObject::Create("hero");
    Player* player = nullptr;
    PlayerTrailGenerator* generator = nullptr;
};

TEST_F(TrailWorld, TheOpacityFollowsTheComboExponentially) {
    FullCombo();
    PlayerTrail* trail = generator->currentTrail.get();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->transform().parent(), &generator->transform());
    for (int i = 0; i < 60; ++i) world.Frame(1 / 60.0f);
    // Sixty frames of 1/60 s make one second. An approach from 0 towards 1 at a rate of 1 per
    // second then stands at 1 - 1/e, about 0.632.
    EXPECT_NEAR(trail->comboAmountLerp, 0.63f, 0.01f);
}

TEST_F(TrailWorld, ATeleportLetsTheTrailGoAndStartsTheNextAtItsOpacity) {
    PlayerTrail* first = generator->currentTrail.get();
    // The raw pointer may be read only until the frames below run. The Ref turns false when the
    // trail is destroyed, so it can still be asked afterwards.
    Ref<PlayerTrail> firstRef = first;
    first->comboAmountLerp = 0.7f;
    player->beforeTeleport.Raise();
    PlayerTrail* next = generator->currentTrail.get();
    ASSERT_NE(next, first);
    EXPECT_FLOAT_EQ(next->comboAmountLerp, 0.7f);
    EXPECT_EQ(next->player(), player);
    EXPECT_TRUE(first->finished);
    EXPECT_EQ(first->transform().parent(), nullptr);  // stays where it was drawn
    world.Frame(1 / 60.0f);
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(firstRef) << "a trail let go with no ribbon points removes itself";
    EXPECT_TRUE(generator->currentTrail);
}

TEST_F(TrailWorld, ThePlayersDeathLetsTheLastTrailGo) {
    PlayerTrail* last = generator->currentTrail.get();
    hero.GetComponent<TrailHealth>()->onKilled.Raise(nullptr);
    EXPECT_TRUE(last->finished);
}

class BloodWorld : public TrailWorld {
protected:
    void SetUp() override {
        TrailWorld::SetUp();
        GameObject& object = GameObject::Create("blood");
        blood = &object.AddComponent<DeathBlood>();
        particles = &object.AddComponent<ParticleSystem>();
        // With this off, isPlaying can turn true only through a death, which is what the tests
        // want to prove.
        particles->main.playOnAwake = false;
        blood->particles = particles;
        blood->SetPlayer(player);
        world.Frame(1 / 60.0f);
    }
    DeathBlood* blood = nullptr;
    ParticleSystem* particles = nullptr;
};

TEST_F(BloodWorld, AnEnemysBloodPointsAlongTheBlowOrUpWithoutAKiller) {
    GameObject& bandit = GameObject::Create("bandit");
    bandit.transform().SetPosition({1, 0, 5});
    TrailEnemy& enemy = bandit.AddComponent<TrailEnemy>();
    GameObject& thrower = GameObject::Create("shuriken");
    // A yaw of 90 degrees turns the forward axis from +z to +x, hence the expected x of 1 below.
    thrower.transform().SetEulerAngles({0, 90, 0});
    HealthEffector& blade = thrower.AddComponent<TrailBlade>();

    Enemy::onKilled.Raise(&enemy, &blade);
    EXPECT_EQ(blood->transform().position(), Vec3(1, 0, 5));
    EXPECT_NEAR(blood->transform().forward().x, 1, 1e-5f);
    EXPECT_TRUE(particles->isPlaying());

    // The same blood object is used again, so this also shows that the turn left by the previous
    // kill is replaced.
    Enemy::onKilled.Raise(&enemy, nullptr);
    EXPECT_NEAR(blood->transform().forward().y, 1, 1e-5f);
}

TEST_F(BloodWorld, ThePlayersDeathIsAFountain) {
    hero.transform().SetPosition({-1, 0, 7});
    hero.GetComponent<TrailHealth>()->onKilled.Raise(nullptr);
    EXPECT_EQ(blood->transform().position(), Vec3(-1, 0, 7));
    EXPECT_NEAR(blood->transform().forward().y, 1, 1e-5f);
    EXPECT_FLOAT_EQ(particles->emission.rateOverTime.constant, 100);
    EXPECT_FLOAT_EQ(particles->shape.angle, 20);
    EXPECT_TRUE(particles->isPlaying());
}

}  // namespace
