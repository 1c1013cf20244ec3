/*
 * Tests the buffs that stand between the hero and harm, and those that act on his life bar. Damage
 * is delivered by calling TriggerEntered with the hero's contact sphere, so no physics step is
 * needed and the result can be read at once. Shields spend stacks on damage, helmets deal with
 * projectiles before a shield is touched, and poison keeps a count on the life bar. The last test
 * measures how much a kill adds to the bar and compares it with the area under the fading bonus.
 */
#include <gtest/gtest.h>

#include "run/buffs/kinds/guard_buffs.h"
#include "run/buffs/kinds/life_buffs.h"
#include "run/buffs/kinds_kit.h"
#include "run/enemies/enemy.h"
#include "run/health/health_effector.h"
#include "run/projectiles/projectile.h"
#include "run/run_kit.h"

namespace {

class Shields : public KindWorld {
protected:
    DamageShield& Shield(int stacks, int most) {
        DamageShield& shield = MakeTemplate<DamageShield>("shield");
        // The maximum has to be written before the count, which is clamped to it.
        SetNumber(shield, "maxStacks", most);
        shield.SetCount(stacks);
        return shield;
    }
    /// Something that touches the hero with `damage`.
    HealthEffector& Hurt(int damage, bool projectile = false) {
        GameObject& thing = GameObject::Create(projectile ? "arrow" : "club");
        HealthEffector& effector = thing.AddComponent<HealthEffector>();
        effector.healthEffect = damage;
        // The Projectile component is what tells an arrow from a blow, and helmets react only to
        // the former.
        if (projectile) thing.AddComponent<Projectile>();
        return effector;
    }
};

TEST_F(Shields, AShieldSpendsOneStackPerPointOfDamageAndPassesTheRest) {
    // Two stacks against 3 damage: both are spent, the third point reaches the hero, and health
    // goes from 5 to 4. Against 1 damage one stack stays and health is untouched. The last case
    // has positive "damage", a healing, which must pass without costing a stack.
    struct Case {
        int stacks, damage, health, left;
    };
    // Health starts at 5.
    for (const Case c : {Case{2, -3, 4, 0}, Case{2, -1, 5, 1}, Case{3, -2, 5, 1}, Case{1, 2, 5, 1}}) {
        // Healing starts from 3 to leave room below the maximum of 5: 3 + 2 shows in full.
        health->SetHealth(c.damage > 0 ? 3 : 5);
        DamageShield& shield = Copy(Shield(c.stacks, 3));
        Ref<DamageShield> held(shield);
        player->UseBuff(&shield);
        Hurt(c.damage).TriggerEntered(*sphere);
        EXPECT_EQ(health->health(), c.damage > 0 ? 3 + c.damage : c.health) << c.stacks << " against " << c.damage;
        if (c.left == 0) {
            EXPECT_TRUE(shield.completed()) << "an empty shield ends";
        } else {
            EXPECT_EQ(shield.count(), c.left) << c.stacks << " against " << c.damage;
            // Ends a shield with stacks left, so the next case doesn't stack onto it.
            shield.Complete();
        }
        world.Frame(0.01f);
        EXPECT_FALSE(held);
    }
}

TEST_F(Shields, UnderAHelmetAProjectileMissesTheShieldAndIsKnockedAsideHarmlessly) {
    player->UseBuff(&Copy(Shield(2, 2)));
    player->UseBuff(&Copy(MakeTemplate<Helmet>("helmet")));
    HealthEffector& arrow = Hurt(-1, true);
    arrow.transform().SetPosition({0, 1, 1});
    arrow.TriggerEntered(*sphere);
    EXPECT_EQ(health->health(), 5) << "the helmet vetoes the damage";
    EXPECT_EQ(player->HasBuff<DamageShield>()->count(), 2) << "the shield is left to the helmet";
    const Vec3 at = arrow.transform().position();
    // The arrow may go to either side, hence the absolute value. From x 0 and z 1 it ends 0.9 to
    // the side and 0.3 farther out.
    EXPECT_NEAR(std::abs(at.x), 0.9f, 1e-4f);
    EXPECT_NEAR(at.z, 1.3f, 1e-4f);

    Hurt(-1).TriggerEntered(*sphere);
    EXPECT_EQ(player->HasBuff<DamageShield>()->count(), 1) << "a blow that is no projectile meets the shield";
}

TEST_F(Shields, ASecondHelmetSendsAProjectileBackToItsThrowersCellInHalfTheTime) {
    GameBoardFinite& board = MakeFiniteBoard(3);
    Helmet& helmet = MakeTemplate<Helmet>("helmet");
    helmet.returnToSender = true;
    player->UseBuff(&Copy(helmet));
    GameObject& thrower = GameObject::Create("thrower");
    // The cell the projectile must fly back to; the thrower's transform is never placed there, so
    // the destination has to come from this index.
    thrower.AddComponent<Piece>().index = {1, 3};
    HealthEffector& spear = Hurt(-1, true);
    Projectile& flight = *spear.GetComponent<Projectile>();
    flight.duration = 1;
    flight.SetSource(&thrower);
    spear.transform().SetPosition({0, 1, 1});
    spear.TriggerEntered(*sphere);
    EXPECT_EQ(health->health(), 5);
    EXPECT_TRUE(flight.fired());
    // Half of the duration of 1 set above.
    EXPECT_FLOAT_EQ(flight.duration, 0.5f);
    const Vec3 home = board.GetCellPosition({1, 3}, true);
    EXPECT_NEAR(flight.destination().x, home.x, 1e-3f);
    EXPECT_NEAR(flight.destination().z, home.z, 1e-3f);
    EXPECT_EQ(flight.source(), &player->gameObject()) << "it flies as the hero's now";
}

TEST_F(Shields, StacksRaiseTheShieldsMaximumAndHandOutAShieldWithTheirIcon) {
    ShieldStacks& raiser = MakeTemplate<ShieldStacks>("shield stacks");
    SetNumber(raiser, "stacksIncrease", 2);
    // A shield with a maximum of 1, raised by 2, gives the 3 expected below.
    raiser.shieldBuffPrefab = &Shield(1, 1);
    player->UseBuff(&Copy(raiser));
    DamageShield* shield = player->HasBuff<DamageShield>();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->maxStacks(), 3);
    EXPECT_EQ(shield->count(), 1);
    EXPECT_FALSE(player->HasBuff<ShieldStacks>()->showsInBar());
    // One stack is held already, so three more would make 4; the raised maximum stops it at 3. The
    // pick-ups' own maximum of 1 plays no part.
    player->UseBuff(&Copy(Shield(1, 1)));
    player->UseBuff(&Copy(Shield(1, 1)));
    player->UseBuff(&Copy(Shield(1, 1)));
    EXPECT_EQ(shield->count(), 3) << "pick-up shields stack up to the raised maximum";
}

