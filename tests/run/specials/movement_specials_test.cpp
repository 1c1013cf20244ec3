/*
 * Moves the hero by dash along a lane and by teleport from enemy to enemy, and checks where it
 * lands, when it gets its controls back and what its contact damage is afterwards. Lay sets the
 * cell types first, since both specials choose their way from the board; then the item is used and
 * time runs past its end. Other tests interrupt the move by a death, by destroying the item or by
 * using it again midway.
 */
#include <gtest/gtest.h>

#include "platform/scene/content.h"
#include "run/buffs/kinds/guard_buffs.h"
#include "run/buffs/kinds/stuck_debuff.h"
#include "run/items/throw_item.h"
#include "run/projectiles/projectile.h"
#include "run/specials/dash_attack_item.h"
#include "run/specials/specials_kit.h"
#include "run/specials/teleport_attack_item.h"

namespace {

class MovementSpecials : public SpecialsWorld {
protected:
    DashAttackItem& MakeDash(int distance, float duration) {
        GameObject& object = GameObject::Create("dash");
        object.SetActive(false);
        DashAttackItem& dash = object.AddComponent<DashAttackItem>();
        dash.distance = distance;
        dash.duration = duration;
        dash.blocksPlayerControls = true;
        // These are the cells a dash must not end on. Enemies are not among them, so a dash may
        // finish on an enemy's row.
        dash.cancelTypes = {Cell::Type::Trap, Cell::Type::Hole};
        object.SetActive(true);
        return dash;
    }
    TeleportAttackItem& MakeTeleport(int ticks) {
        GameObject& object = GameObject::Create("teleport");
        object.SetActive(false);
        TeleportAttackItem& teleport = object.AddComponent<TeleportAttackItem>();
        teleport.ticks = ticks;
        teleport.autoTickCooldown = 0.4f;
        teleport.blocksPlayerControls = true;
        teleport.cellTypes = {Cell::Type::Enemy};
        object.SetActive(true);
        return teleport;
    }
    StuckDebuff& Stick() {
        StuckDebuff& stuck = GameObject::Create("stuck").AddComponent<StuckDebuff>();
        player->UseBuff(&stuck);
        return stuck;
    }
};

TEST_F(MovementSpecials, ADashStopsShortOfWhatItMustNotEndOnAndKeepsItsSpeed) {
    struct Case {
        const char* what;
        std::vector<std::pair<Index2, Cell::Type>> laid;  // rows ahead of the start
        bool blockTwoAhead;
        int rows;
        float duration;
    };
    // Four rows in two seconds make 0.5 seconds a row, and a shorter dash keeps that pace: three
    // rows take 1.5. The trap on row 4 moves the end back to row 3, where the enemy does not
    // matter; the obstacle on row 2 leaves one row. With holes on all four rows the hero stays
    // put, yet the dash still lasts the 0.5 of one row.
    const Case cases[] = {
        {"open lane", {}, false, 4, 2.0f},
        {"trap on the fourth row, enemy on the third",
         {{{0, 4}, Cell::Type::Trap}, {{0, 3}, Cell::Type::Enemy}},
         false,
         3,
         1.5f},
        {"an obstacle two rows ahead", {}, true, 1, 0.5f},
        {"holes all the way",
         {{{0, 1}, Cell::Type::Hole},
          {{0, 2}, Cell::Type::Hole},
          {{0, 3}, Cell::Type::Hole},
          {{0, 4}, Cell::Type::Hole}},
         false,
         0,
         0.5f},
    };
    // Each case in a stretch of board of its own, ten rows apart.
    std::vector<std::pair<Index2, Cell::Type>> laid;
    // Case i starts at row 10 * (i + 1), so the trap of the second case goes from row 4 to row 24.
    // A dash of four rows cannot reach the next stretch.
    for (int i = 0; i < 4; ++i)
        for (const auto& [cell, type] : cases[i].laid) laid.push_back({{cell.x, cell.y + 10 * (i + 1)}, type});
    Lay(laid, 60);
    MakeHero();
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const int start = 10 * (i + 1);
        // The obstacle has to stand before the item is used, because the dash already has its
        // shortened duration when UseItem returns.
        if (c.blockTwoAhead) Block({0, start + 2});
        player->OccupySpace({0, start}, true);
        StuckDebuff& stuck = Stick();
        DashAttackItem& dash = MakeDash(4, 2);
        Ref<DashAttackItem> ref(dash);
        player->UseItem(&dash, false);
        EXPECT_TRUE(stuck.completed()) << "a dash frees the player";
        EXPECT_FLOAT_EQ(dash.duration, c.duration);
        EXPECT_FALSE(player->canBeControlled);
        EXPECT_FALSE(player->onMap());
        Seconds(c.duration + 0.2f);
        EXPECT_FALSE(ref) << "the dash has completed";
        EXPECT_EQ(player->index, (Index2{0, start + c.rows}));
        EXPECT_TRUE(player->onMap());
        EXPECT_TRUE(player->canBeControlled);
    }
}

TEST_F(MovementSpecials, ADashCutShortByADeathLeavesTheBodyWhereItFell) {
    Lay({});
    MakeHero();
    DashAttackItem& dash = MakeDash(4, 2);
    Ref<DashAttackItem> ref(dash);
    player->UseItem(&dash, false);
    Seconds(0.3f);
    const float fell = player->transform().position().z;
    // A death takes the hero's object away: the body is read through a reference while it lasts.
    Ref<Player> hero(*player);
    player->Kill(nullptr);
    Seconds(0.2f);
    // At two rows a second, a dash still running would carry the body 0.4 rows further in those
    // 0.2 seconds, far beyond the tolerance.
    if (Player* body = hero.get()) {
        EXPECT_NEAR(body->transform().position().z, fell, 1e-4f) << "the dash stopped with the death";
        Seconds(2.3f);
    }
    EXPECT_FALSE(ref);
}

