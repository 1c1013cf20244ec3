/*
 * Plays slow motion, thrown enemies and berserk, each on its own fixture over the shared specials
 * world. A test sets up the hero, builds the item with small round values, hands it over with
 * UseItem and runs frames until it should have ended. A Ref taken beforehand tells whether the
 * item or enemy still exists, since a plain reference is of no use once the object is gone. Where
 * an item changes the time scale, the charge bar or the special slot, the test checks that the old
 * state returns.
 */
#include <gtest/gtest.h>

#include "foundation/clock/time_manager.h"
#include "foundation/clock/time_scale.h"
#include "run/buffs/kinds/stuck_debuff.h"
#include "run/enemies/enemy.h"
#include "run/items/inventory.h"
#include "run/items/item_slot.h"
#include "run/projectiles/projectile.h"
#include "run/specials/berserk_item.h"
#include "run/specials/specials_kit.h"
#include "run/specials/throw_enemies_item.h"
#include "run/specials/time_dilation_item.h"

namespace {

// Adds a time manager to the specials world. Its tests count real seconds, because game seconds
// stretch as soon as the scale drops: at 0.5, one game second takes two real ones.
class SlowMotion : public SpecialsWorld {
protected:
    SlowMotion() {
        GameObject& holder = GameObject::Create("time manager");
        time = &holder.AddComponent<TimeManager>();
        Stepper& real = holder.AddComponent<Stepper>();
        real.ignoreGlobalTimescale = true;
        time->ignoreTimescaleStepper = &real;
        // The base scale is static and outlives the fixture, so it is set to 1 here and again in
        // the destructor; a test that ends slowed or paused would otherwise pass its scale on to
        // the next.
        TimeScale::SetBase(1);
    }
    ~SlowMotion() override { TimeScale::SetBase(1); }

    TimeDilationItem& MakeSlowMotion(float seconds) {
        TimeDilationItem& item = GameObject::Create("slow motion").AddComponent<TimeDilationItem>();
        item.duration = seconds;
        item.fadeDuration = 0.5f;
        item.timescale = 0.5f;
        return item;
    }
    /// Frames of real time: each frame lasts `step` real seconds.
    void RealSeconds(float seconds, float step = 1.0f / 60) {
        // The margin of 1e-4 absorbs the rounding of repeated float additions: at 1/60 a step one
        // second is 60 frames, and a sum just under 1 must not add a 61st.
        for (float t = 0; t < seconds - 1e-4f; t += step) world.Frame(step);
    }