TEST_F(Shields, PoisonRefusesAnImmuneHeroAndOtherwiseHoldsTheBarUntilEveryStackRunsOut) {
    LifebarPoison& poison = MakeTemplate<LifebarPoison>("poison");
    SetNumber(poison, "maxStacks", 3);
    poison.autoDecrement = true;
    poison.autoDecrementTime = 5;

    player->UseBuff(&Copy(poison));
    player->UseBuff(&Copy(poison));
    EXPECT_EQ(lifebar->poisoned, 2);
    // Stacks run out one after another, not together: one is left after 5.05 seconds and none
    // after 10.05.
    Run(5.05f);
    EXPECT_EQ(lifebar->poisoned, 1) << "one stack has run out";
    Run(5);
    EXPECT_EQ(lifebar->poisoned, 0);
    EXPECT_EQ(player->HasBuff<LifebarPoison>(), nullptr);

    player->UseBuff(&Copy(MakeTemplate<PoisonImmunity>("immunity")));
    LifebarPoison& refused = Copy(poison);
    Ref<LifebarPoison> kept(refused);
    player->UseBuff(&refused);
    // Gives a destroyed buff the chance to vanish, so that finding it afterwards means it was
    // really left alone.
    world.Frame(0.01f);
    EXPECT_TRUE(kept) << "a refused poison is left alone";
    EXPECT_EQ(refused.player(), nullptr);
    EXPECT_EQ(lifebar->poisoned, 0);
}

}  // namespace

namespace {

using LifeBuffs = KindWorld;

TEST_F(LifeBuffs, AKillPoursInABonusOfAFifthOfTheDrainRateThatFadesOutAndASecondKillRestartsIt) {
    GameObject& picture = GameObject::Create("bar picture");
    lifebar->progressBar = &picture.AddComponent<ProgressBar>();
    lifebar->SetAmount(0.5f);
    // Equal limits fix the drain at 0.1, so the bonus is a fifth of that, 0.02. Only the bonus
    // shows in the expected gain; the drain itself doesn't run here.
    lifebar->minRate = lifebar->maxRate = -0.1f;
    LifebarBuff& buff = MakeTemplate<LifebarBuff>("life");
    buff.killFadeDuration = 1;
    player->UseBuff(&Copy(buff));
    GameObject& body = GameObject::Create("bandit");
    body.AddComponent<HasHealth>();
    Enemy& victim = body.AddComponent<Enemy>();

    // 0.02 a unit of frame time, eased in towards 0 over one unit: two thirds of 0.02 in all.
    Enemy::onKilled.Raise(&victim, nullptr);
    // Runs past the fade of 1 to collect the whole bonus. The small step keeps the sum over frames
    // close to the exact area, within the tolerance of 0.0005.
    Run(1.5f, 0.01f);
    EXPECT_NEAR(lifebar->progress() - 0.5f, 0.02f * 2 / 3, 5e-4f);

    const float before = lifebar->progress();
    Enemy::onKilled.Raise(&victim, nullptr);
    Run(0.5f, 0.01f);
    // Comes halfway through the fade and must replace the rest of the first bonus, not add to it.
    // The gain is then about 0.0092 + 0.0133 = 0.0225; two full bonuses would give 0.0267.
    Enemy::onKilled.Raise(&victim, nullptr);
    Run(1.5f, 0.01f);
    // The first half of one bonus (0.02 x (0.5 - 0.5^3 / 3)), then a whole one.
    EXPECT_NEAR(lifebar->progress() - before, 0.02f * (0.5f - 0.125f / 3) + 0.02f * 2 / 3, 5e-4f);
}

}  // namespace
