/*
 * Tests the two debuffs that take control from the hero: one holds him in place, the other turns
 * him into a chicken for a while. The first works through a veto on the player's beforeMove, so
 * the tests ask that question directly instead of moving him. The second lends items to the weapon
 * and special slots and hides the hero's own view, and the tests check that everything borrowed is
 * given back in whatever order the loans end. Both also check what becomes of a second debuff of
 * the same kind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "run/buffs/kinds/hex_debuff.h"
#include "run/buffs/kinds/stuck_debuff.h"
#include "run/buffs/kinds_kit.h"
#include "run/pieces/move_effectors.h"

namespace {

class Stuck : public KindWorld {
protected:
    StuckDebuff& Stick() {
        StuckDebuff& stuck = Copy(MakeTemplate<StuckDebuff>("stuck"));
        player->UseBuff(&stuck);
        return stuck;
    }
    // True means that nobody vetoed the move. Asking counts as an attempt for the debuff, so each
    // call can change its state.
    bool TryMove() { return player->beforeMove.Ask({1, 1}); }
};

TEST_F(Stuck, TheHeroBreaksFreeOnlyByMovingAgainSoonAfterARefusedMove) {
    struct Case {
        const char* what;
        float setProgress;  // below 0: as the debuff starts, half way down
        float wait;         // after a first, refused move
        bool secondMoveFrees;
    };
    // The two waits enclose the time allowed for a second try: 0.7 seconds after the refusal still
    // frees the hero, 0.8 no longer does. A progress below 0 means the debuff is left as it
    // starts.
    for (const Case c : {Case{"quick second try", -1, 0.7f, true}, Case{"slow second try", -1, 0.8f, false},
                         Case{"cut short by the trap", 0.2f, 0, true}}) {
        StuckDebuff& stuck = Stick();
        Ref<StuckDebuff> held(stuck);
        if (c.setProgress >= 0) {
            stuck.SetProgress(c.setProgress);
            EXPECT_TRUE(TryMove()) << c.what << ": shallow at once, so the first move frees";
            EXPECT_TRUE(stuck.completed()) << c.what;
        } else {
            // Half the time gives three quarters of the full depth of 0.25, so y is -0.1875; the
            // sinking is quick at first and slows down.
            EXPECT_NEAR(player->transform().position().y, -0.25f * 0.75f, 1e-3f) << c.what << ": sunk half the time";
            EXPECT_FALSE(TryMove()) << c.what << ": the first move is refused";
            EXPECT_NEAR(player->transform().position().y, 0, 1e-3f) << c.what << ": popped back up";
            Run(c.wait, 0.05f);
            EXPECT_EQ(TryMove(), c.secondMoveFrees) << c.what;
            EXPECT_EQ(stuck.completed(), c.secondMoveFrees) << c.what;
        }
        // After the slow second try the debuff still holds, so it is ended by hand to let the next
        // case start with a free hero.
        if (!stuck.completed()) stuck.Complete();
        EXPECT_FLOAT_EQ(player->transform().position().y, 0) << c.what << ": back on the ground";
        // Completion lifts the hero at once, but the debuff object goes only with the next frame.
        world.Frame(0.01f);
        EXPECT_FALSE(held);
        EXPECT_TRUE(TryMove()) << c.what << ": the veto went with the debuff";
    }
}

TEST_F(Stuck, ASecondStuckGivenMeanwhileIsSwallowedAndASpecialFreesTheHero) {
    StuckDebuff& stuck = Stick();
    player->UseBuff(&Copy(MakeTemplate<StuckDebuff>("stuck")));
    // Time alone doesn't free the hero: three seconds later the first debuff is still there and
    // the move is still refused.
    Run(3);
    EXPECT_EQ(player->HasBuff<StuckDebuff>(), &stuck);
    EXPECT_FALSE(TryMove());
    player->HasBuff<StuckDebuff>()->Complete();
    EXPECT_TRUE(TryMove());
    EXPECT_FLOAT_EQ(player->transform().position().y, 0);
}

TEST_F(Stuck, AStickyTrapSticksAHeroOnceAndAHopCutShortOnItCanBeLeftAtOnce) {
    // MovePlayer is given cells but no hero, so the trap needs the player registered here.
    Piece::SetPlayer(player);
    StickyTrap& trap = GameObject::Create("tar").AddComponent<StickyTrap>();
    trap.debuff = &MakeTemplate<StuckDebuff>("stuck");
    trap.MovePlayer({0, 0}, {0, 1}, nullptr);
    StuckDebuff* stuck = player->HasBuff<StuckDebuff>();
    ASSERT_NE(stuck, nullptr);
    trap.MovePlayer({0, 0}, {0, 1}, nullptr);
    EXPECT_EQ(player->HasBuff<StuckDebuff>(), stuck) << "no second debuff while stuck";
    std::vector<StuckDebuff*> made;
    // Counts inactive components as well, so a second debuff that was made and then set aside
    // would show up.
    player->gameObject().GetComponentsInChildren<StuckDebuff>(made, true);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_FALSE(TryMove());
    stuck->Complete();
    // Clears the completed debuff away, so the one found below must come from the unfinished move.
    world.Frame(0.01f);

    EXPECT_FALSE(trap.OnUnfinishedMove({0, 0}, {0, 1}, {1, 1}, nullptr)) << "the new move does not go on";
    ASSERT_NE(player->HasBuff<StuckDebuff>(), nullptr);
    // The same progress of 0.2 as in the "cut short by the trap" case, where the first try already
    // frees.
    EXPECT_TRUE(TryMove()) << "set to a fifth of its time, the sinking is shallow enough to leave";
}

class Hexes : public KindWorld {
protected:
    Hexes() {
        hex = &MakeTemplate<HexDebuff>("hex");
        hex->weaponItemPrefab = &MakeTemplate<KitItem>("cluck weapon");
        hex->specialItemPrefab = &MakeTemplate<KitItem>("cluck special");
        hex->hexViewPrefab = &MakeTemplate<PlayerView>("chicken");
        hex->autoDecrement = true;
        hex->autoDecrementTime = 4;
        frenzy = &MakeTemplate<KitItem>("frenzy");
    }
    HexDebuff* hex = nullptr;
    KitItem* frenzy = nullptr;
    // Only the address matters, as the key that Lend and Return share.
    const int berserk = 0;  // stands for the berserk special as a lender
};

// Loans on a slot lie on top of each other and the newest shows. The berserk lends first and the
// hex second; taking either away first must uncover the right item, and the hero's own comes back
// once both are gone.
TEST_F(Hexes, TheHeroGetsItsOwnItemsAndViewBackHoweverTheHexAndABerserkOverlap) {
    enum class End { HexFirst, BerserkFirst, SceneGoes };
    for (const End end : {End::HexFirst, End::BerserkFirst, End::SceneGoes}) {
        HexDebuff& cast = Copy(*hex);
        specialSlot->Lend(&berserk, frenzy);
        player->UseBuff(&cast);
        EXPECT_EQ(weaponSlot->itemPrefab(), hex->weaponItemPrefab.get());
        EXPECT_EQ(specialSlot->itemPrefab(), hex->specialItemPrefab.get()) << "the newest loan shows";
        ASSERT_NE(cast.hexView(), nullptr);
        EXPECT_EQ(cast.hexView()->transform().parent(), &player->transform());
        EXPECT_FALSE(view->gameObject().activeSelf()) << "the hero's own view waits";

        // Filled on purpose, so that 0 charges at the end proves the hex took them.
        FillCharges(3);
        if (end == End::BerserkFirst) {
            specialSlot->Return(&berserk);
            // Returning the lower loan changes nothing on show, since the hex's lies above it.
            EXPECT_EQ(specialSlot->itemPrefab(), hex->specialItemPrefab.get());
            // Just past the hex's 4 seconds, so it runs out by itself.
            Run(4.05f);
        } else if (end == End::HexFirst) {
            Run(4.05f);
            EXPECT_EQ(specialSlot->itemPrefab(), frenzy) << "the berserk's loan is still on";
            specialSlot->Return(&berserk);
        } else {
            // Destroys the hex without completing it; the slots must get their items back even so.
            Destroy(cast.gameObject());
            specialSlot->Return(&berserk);
            world.Frame(0.01f);
        }
        EXPECT_EQ(weaponSlot->itemPrefab(), ownWeapon);
        EXPECT_EQ(specialSlot->itemPrefab(), ownSpecial);
        EXPECT_EQ(player->HasBuff<HexDebuff>(), nullptr);
        if (end != End::SceneGoes) {
            EXPECT_TRUE(view->gameObject().activeSelf());
            EXPECT_EQ(chargeBar->charges(), 0) << "the hex takes every charge as it ends";
            world.Frame(0.01f);
            std::vector<PlayerView*> views;
            player->gameObject().GetComponentsInChildren<PlayerView>(views, true);
            EXPECT_EQ(views.size(), 1u) << "the chicken's view is gone";
        }
        view->gameObject().SetActive(true);
    }
}

TEST_F(Hexes, AHeroThatDiesAChickenStaysOneButItsSlotsGetTheirItemsBack) {
    HexDebuff& cast = Copy(*hex);
    player->UseBuff(&cast);
    // Held on its own because the hex is destroyed below, while the view has to outlive it.
    Ref<PlayerView> chicken(cast.hexView());
    health->destroyAfterTime = -1;  // the hero stays where he died, as the heroes' templates say
    health->Kill(nullptr, true);
    // Well short of the 4 seconds, so the hex is still on when it is completed by hand, after the
    // death.
    Run(1);
    cast.Complete();
    world.Frame(0.01f);
    EXPECT_EQ(player->HasBuff<HexDebuff>(), nullptr);
    EXPECT_EQ(weaponSlot->itemPrefab(), ownWeapon);
    EXPECT_EQ(specialSlot->itemPrefab(), ownSpecial);
    EXPECT_TRUE(chicken) << "the chicken's death plays on";
    EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(Hexes, ASecondHexIsRefusedAndLeftAloneAndAHexNeedsAHero) {
    HexDebuff& first = Copy(*hex);
    player->UseBuff(&first);
    HexDebuff& second = Copy(*hex);
    Ref<HexDebuff> kept(second);
    EXPECT_FALSE(second.CanBeUsed(player));
    EXPECT_FALSE(second.CanBeUsed(nullptr));
    // Unlike a second stuck debuff, which is swallowed, a refused hex stays with whoever offered
    // it.
    player->UseBuff(&second);
    world.Frame(0.01f);
    EXPECT_TRUE(kept) << "refused, not destroyed";
    EXPECT_EQ(first.count(), 1) << "never stacked";
    // Calls Use directly, past the check in CanBeUsed, so Use has to cope with a missing hero by
    // itself.
    second.Use(nullptr);
    EXPECT_EQ(second.hexView(), nullptr) << "without a hero the hex does nothing at all";
    // Still the first hex's loan, untouched by the second.
    EXPECT_EQ(weaponSlot->itemPrefab(), hex->weaponItemPrefab.get());
}

}  // namespace
