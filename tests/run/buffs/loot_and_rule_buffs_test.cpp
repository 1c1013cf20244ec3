/*
 * Tests the buffs that change what the player earns or which rules apply, then takes sixteen kinds
 * of buff through the hero's death. A buff is built as a template, copied and handed to the
 * player; its effect is checked while the copy is held and again after Complete and one world
 * frame. Enemy deaths are raised by hand on the shared Enemy::onKilled event. Coins that are due
 * later are brought in by stepping the clock, which the tests move apart from the world's frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "run/buffs/kinds/guard_buffs.h"
#include "run/buffs/kinds/hex_debuff.h"
#include "run/buffs/kinds/life_buffs.h"
#include "run/buffs/kinds/loot_buffs.h"
#include "run/buffs/kinds/rule_buffs.h"
#include "run/buffs/kinds/stuck_debuff.h"
#include "run/buffs/kinds_kit.h"
#include "run/enemies/enemy.h"
#include "run/pieces/currency.h"

namespace {

class Loot : public KindWorld {
protected:
    // Makes a fresh enemy at each call, so a test can raise onKilled for several deaths without
    // using one enemy twice.
    Enemy& Victim() {
        GameObject& body = GameObject::Create("bandit");
        body.transform().SetPosition({3, 0, 6});
        body.AddComponent<HasHealth>();
        return body.AddComponent<Enemy>();
    }
};

TEST_F(Loot, ASurePickPocketPaysThreeCoinsOneAfterAnotherAndNoneOnceItHasGone) {
    PickPocket& thief = MakeTemplate<PickPocket>("pick pocket");
    // Probabilities of 1 take chance out of the test: the roll cannot miss, and the number of
    // coins is settled at three.
    thief.probability = thief.trippleProbability = thief.quadrupleProbability = 1;
    Currency& coin = MakeTemplate<Currency>("coin");
    coin.SetAmount(1);
    thief.coinPrefab = &coin;
    PickPocket& held = Copy(thief);
    player->UseBuff(&held);

    Enemy::onKilled.Raise(&Victim(), nullptr);
    std::vector<float> arrivals;
    for (float t = 0; t < 1.2f; t += 0.01f) {
        const int before = player->coins;
        clock.Step(0.01f);
        // The clock has already moved on by this step, so the arrival is t plus the step.
        if (player->coins != before) arrivals.push_back(t + 0.01f);
    }
    ASSERT_EQ(arrivals.size(), 3u);
    // The expected arrivals are 0.25, 0.57 and 0.89, all inside the 1.2 units watched. The
    // tolerance is one 0.01 step and a little for rounding.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(arrivals[i], 0.25f + 0.32f * static_cast<float>(i), 0.011f);

    Enemy::onKilled.Raise(&Victim(), nullptr);
    // A step of 0.3 takes in the coin due at 0.25 but not those due at 0.57 and 0.89. The count
    // goes from 3 to 4, and two coins are still owed when the buff ends.
    clock.Step(0.3f);
    EXPECT_EQ(player->coins, 4);
    held.Complete();
    world.Frame(0.01f);
    clock.Step(1);
    EXPECT_EQ(player->coins, 4) << "coins due after the buff ended are not made";
    Enemy::onKilled.Raise(&Victim(), nullptr);
    clock.Step(1);
    EXPECT_EQ(player->coins, 4);
}

TEST_F(Loot, APointCritDoublesPointsACoinCritCoinsAndNeitherIsTakenForTheOther) {
    CoinCrit& coins = MakeTemplate<CoinCrit>("coin crit");
    coins.probabilityPerCount = 1;
    CoinCrit& heldCoins = Copy(coins);
    player->UseBuff(&heldCoins);
    // The hook is tested before it is called, since no point crit has been held yet.
    EXPECT_FALSE(player->pointCritProc && player->pointCritProc());
    Currency& coin = MakeTemplate<Currency>("coin");
    coin.SetAmount(1);
    player->CollectCurrency(Copy(coin));
    EXPECT_EQ(player->coins, 2) << "a sure coin crit doubles the coin";
    heldCoins.Complete();
    world.Frame(0.01f);
    // With the crit gone the coin counts once: 2 + 1 = 3, where a doubled coin would give 4.
    player->CollectCurrency(Copy(coin));
    EXPECT_EQ(player->coins, 3);

    PointCrit& points = MakeTemplate<PointCrit>("point crit");
    points.probabilityPerCount = 1;
    PointCrit& held = Copy(points);
    player->UseBuff(&held);
    EXPECT_TRUE(player->pointCritProc());
    held.Complete();
    world.Frame(0.01f);
    EXPECT_FALSE(player->pointCritProc());
}

TEST_F(Loot, RuleBuffsChangeTheirRuleWhileHeldAndNotAfter) {
    // make builds the template, and inEffect is asked twice, while the buff is held and after it
    // has ended. The lambdas capture by reference, so they read the player's state at the moment
    // of the call.
    struct Case {
        const char* what;
        std::function<Buff&()> make;
        std::function<bool()> inEffect;
    };
    const std::vector<Case> cases{
        {"big coin", [&]() -> Buff& { return MakeTemplate<BigCoinBuff>("big coin"); },
         [&] { return player->hasCoinBuff; }},
        {"special cost",
         [&]() -> Buff& {
             auto& buff = MakeTemplate<SpecialCostBuff>("special cost");
             buff.reduction = 2;
             return buff;
         },
         [&] { return player->specialCostReduction == 2; }},
        {"charge bar",
         [&]() -> Buff& {
             auto& buff = MakeTemplate<ChargebarBuff>("charge");
             buff.rate = 1;
             return buff;
         },
         [&] {
             // Asking has side effects: it empties the cells and runs a frame of 0.02. At rate 1
             // the first cell then holds 0.02; once the buff is over it has to hold something
             // else.
             FillCharges(0);
             world.Frame(0.02f);
             return std::abs(chargeBar->fill(0) - 0.02f) < 1e-4f;
         }},
    };
    chargeBar->SetEnabled(true);  // as when the run starts
    for (const Case& c : cases) {
        Buff& held = Copy(c.make());
        player->UseBuff(&held);
        EXPECT_TRUE(c.inEffect()) << c.what;
        held.Complete();
        world.Frame(0.01f);
        EXPECT_FALSE(c.inEffect()) << c.what;
    }
}

/// Every kind, given twice (the second is used with no hero), then the hero dies and the scene goes.
TEST_F(Loot, NoKindBreaksOnASecondCopyOnTheHerosDeathOrOnTheSceneGoing) {
    // The order matters: the casts below and the exceptions at the end pick kinds by position,
    // such as 3 for the shield, 4 for the stacks and 8 for the pick pocket. A kind inserted before
    // them would make those static_casts wrong without any word from the compiler.
    std::vector<Buff*> prefabs{
        &MakeTemplate<LifebarBuff>("lifebar"),      &MakeTemplate<LifebarPoison>("poison"),
        &MakeTemplate<PoisonImmunity>("immune"),    &MakeTemplate<DamageShield>("shield"),
        &MakeTemplate<ShieldStacks>("stacks"),      &MakeTemplate<Helmet>("helmet"),
        &MakeTemplate<StuckDebuff>("stuck"),        &MakeTemplate<HexDebuff>("hex"),
        &MakeTemplate<PickPocket>("pick pocket"),   &MakeTemplate<PointCrit>("point crit"),
        &MakeTemplate<CoinCrit>("coin crit"),       &MakeTemplate<BigCoinBuff>("big coin"),
        &MakeTemplate<ChargebarBuff>("charge"),     &MakeTemplate<CollectorWeapons>("collector"),
        &MakeTemplate<GhostAmulet>("ghost amulet"), &MakeTemplate<SpecialCostBuff>("special cost"),
    };
    static_cast<ShieldStacks*>(prefabs[4])->shieldBuffPrefab = static_cast<DamageShield*>(prefabs[3]);
    static_cast<PickPocket*>(prefabs[8])->probability = 1;
    static_cast<PickPocket*>(prefabs[8])->coinPrefab = &MakeTemplate<Currency>("coin");
    // Set before the copies are made. The period of 1 is longer than the 0.5 run before the death,
    // so the buffs have not run down when the hero dies.
    for (Buff* prefab : prefabs) {
        prefab->autoDecrement = true;
        prefab->autoDecrementTime = 1;
    }
    // The whole list is gone through once before the second copies start, so a second copy meets a
    // player who has already been given the other kinds.
    for (int round = 0; round < 2; ++round)
        for (Buff* prefab : prefabs) player->UseBuff(&Copy(*prefab));
    Run(0.5f);
    // No time is run between this kill and the hero's death, so the coins it brings are still due
    // when the hero dies.
    Enemy::onKilled.Raise(&Victim(), nullptr);
    Ref<Player> hero(*player);
    health->Kill(nullptr, true);
    Run(0.3f);
    // The death may already have taken the hero's object; the scene going takes what is left.
    if (Player* body = hero.get()) Destroy(body->gameObject());
    world.Frame(0.01f);
    // One more kill and then 2 units, longer than the timers of 1, call on whatever a buff might
    // have left listening or waiting after its player went.
    Enemy::onKilled.Raise(&Victim(), nullptr);
    Run(2);
    // A second poison (refused: the immunity came first) and a second hex are left alone, as refused buffs are.
    for (const Buff* prefab : prefabs)
        if (prefab != prefabs[1] && prefab != prefabs[7]) {
            EXPECT_EQ(GameObject::Find(prefab->gameObject().name + "(Clone)"), nullptr) << prefab->gameObject().name;
        }
}

}  // namespace
