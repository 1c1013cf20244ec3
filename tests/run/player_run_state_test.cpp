/*
 * Follows what a run gathers on the player: points, coins, chests, buffs, items, combo and kill
 * streak, up to the player's death. Much of it arrives through static events, such as the one
 * raised when any Killable dies, so tests either kill a prepared victim or raise the event by
 * hand. Noting subclasses of buff and item record how they were called and can complete inside
 * their own use. The fixture points storage at a temporary sample folder before it makes the
 * player, so saves stay out of the real data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/level/level_generator.h"
#include "board/level/level_v2.h"
#include "platform/scene/type.h"
#include "platform/storage/data_folder.h"
#include "progression/save/sample_saves.h"
#include "progression/save/storage.h"
#include "run/buffs/buff.h"
#include "run/enemies/enemy.h"
#include "run/health/health_effector.h"
#include "run/health/killable.h"
#include "run/items/item.h"
#include "run/pieces/chest.h"
#include "run/pieces/currency.h"
#include "run/pieces/pickup.h"
#include "run/pieces/points.h"
#include "run_kit.h"

namespace {

/// A buff that notes its uses; `completesInUse` makes it end inside its own Use.
class NotedBuff : public Buff {
public:
    static void Describe(Type<NotedBuff>& type) { type.Base<Component>(); }
    // Room for three: a buff of count 1 joined by a stack of 2 is exactly full, and the next one
    // has to take the other path.
    NotedBuff() { maxStacks_ = 3; }
    std::vector<bool> uses;  // true for a use with a holder
    int countdownResets = 0;
    bool completesInUse = false;
    bool refuses = false;
    bool CanBeUsed(Player*) override { return !refuses; }
    void Use(Player* onPlayer) override {
        uses.push_back(onPlayer != nullptr);
        // Completes only with a holder, since a use without one is made just for its effects.
        if (completesInUse && onPlayer) onComplete.Raise();
    }
    void ResetCountdown() override { ++countdownResets; }
    // Sets the count directly, to stand for a buff that already has several stacks.
    void Stack(int count) { count_ = count; }
};

class OtherBuff : public NotedBuff {
public:
    static void Describe(Type<OtherBuff>& type) { type.Base<Component>(); }
};

class NotedItem : public Item {
public:
    // The leading colons are needed because Item has a nested Type of its own, which would hide
    // the global template inside this class.
    static void Describe(::Type<NotedItem>& type) { type.Base<Component>(); }
    int uses = 0;
    void Use(Player*) override { ++uses; }
};

class NotedRetainedItem : public RetainedItem {
public:
    static void Describe(::Type<NotedRetainedItem>& type) { type.Base<Component>(); }
    int uses = 0, resets = 0;
    bool completesInUse = false;
    void Use(Player*) override {
        ++uses;
        if (completesInUse) onComplete.Raise();
    }
    void Reset() override { ++resets; }
};

class RunState : public RunWorld {
protected:
    RunState() {
        DataFolder::Set(folder.path);
        // An instance left from before would still be tied to its old folder. Dropping it makes
        // the next access open the folder just set.
        Storage::DropInstance();
        MakePlayer();
    }
    // Drops the instance while the folder member still exists, as members are destroyed after this
    // body has run.
    ~RunState() override { Storage::DropInstance(); }

    /// A dead-to-be object on a cell two rows ahead, kept after its death.
    Killable& Victim(const char* name = "victim") {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition({1, 0.5f, 2});
        auto& killable = object.AddComponent<Killable>();
        // A negative time keeps the object after its death, so a test can raise its death event a
        // second time.
        killable.destroyAfterTime = -1;
        return killable;
    }
    Killable& PointsVictim(int amount) {
        Killable& victim = Victim();
        victim.gameObject().AddComponent<Points>().amount = amount;
        return victim;
    }
    template <class T>
    T& Make(const char* name) {
        return GameObject::Create(name).AddComponent<T>();
    }

    // Members are built before the constructor body runs, so the path is ready when the body hands
    // it on.
    SampleSaves::Folder folder{"run-state"};
};

TEST_F(RunState, PointsAddTheComboAndTheLevelBonusAndACritDoublesThem) {
    // Three levels of 10 rows: row 0 is in level 0, row 117 in level 11.
    GameObject& generatorObject = GameObject::Create("levels");
    generatorObject.SetActive(false);
    auto& levels = generatorObject.AddComponent<LevelGenerator>();
    // The levels repeat beyond the three in the list: with 10 rows each, row 117 falls in level
    // 11.
    for (int i = 0; i < 3; ++i) levels.levels.push_back(std::make_shared<LevelV2>("L", 10, 0));

    std::vector<std::pair<int, bool>> heard;
    player->onCollectPoints.Add(nullptr, [&](int amount, Vec3, Vec3, bool crit) { heard.push_back({amount, crit}); });

    PointsVictim(1).Kill(nullptr, true);
    EXPECT_EQ(player->points, 1) << "combo 1, no level bonus";
    // The combo starts at 1 and grows by one per kill, and a kill is worth the amount plus the
    // combo less 1. With amount 1 the first four kills give 1, 2, 3 and 4.
    for (int i = 0; i < 2; ++i) PointsVictim(1).Kill(nullptr, true);
    EXPECT_EQ(player->comboTracker->amount(), 4);
    PointsVictim(1).Kill(nullptr, true);
    EXPECT_EQ(player->points, 1 + 2 + 3 + 4);

    player->levelGenerator = &levels;
    player->comboTracker->Reset();
    player->OccupySpace({0, 2}, false);
    PointsVictim(3).Kill(nullptr, true);
    // The bonus is taken three rows behind the player and not below row 0. The combo was reset, so
    // it adds nothing and the amount of 3 stands alone.
    EXPECT_EQ(heard.back(), (std::pair<int, bool>{3, false})) << "on row 2 the bonus is that of row 0";

    player->OccupySpace({0, 20}, false);
    // Skipped rows count as travelled: 20 + 100 - 3 = 117. The amount 3 plus level 11 is 14, and
    // the crit makes it 28.
    player->skippedRows = 100;
    player->comboTracker->Reset();
    player->pointCritProc = [] { return true; };
    Killable& again = PointsVictim(3);
    again.Kill(nullptr, true);
    EXPECT_EQ(heard.back(), (std::pair<int, bool>{2 * (3 + 11), true})) << "row 117: level 11; the crit doubles all";

    // The same pick-up seen again gives only the combo and the bonus, and still ticks the combo.
    player->pointCritProc = nullptr;
    const int combo = player->comboTracker->amount();
    Killable::onAnyKilled.Raise(&again, nullptr);
    // The amount of 3 was given on the first sight. The combo now stands at 2, so this one is
    // worth 2 - 1 + 11 = 12.
    EXPECT_EQ(heard.back().first, combo - 1 + 11);
    EXPECT_EQ(player->comboTracker->amount(), combo + 1);
}

TEST_F(RunState, PointsFloatFromTheVictimAtTheKillersHeightAlongTheKillersDirection) {
    auto& blade = Make<HealthEffector>("blade");
    blade.transform().SetPosition({0, 3, 0});
    // A quarter turn about the vertical axis points the blade along x, which is the direction
    // expected below.
    blade.transform().SetEulerAngles({0, 90, 0});
    Vec3 at, towards;
    player->onCollectPoints.Add(nullptr, [&](int, Vec3 p, Vec3 d, bool) {
        at = p;
        towards = d;
    });
    PointsVictim(1).Kill(&blade, true);
    // Column and row come from the victim at (1, 2), the height of 3 from the blade.
    EXPECT_EQ(at, (Vec3{1, 3, 2}));
    EXPECT_NEAR(towards.x, 1, 1e-5);

    Killable& victim = PointsVictim(1);
    // Without a killer there is no blade to read, so the victim's own height and its stored
    // direction are used.
    victim.killedDirection = {0, 0, -1};
    victim.Kill(nullptr, false);
    EXPECT_EQ(at, (Vec3{1, 0.5f, 2}));
    EXPECT_EQ(towards, (Vec3{0, 0, -1}));
}

TEST_F(RunState, GoldAndChestsAreTakenOnceAndAVornChestGoesIntoTheSave) {
    int events = 0;
    player->onCollectCurrecy.Add(nullptr, [&](int, Vec3, bool) { ++events; });
    Killable& coin = Victim("coin");
    auto& gold = coin.gameObject().AddComponent<Currency>();
    gold.SetAmount(7);
    coin.Kill(nullptr, true);
    EXPECT_EQ(player->coins, 7);
    EXPECT_EQ(events, 1);
    Killable& empty = Victim("empty");
    empty.gameObject().AddComponent<Currency>().SetAmount(0);
    empty.Kill(nullptr, true);
    EXPECT_EQ(events, 1) << "nothing collected, nothing told";
    // Removal shows after a frame, so the names are looked up only then.
    Frames(1);
    EXPECT_EQ(GameObject::Find("coin"), nullptr);
    EXPECT_EQ(GameObject::Find("empty"), nullptr) << "a currency worth 0 is still removed";

    // Read beforehand and compared by difference, so the test does not depend on what the sample
    // save holds.
    const int vornBefore = Storage::instance().save().vornChests;
    for (ChestType type : {ChestType::Vorn, ChestType::Brown}) {
        Killable& box = Victim("chest");
        auto& chest = box.gameObject().AddComponent<Chest>();
        chest.killable = &box;
        chest.SetType(type);
        box.Kill(nullptr, true);
        // If the second sight counted too, the total would be 4 and not 2, and the save would gain
        // two Vorn chests and not one.
        Killable::onAnyKilled.Raise(&box, nullptr);  // seen twice: yields nothing more
    }
    EXPECT_EQ(player->chestsCollected, 2);
    EXPECT_EQ(Storage::instance().save().vornChests, vornBefore + 1);
}

TEST_F(RunState, ABrokenPickupHandsItsBuffToThePlayer) {
    GameObject& buffTemplate = GameObject::Create("buff template");
    buffTemplate.SetActive(false);
    auto& templateBuff = buffTemplate.AddComponent<NotedBuff>();
    GameObject& object = GameObject::Create("pickup");
    object.SetActive(false);
    auto& killable = object.AddComponent<Killable>();
    auto& pickup = object.AddComponent<Pickup>();
    // Filled while the object is inactive, because the pick-up has its buff ready as soon as it is
    // switched on.
    pickup.buffs.emplace_back(&templateBuff);
    object.SetActive(true);
    ASSERT_NE(pickup.buff(), nullptr);
    EXPECT_FALSE(pickup.buff()->enabled()) << "it waits switched off";
    // Noted before the kill, to show that the player receives this very object and not another one
    // made from it.
    Buff* carried = pickup.buff();
    killable.Kill(nullptr, true);
    ASSERT_EQ(player->buffs.size(), 1u);
    EXPECT_EQ(player->buffs[0].get(), carried);
    EXPECT_TRUE(carried->enabled());
}

TEST_F(RunState, BuffsStackByExactTypeAndOneThatEndsInItsUseGetsNoEntry) {
    std::vector<Buff*> added;
    player->onBuffAdded.Add(nullptr, [&](Buff* b) { added.push_back(b); });
    auto& first = Make<NotedBuff>("first");
    player->UseBuff(&first);
    auto& second = Make<NotedBuff>("second");
    second.Stack(2);
    player->UseBuff(&second);
    // 1 + 2 = 3, which is also the limit, so the third buff below finds no room and restarts the
    // countdown.
    EXPECT_EQ(first.count(), 3) << "room for the stack: counts add";
    EXPECT_EQ(second.uses, (std::vector<bool>{false})) << "used without a holder for its effects only";
    auto& third = Make<NotedBuff>("third");
    player->UseBuff(&third);
    EXPECT_EQ(first.countdownResets, 1) << "full: the countdown starts again";
    EXPECT_EQ(added, (std::vector<Buff*>{&first}));
    EXPECT_EQ(player->HasBuff<NotedBuff>(), &first);
    EXPECT_EQ(player->HasBuff<OtherBuff>(), nullptr);

    auto& other = Make<OtherBuff>("other");
    other.completesInUse = true;
    player->UseBuff(&other);
    // No entry under its own type, although a NotedBuff, its base class, is held at this moment.
    EXPECT_EQ(player->FindBuff<OtherBuff>(), -1) << "a subclass is its own type and it completed";
    EXPECT_EQ(added.size(), 1u) << "no entry in the bar for a buff already over";

    auto& refusing = Make<OtherBuff>("refusing");
    refusing.refuses = true;
    player->UseBuff(&refusing);
    // The refusal comes before any use, with or without a holder.
    EXPECT_TRUE(refusing.uses.empty());
    // Ends the held buff as its own completion would, and the player drops the entry inside this
    // call.
    first.onComplete.Raise();
    EXPECT_TRUE(player->buffs.empty());
    Frames(1);
    EXPECT_EQ(GameObject::Find("second"), nullptr);
    EXPECT_NE(GameObject::Find("refusing"), nullptr) << "a buff that refuses is left alone";
}

TEST_F(RunState, ItemsPayTheirChargesAndARefusedOneIsDestroyed) {
    ChargeBar& bar = MakeChargeBar({1, 1, 0.5f});
    player->SetChargeBar(&bar);
    auto& special = Make<NotedItem>("special");
    special.type = Item::Type::Special;
    special.chargeCost = 3;
    player->specialCostReduction = 1;
    // The bar holds 2.5. The cost of 3 less the reduction would be 2 and would fit, but the test
    // compares the full 3.
    EXPECT_FALSE(player->CanUseItem(special)) << "the reduction is not counted in the test";
    bar.SetChargeAmount(3);
    EXPECT_TRUE(player->CanUseItem(special));
    int announced = 0;
    player->onUseItem.Add(nullptr, [&](Item*) { ++announced; });
    player->UseItem(&special, false);
    // Payment does count the reduction, so 2 of 3 charges go and the cells empty from the right.
    EXPECT_EQ(Fills(bar), (std::vector<float>{1, 0, 0})) << "3 less the reduction of 1";
    EXPECT_EQ(special.uses, 1);
    EXPECT_EQ(announced, 1);

    auto& refused = Make<NotedItem>("refused");
    player->canBeControlled = false;
    player->UseItem(&refused, false);
    // The flag reads true after a refused use as well.
    EXPECT_TRUE(player->usingItem());
    EXPECT_EQ(refused.uses, 0);
    Frames(1);
    EXPECT_EQ(GameObject::Find("refused"), nullptr);
    player->canBeControlled = true;

    auto& working = Make<NotedRetainedItem>("working");
    player->UseItem(&working, false);
    auto& second = Make<NotedRetainedItem>("second");
    second.canReset = false;
    EXPECT_FALSE(player->CanUseItem(second)) << "one of its kind at work, and it cannot reset";
    second.canReset = true;
    EXPECT_TRUE(player->CanUseItem(second));
    // The item already at work is reset in place of using the new one, so second keeps zero uses
    // and working stays the one held.
    player->UseItem(&second, false);
    EXPECT_EQ(working.resets, 1);
    EXPECT_EQ(second.uses, 0);
    EXPECT_EQ(player->HasItem<NotedRetainedItem>(), &working);
    working.onComplete.Raise();
    EXPECT_TRUE(player->retainedItems.empty());
    auto& brief = Make<NotedRetainedItem>("brief");
    // Raises onComplete before Use returns, so the player must notice the end before it would keep
    // the item.
    brief.completesInUse = true;
    player->UseItem(&brief, false);
    EXPECT_EQ(brief.uses, 1);
    EXPECT_TRUE(player->retainedItems.empty()) << "done within its use: not kept at work";
}

TEST_F(RunState, KillsRaiseTheStreakAndAnEscapeBreaksIt) {
    GameObject& object = GameObject::Create("bandit");
    object.SetActive(false);
    object.AddComponent<HasHealth>();
    auto& bandit = object.AddComponent<Enemy>();
    object.SetActive(true);
    int changes = 0;
    player->onKillStreakChange.Add(nullptr, [&] { ++changes; });

    bandit.missBreaksCombo = true;
    // Takes the combo from 1 to 2, so the reset to 1 can be seen.
    player->comboTracker->Tick();
    Enemy::onEscaped.Raise(&bandit);
    EXPECT_EQ(player->comboTracker->amount(), 1) << "the combo is reset";
    EXPECT_EQ(changes, 0) << "a streak of 0 did not change";

    // The same bandit serves for all the kills, as the player counts events and not separate
    // enemies.
    for (int i = 0; i < 3; ++i) Enemy::onKilled.Raise(&bandit, nullptr);
    Enemy::onEscaped.Raise(&bandit);
    Enemy::onKilled.Raise(&bandit, nullptr);
    EXPECT_EQ(player->killCount, 4);
    EXPECT_EQ(player->currentKillStreak, 1);
    EXPECT_EQ(player->bestKillStreak, 3);
    // Three kills, the break back to 0 and one more kill make five changes. The escape at streak 0
    // made none.
    EXPECT_EQ(changes, 5);
    // An enemy whose miss does not break the combo leaves the streak alone too.
    bandit.missBreaksCombo = false;
    Enemy::onEscaped.Raise(&bandit);
    EXPECT_EQ(player->currentKillStreak, 1);
}

TEST_F(RunState, AfterItsDeathThePlayerNeitherHopsNorLandsAndItsGoingBreaksNothing) {
    ChargeBar& bar = MakeChargeBar({0, 0, 0});
    player->SetChargeBar(&bar);
    player->hasCoinBuff = true;
    int heard = 0;
    player->onMoveStart.Add(nullptr, [&](Index2) { ++heard; });
    player->onMoveEnd.Add(nullptr, [&] { ++heard; });
    player->Move({0, 1});
    // Forgets the start of the hop, so from here the count shows only what is heard after the
    // death.
    heard = 0;
    player->Kill(nullptr);
    EXPECT_FALSE(bar.enabled());
    EXPECT_FALSE(player->hasCoinBuff);
    // The player's object goes in this frame, so the fixture's player pointer must not be used
    // below.
    Frames(1);
    EXPECT_EQ(heard, 0) << "the running hop was stopped without landing";
    EXPECT_EQ(GameObject::Find("player"), nullptr) << "the hero's object goes at its death";
    EXPECT_EQ(Piece::player(), nullptr);
    PointsVictim(1).Kill(nullptr, true);  // no one collects, nothing breaks
    // Half a second, twice the length of the stopped hop, so a landing still pending would be
    // heard.
    Frames(30);
    EXPECT_EQ(heard, 0);
}

}  // namespace