    TimeManager* time = nullptr;
};

TEST_F(SlowMotion, LastsItsRealSecondsThroughKillsAndEasesBack) {
    MakeHero();
    StuckDebuff& stuck = GameObject::Create("stuck").AddComponent<StuckDebuff>();
    player->UseBuff(&stuck);
    TimeDilationItem& item = MakeSlowMotion(10);
    Ref<TimeDilationItem> ref(item);
    player->UseItem(&item, false);
    EXPECT_TRUE(stuck.completed()) << "slow motion frees the player";
    RealSeconds(1);
    EXPECT_NEAR(Time::timeScale(), 0.5f, 1e-4f);
    // The clock is read one real second in, after the 0.5 second fade, so the eight real seconds
    // that follow run at half speed and add 8 * 0.5 = 4 game seconds.
    const double gameStart = Time::time();
    for (int i = 0; i < 8; ++i) {
        RealSeconds(1);
        Enemy::onKilled.Raise(nullptr, contact);  // kills meanwhile change nothing
    }
    EXPECT_TRUE(ref) << "nine real seconds in";
    EXPECT_NEAR(Time::time() - gameStart, 4.0, 0.1) << "game time runs at half speed";
    // Nine seconds plus 1.1 make 10.1, just past the item's ten; the 0.6 after that covers the 0.5
    // second fade back to full speed.
    RealSeconds(1.1f);
    EXPECT_FALSE(ref) << "ten real seconds";
    RealSeconds(0.6f);
    EXPECT_NEAR(Time::timeScale(), 1, 1e-4f);
}

TEST_F(SlowMotion, APauseOrLeavingTheRunKeepsTheTimeScaleRight) {
    struct Case {
        const char* what;
        float pauseAt;  // real seconds in; negative: no pause
        bool leave;
        float expected;
    };
    // The cases share one hero, so the one that kills it has to come last.
    for (const Case c : {Case{"ended during a pause", 1, false, 0}, Case{"run left mid fade", -1, true, 1},
                         Case{"killed mid way", -1, false, 1}}) {
        SCOPED_TRACE(c.what);
        if (!player) MakeHero();
        TimeScale::SetBase(1);
        TimeDilationItem& item = MakeSlowMotion(2);
        Ref<TimeDilationItem> ref(item);
        player->UseItem(&item, false);
        RealSeconds(0.2f);
        // The cut comes at 0.2 real seconds, inside the 0.5 second fade. With a pause, the item's
        // two seconds then run out while the scale is 0, and its end must not lift the scale back
        // to 1.
        if (c.pauseAt >= 0) {
            time->TimescaleTo(0, 0.01f);
            RealSeconds(0.1f);
        } else if (c.leave) {
            Destroy(item.gameObject());
        } else {
            player->Kill(nullptr);
        }
        RealSeconds(3);
        EXPECT_FALSE(ref);
        EXPECT_NEAR(Time::timeScale(), c.expected, 1e-4f) << "the pause keeps its hold; nothing else stays slow";
        TimeScale::SetBase(1);
    }
}

class Thrower : public SpecialsWorld {
protected:
    /// An enemy piece standing in a cell, with health and a trigger.
    Enemy& MakeEnemy(Index2 cell) {
        GameObject& object = GameObject::Create("enemy");
        // The object stays inactive while it is put together, so that its components wake with
        // position, health and sphere already set.
        object.SetActive(false);
        object.transform().SetPosition(cells->GetCellPosition(cell, true));
        object.AddComponent<HasHealth>().maxHealth = 1;
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 0.4f;
        Enemy& enemy = object.AddComponent<Enemy>();
        object.SetActive(true);
        enemy.index = cell;
        return enemy;
    }
    ThrowEnemiesItem& MakeThrower() {
        ThrowEnemiesItem& item = GameObject::Create("thrower").AddComponent<ThrowEnemiesItem>();
        item.duration = 20;
        item.projectileSpeed = 2;
        item.throwTargetTypes = {Cell::Type::Enemy};
        return item;
    }
};

TEST_F(Thrower, ThrownEnemiesLandOnOtherTargetsAndDie) {
    // For throws from row 1 only the last two cells can be targets, as (0, 2) is just one row
    // beyond and two are needed. Two throws at two targets must therefore use both, which the aim
    // checks rely on.
    Lay({{{0, 1}, Cell::Type::Enemy},
         {{1, 1}, Cell::Type::Enemy},
         {{0, 2}, Cell::Type::Enemy},
         {{-1, 5}, Cell::Type::Enemy},
         {{1, 6}, Cell::Type::Enemy}});
    MakeHero();
    ThrowEnemiesItem& thrower = MakeThrower();
    player->UseItem(&thrower, false);
    Enemy& first = MakeEnemy({0, 1});
    Enemy& second = MakeEnemy({1, 1});
    Ref<Enemy> firstRef(first), secondRef(second);
    Frames(1);
    thrower.Throw(*first.gameObject().GetComponent<Collider>());
    thrower.Throw(*second.gameObject().GetComponent<Collider>());
    thrower.Throw(*first.gameObject().GetComponent<Collider>());  // already flying: ignored

    Projectile* a = first.gameObject().GetComponent<Projectile>();
    Projectile* b = second.gameObject().GetComponent<Projectile>();
    ASSERT_TRUE(a && b);
    const Index2 aimA = cells->GetPositionCell(a->destination(), false);
    const Index2 aimB = cells->GetPositionCell(b->destination(), false);
    EXPECT_NE(aimA, aimB) << "two throws never aim at the same cell";
    for (const Index2 aim : {aimA, aimB})
        EXPECT_TRUE(aim == (Index2{-1, 5}) || aim == (Index2{1, 6})) << "a target at least two rows beyond";
    EXPECT_TRUE(cells->cellOverrides.contains(cells->AsZeroIndex({0, 1}))) << "its cell is empty now";
    EXPECT_FALSE(contact->beforeEffect.Ask(first.gameObject().GetComponent<Collider>()))
        << "the player's contact leaves throwable enemies to the throw";
    Seconds(6);
    EXPECT_FALSE(firstRef) << "landed and died";
    EXPECT_FALSE(secondRef);
}

TEST_F(Thrower, AThrowTakesLongerWithDistanceAndFarThrowsPlayTheirOwnClip) {
    // From row 1 the near target is 8 rows away. The first throw takes that cell, so the second,
    // from row 3, has to go for row 20, 17 rows on, and gets the far clip.
    Lay({{{0, 9}, Cell::Type::Enemy}, {{0, 20}, Cell::Type::Enemy}});
    MakeHero();
    ThrowEnemiesItem& thrower = MakeThrower();
    thrower.projectileSpeed = 1;
    player->UseItem(&thrower, false);
    Enemy& near = MakeEnemy({0, 1});
    Frames(1);
    thrower.Throw(*near.gameObject().GetComponent<Collider>());
    Projectile* flight = near.gameObject().GetComponent<Projectile>();
    ASSERT_TRUE(flight);
    EXPECT_NEAR(flight->duration, 4.757f, 0.01f) << "8 units at speed 1: 8^0.75";
    EXPECT_EQ(flight->animationClip, "enemy_thrown");
    Enemy& far = MakeEnemy({1, 3});  // out of the first one's way
    Frames(1);
    thrower.Throw(*far.gameObject().GetComponent<Collider>());
    Projectile* farFlight = far.gameObject().GetComponent<Projectile>();
    ASSERT_TRUE(farFlight);
    EXPECT_EQ(farFlight->animationClip, "enemy_thrown_far");
}

class Berserk : public SpecialsWorld {
protected:
    Item& Template(const char* name) {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        return object.AddComponent<Item>();
    }
    void Equip() {
        MakeHero();
        inventory = &player->gameObject().AddComponent<Inventory>();
        // The slot sits on an object of its own and not on the player, so the tests can still read
        // it after a death has taken the hero's object.
        special = &GameObject::Create("special slot").AddComponent<ItemSlot>();
        own = &Template("own special");
        special->SetItemPrefab(own);
        inventory->SetSpecialSlot(special);
        player->inventory = inventory;
        frenzy = &Template("frenzy");
        hexSpecial = &Template("cluck");
    }
    BerserkItem& MakeBerserk() {
        BerserkItem& item = GameObject::Create("berserk").AddComponent<BerserkItem>();
        item.duration = 4;
        item.temporarySpecial = frenzy;
        item.temporaryChargeFillRate = 0;  // no filling of its own, so the charges read as given
        return item;
    }
    Inventory* inventory = nullptr;
    ItemSlot* special = nullptr;
    Item* own = nullptr;
    Item* frenzy = nullptr;
    Item* hexSpecial = nullptr;
};

TEST_F(Berserk, LendsTheFrenzyAndGivesTheHeroItsOwnSpecialBackHoweverTheLoansOverlap) {
    struct Case {
        const char* what;
        bool hexFirst;
        bool hexEndsFirst;
    };
    // A loan is recognised by the address passed with it, so the value is of no account; the
    // variable lives outside the loop and serves every case.
    const int hex = 0;  // the hex's loan, as the hex makes it
    // Hero, slot and bar carry over from case to case, so each has to end with the hero's own
    // special and no charges for the next to start right.
    for (const Case c : {Case{"hex inside berserk", false, true}, Case{"berserk inside hex", true, false},
                         Case{"hex over berserk, berserk ends first", false, false},
                         Case{"berserk over hex, hex ends first", true, true}}) {
        SCOPED_TRACE(c.what);
        if (!player) Equip();
        bar->fillRate = 0.25f;
        if (c.hexFirst) special->Lend(&hex, hexSpecial);
        BerserkItem& berserk = MakeBerserk();
        Ref<BerserkItem> ref(berserk);
        player->UseItem(&berserk, false);
        EXPECT_EQ(bar->charges(), 3) << "three charges come free";
        EXPECT_FLOAT_EQ(bar->fillRate, 0);
        if (!c.hexFirst) {
            EXPECT_EQ(special->itemPrefab(), frenzy);
            special->Lend(&hex, hexSpecial);
        }
        EXPECT_EQ(special->itemPrefab(), c.hexFirst ? frenzy : hexSpecial) << "the newest loan shows";
        // A loan must come out from underneath as well as off the top. A hex lent first and
        // returned first lies under the frenzy, and the slot goes on showing the frenzy; when
        // berserk runs out under a later hex, the hex stays.
        if (c.hexEndsFirst) {
            special->Return(&hex);
            EXPECT_EQ(special->itemPrefab(), frenzy);
            Seconds(4.1f);
        } else {
            Seconds(4.1f);
            EXPECT_EQ(special->itemPrefab(), hexSpecial);
            special->Return(&hex);
        }
        EXPECT_FALSE(ref);
        EXPECT_EQ(special->itemPrefab(), own) << "the hero has its own special back";
        EXPECT_FLOAT_EQ(bar->fillRate, 0.25f);
        EXPECT_EQ(bar->charges(), 0) << "the three free charges go again";
    }
}

TEST_F(Berserk, ADeathOrLeavingTheRunGivesTheSlotBack) {
    Equip();
    bar->fillRate = 0.25f;
    BerserkItem& berserk = MakeBerserk();
    player->UseItem(&berserk, false);
    // The item has not reached its normal end after four seconds, so the loan and the fill rate
    // have to come back through its destruction; the next frame lets that take effect.
    Destroy(berserk.gameObject());  // the run is left
    Frames(1);
    EXPECT_EQ(special->itemPrefab(), own);
    EXPECT_FLOAT_EQ(bar->fillRate, 0.25f);

    BerserkItem& again = MakeBerserk();
    Ref<BerserkItem> ref(again);
    player->UseItem(&again, false);
    player->Kill(nullptr);
    Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(special->itemPrefab(), own);
}

}  // namespace