TEST_F(MovementSpecials, ATeleportJumpsFromTargetToTargetAndTheChargeBarWaitsForTheNextHop) {
    Lay({{{1, 2}, Cell::Type::Enemy}, {{-1, 5}, Cell::Type::Enemy}, {{0, 7}, Cell::Type::Enemy}});
    MakeHero();
    // The enemies die under the landing, as the player's contact kills them in a run.
    player->onMoveEnd.Add(nullptr, std::function<void()>([this] { cells->AddOverride(player->index); }));
    StuckDebuff& stuck = Stick();
    TeleportAttackItem& teleport = MakeTeleport(3);
    Ref<TeleportAttackItem> ref(teleport);
    player->UseItem(&teleport, false);
    EXPECT_TRUE(stuck.completed()) << "a teleport frees the player";
    // The jumps start at about 0, 0.4 and 0.8 seconds, so the checks at 0.2, 0.6 and 1.0 each come
    // halfway through a cooldown.
    Seconds(0.2f);
    EXPECT_EQ(player->index, (Index2{1, 2})) << "the first jump goes at once";
    Seconds(0.4f);
    EXPECT_EQ(player->index, (Index2{-1, 5}));
    Seconds(0.4f);
    EXPECT_EQ(player->index, (Index2{0, 7}));
    EXPECT_TRUE(teleport.contactRaised());
    EXPECT_EQ(contact->healthEffect, -2) << "the last landing cuts one point harder";
    Seconds(0.4f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(contact->healthEffect, -1);
    EXPECT_TRUE(player->canBeControlled);

    EXPECT_TRUE(bar->paused()) << "the bar rests after a teleport";
    // The rate is set so that a running bar would show a gain within the second; the zero then
    // proves the pause.
    bar->fillRate = 0.5f;
    Seconds(1);
    EXPECT_FLOAT_EQ(Fills(*bar)[0], 0);
    player->Move({0, 1});
    EXPECT_FALSE(bar->paused()) << "the next hop lets it fill again";
    Seconds(1);
    EXPECT_GT(Fills(*bar)[0], 0.2f);
}

TEST_F(MovementSpecials, ATeleportUsedAgainDuringItsLastHopGivesTheContactDamageBack) {
    Lay({{{0, 2}, Cell::Type::Enemy}, {{0, 30}, Cell::Type::Enemy}});
    MakeHero();
    // With a single tick the first jump is also the last, so the contact is already raised when
    // the item is used again. A second raise that took -2 for the player's own value would leave
    // the damage too high in the end.
    TeleportAttackItem& teleport = MakeTeleport(1);
    Ref<TeleportAttackItem> ref(teleport);
    player->UseItem(&teleport, false);
    Seconds(0.1f);
    ASSERT_TRUE(teleport.contactRaised());
    teleport.Reset();  // the special used again: the player hands a second instance to this one
    Seconds(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(contact->healthEffect, -1) << "the contact damage is the player's own again";
}

TEST_F(MovementSpecials, AHeroImmuneToPoisonMayTeleportOntoThePoisoners) {
    // Twice the same stretch: a poisoner two rows ahead and a plain enemy beyond it, first without the immunity.
    Lay({{{0, 2}, Cell::Type::DebuffEnemy},
         {{1, 5}, Cell::Type::Enemy},
         {{0, 22}, Cell::Type::DebuffEnemy},
         {{1, 25}, Cell::Type::Enemy}});
    MakeHero();
    // The same hero plays both cases, so the one without the buff goes first. There the poisoner
    // at (0, 2) is passed over for (1, 5); with the buff the hero lands on (0, 22).
    for (const bool immune : {false, true}) {
        SCOPED_TRACE(immune ? "immune" : "not immune");
        const int start = immune ? 20 : 0;
        player->OccupySpace({0, start}, true);
        if (immune) player->UseBuff(&GameObject::Create("immunity").AddComponent<PoisonImmunity>());
        TeleportAttackItem& teleport = MakeTeleport(1);
        player->UseItem(&teleport, false);
        Seconds(0.2f);
        EXPECT_EQ(player->index, immune ? (Index2{0, start + 2}) : (Index2{1, start + 5}));
        Seconds(1);
    }
}

class TeleportCutShort : public MovementSpecials, public ::testing::WithParamInterface<bool> {};

TEST_P(TeleportCutShort, EndsCleanlyMidChain) {
    const bool death = GetParam();
    Lay({{{0, 2}, Cell::Type::Enemy}, {{0, 4}, Cell::Type::Enemy}});
    MakeHero();
    TeleportAttackItem& teleport = MakeTeleport(2);
    Ref<TeleportAttackItem> ref(teleport);
    player->UseItem(&teleport, false);
    // The second of two jumps is the last, the one that raises the contact damage, so the cut has
    // to bring it back to -1.
    Seconds(0.45f);  // the second jump is under way
    // A death takes the hero's object away with it: what is left of it is read through references.
    Ref<Player> hero(*player);
    Ref<HealthEffector> touch(*contact);
    if (death)
        player->Kill(nullptr);
    else
        Destroy(teleport.gameObject());
    Seconds(2);
    EXPECT_FALSE(ref);
    if (HealthEffector* own = touch.get()) {
        EXPECT_EQ(own->healthEffect, -1);
    }
    // The list is checked after a death alone; when the item's object is destroyed, the test asks
    // nothing of it.
    if (Player* body = hero.get(); body && death) {
        EXPECT_TRUE(body->retainedItems.empty()) << "the chain has completed";
    }
}

INSTANTIATE_TEST_SUITE_P(DeathOrRunLeft, TeleportCutShort, ::testing::Bool());

}  // namespace
