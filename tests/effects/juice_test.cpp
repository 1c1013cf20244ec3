/*
 * Drives the feedback that Juice gives for a kill (camera shake, kick-back and slowed time) and
 * checks which kills trigger it, how it fades and what ends it early. The fixture wires a Juice to
 * a camera rig and a player; the tests then raise game events or call Juice directly, and move
 * time with clock.Step, so that the fading values can be computed exactly.
 */
#include <gtest/gtest.h>

#include "effects/juice.h"
#include "effects/kickback.h"
#include "effects/shaker.h"
#include "foundation/clock/time_dilation.h"
#include "foundation/clock/time_scale.h"
#include "foundation/clock_kit.h"
#include "run/enemies/enemy.h"
#include "run/health/health_effector.h"
#include "run/player/player.h"

namespace {

// A HealthEffector with nothing added, to stand for a killer: one on the hero counts as the
// player's, one on another object does not.
struct JuiceBlade : HealthEffector {
    static void Describe(Type<JuiceBlade>& type) { type.Base<Component>(); }
};

/// A camera rig with a shaker at rest, a kick-back of 0.2 and a time dilation, and the player facing up the board.
class JuiceWorld : public ClockWorld {
protected:
    void SetUp() override {
        GameObject& rig = GameObject::Create("camera rig");
        shaker = &rig.AddComponent<Shaker>();
        shaker->randomMotion = 0;
        kickback = &rig.AddComponent<Kickback>();
        kickback->duration = 0.2f;
        dilation = &rig.AddComponent<TimeDilation>();
        dilation->stepper = &clock;

        GameObject& holder = GameObject::Create("juice");
        // The static calls on Juice find the component by this tag; without a tagged object there
        // is no instance.
        holder.SetTag(std::string(Juice::TAG));
        juice = &holder.AddComponent<Juice>();
        juice->cameraShaker = shaker;
        juice->kickback = kickback;
        juice->timeDilation = dilation;
        juice->SetPlayer(player);
        playerBlade = &hero.AddComponent<JuiceBlade>();
        world.Frame(1 / 60.0f);
    }
    void Kill(HealthEffector* killer) { Enemy::onKilled.Raise(nullptr, killer); }

    // Must stay above player, whose initialiser uses it. Both exist before SetUp runs.
    GameObject& hero = GameObject::Create("hero");
    Player* player = &hero.AddComponent<Player>();
    HealthEffector* playerBlade = nullptr;
    Shaker* shaker = nullptr;
    Kickback* kickback = nullptr;
    TimeDilation* dilation = nullptr;
    Juice* juice = nullptr;
};

TEST_F(JuiceWorld, APlayersKillShakesSlowsAndKicksTheCameraBack) {
    Kill(playerBlade);
    EXPECT_FLOAT_EQ(shaker->randomMotion, 0.25f);
    EXPECT_NEAR(kickback->amount.z, -0.5f, 1e-6f);  // against the player's facing
    // Half of the shake's 0.25 has passed, so 0.125 is left; the dilation is at 0.5 + 0.5 * 0.125
    // = 0.5625.
    clock.Step(0.125f);
    EXPECT_NEAR(shaker->randomMotion, 0.125f, 1e-5f);    // linearly down over 0.25
    EXPECT_NEAR(TimeScale::dilation(), 0.5625f, 1e-5f);  // from 0.5 back up to 1 over 1
    clock.Step(0.125f);
    EXPECT_FLOAT_EQ(shaker->randomMotion, 0);
}

TEST_F(JuiceWorld, OnlyThePlayersOwnKillsAndTheStrongFormGiveFeedback) {
    GameObject& trap = GameObject::Create("spikes");
    Kill(&trap.AddComponent<JuiceBlade>());
    Kill(nullptr);
    EXPECT_FLOAT_EQ(shaker->randomMotion, 0);
    EXPECT_FALSE(kickback->tween);

    Juice::FireKickShake(true);
    EXPECT_FLOAT_EQ(shaker->randomMotion, 0.75f);
    EXPECT_NEAR(kickback->amount.z, -1.5f, 1e-6f);
    // A kill during the strong shake leaves the shake alone, but kicks and slows again.
    clock.Step(0.05f);
    float strong = shaker->randomMotion;
    Kill(playerBlade);
    EXPECT_FLOAT_EQ(shaker->randomMotion, strong);
    EXPECT_NEAR(kickback->amount.z, -0.5f, 1e-6f);
    // 0.5 + 0.5 * 0.1 = 0.55. A slow-down running on at that rate since the strong shake, 0.15
    // ago, would read 0.575.
    clock.Step(0.1f);
    EXPECT_NEAR(TimeScale::dilation(), 0.55f, 1e-5f);  // the slow-down started again from 0.5
}

TEST_F(JuiceWorld, TheNextHopCutsTheFeedbackShort) {
    Vec3 rest = kickback->transform().localPosition();
    Kill(playerBlade);
    clock.Step(0.02f);
    // The clock is not stepped after this, so the event itself has to put everything back at once.
    player->onMoveStart.Raise({1, 1});
    EXPECT_FLOAT_EQ(shaker->randomMotion, 0);
    EXPECT_FLOAT_EQ(TimeScale::dilation(), 1);
    EXPECT_EQ(kickback->transform().localPosition(), rest);
}

TEST(JuiceLookup, NoTaggedObjectMeansNoFeedback) {
    World world;
    EXPECT_EQ(Juice::instance(), nullptr);
    Juice::FireKickShake(false);  // nothing to do, nothing to crash
}

}  // namespace
