/*
 * Plays challenges through short fake runs: a world with a hero and two killable objects raises
 * the kill and move events that challenges listen to between BeforeRunStart and AfterRunEnd, and
 * the tests then read the counts, the completion flag and the rewards in a Save. Later tests check
 * which kinds the daily pool offers for a given save, and that a save replaced in the middle of a
 * run takes its challenges' handlers with it. The order of start, events and end matters, because
 * kills raised after the end are not counted.
 */
#include "progression/challenges/challenge_kinds.h"

#include <gtest/gtest.h>

#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "progression/challenges/challenges.h"
#include "progression/save/sample_saves.h"
#include "progression/save/save.h"
#include "progression/save/storage.h"
#include "run/enemies/enemy.h"
#include "run/health/killable.h"

namespace {

struct RunScene {
    // Members are initialised in this order: the world has to be there before the objects are
    // created, and the bandit before an Enemy is added to it.
    World world;
    Player& player = GameObject::Create("hero").AddComponent<Player>();
    Killable& gravestone = MakeKillable("gravestone", {"gravestone"});
    Killable& bandit = MakeKillable("bandit", {"bandit", "enemy"});
    Enemy& enemy = bandit.gameObject().AddComponent<Enemy>();

    static Killable& MakeKillable(const char* name, std::vector<std::string> categories) {
        Killable& k = GameObject::Create(name).AddComponent<Killable>();
        k.categories = std::move(categories);
        return k;
    }
    // Raises the events directly instead of hurting the object, so the same one can be killed 100
    // times over. The bandit has an Enemy and raises both events, Enemy::onKilled first; the
    // gravestone raises only the general one.
    void Kill(Killable& what, int times = 1) {
        for (int i = 0; i < times; ++i) {
            if (Enemy* e = what.gameObject().GetComponent<Enemy>()) Enemy::onKilled.Raise(e, nullptr);
            Killable::onAnyKilled.Raise(&what, nullptr);
        }
    }
    void Move(int times) {
        for (int i = 0; i < times; ++i) player.onMoveStart.Raise(Index2(1, 1));
    }
};

TEST(Challenges, KillsCountAcrossRunsAndCompleteOnceAtTheEndOfTheRunThatReachesThem) {
    RunScene run;
    Save save;
    // One run of 100 kills does not reach 250, but the third does: 100, 200, 300. The last
    // argument, false, lets the count carry over from run to run; the bandit challenge below
    // passes true.
    KillChallenge gravestones(250, "gravestone", "challenge_description_smash_gravestones",
                              std::make_shared<CharacterReward>(Character::Wizard), false);
    for (int r = 0; r < 3; ++r) {
        gravestones.BeforeRunStart(&run.player, save);
        run.Kill(run.gravestone, 100);
        // Bandits are of another category. If they counted too, the total would be 315 and not
        // 300.
        run.Kill(run.bandit, 5);
        gravestones.AfterRunEnd(&run.player, save);
        gravestones.AfterRunEnd(nullptr, save);  // the run scene's teardown
        run.Kill(run.gravestone);                // outside a run nothing counts
    }
    // Completion is settled at the end of a run, so the third run counts on past the target, from
    // 200 to 300, instead of stopping at 250.
    EXPECT_EQ(gravestones.kills, 300);
    EXPECT_TRUE(gravestones.complete);
    EXPECT_TRUE(save.IsCharacterRevealed(Character::Wizard));
    EXPECT_EQ(save.revealedCharacters.size(), 1u) << "rewarded once";

    // Two kills in each of two runs make 4, which would pass the target of 3 if they were added
    // up, but neither run reaches it alone.
    KillChallenge single(3, "bandit", "k", nullptr, true);
    single.BeforeRunStart(&run.player, save);
    run.Kill(run.bandit, 2);
    single.AfterRunEnd(&run.player, save);
    single.BeforeRunStart(&run.player, save);
    EXPECT_EQ(single.kills, 0) << "a single-run count starts again";
    run.Kill(run.bandit, 2);
    single.AfterRunEnd(nullptr, save);
    EXPECT_FALSE(single.complete);
}

TEST(Challenges, ANoKillStretchCountsTheBestRunOfMovesBetweenKills) {
    RunScene run;
    Save save;
    // The first run has two stretches of 24 moves with a kill between them, 48 in all, and must
    // stay one short of 25. In the second run the 20 moves before the kill are lost and the 25
    // after it meet the target.
    NoKillChallenge challenge(25, std::make_shared<ChallengeRewardChest>(ChestType::Brown, 1));
    challenge.BeforeRunStart(&run.player, save);
    run.Move(24);
    run.Kill(run.bandit);
    run.Move(24);
    challenge.AfterRunEnd(&run.player, save);
    EXPECT_FALSE(challenge.complete);
    EXPECT_EQ(challenge.highestMoves, 24);

    challenge.BeforeRunStart(&run.player, save);
    run.Move(20);
    run.Kill(run.bandit);
    run.Move(25);
    challenge.AfterRunEnd(&run.player, save);
    EXPECT_TRUE(challenge.complete);
    EXPECT_EQ(save.brownChests, 1);
}

TEST(Challenges, RunResultsMeetTheirTargetsAtTheTargetItself) {
    RunScene run;
    Save save;
    save.AddCharacter(Character::Ninja);
    // 23,400 is exactly where level 10 begins for a first character, so the level target of 10 is
    // met below and that of 11 is not.
    save.GetCharacter(Character::Ninja)->AddXp(23'400);
    run.player.points = 1000;
    run.player.coins = 24;
    run.player.skippedRows = 449;  // 450 rows travelled from row 0
    run.player.bestKillStreak = 50;
    struct Case {
        std::shared_ptr<Challenge> challenge;
        bool completes;
    };
    // All the cases share this reward of two chests, so the chests in the save count the
    // completions: four cases complete, which gives 8.
    auto chest = std::make_shared<ChallengeRewardChest>(ChestType::Vorn, 2);
    const Case cases[] = {
        {std::make_shared<ScoreChallenge>(1000, chest), true},
        {std::make_shared<ScoreChallenge>(1001, chest), false},
        {std::make_shared<CoinCollectionChallenge>(25, chest), false},
        {std::make_shared<DistanceChallenge>(450, chest), true},
        {std::make_shared<KillStreakChallenge>(50, chest), true},
        {std::make_shared<CharacterLvlChallenge>(10, chest), true},
        {std::make_shared<CharacterLvlChallenge>(11, chest), false},
        {std::make_shared<FirstDailyChallenge>(chest), false},
    };
    int completed = 0;
    for (const Case& c : cases) {
        c.challenge->BeforeRunStart(&run.player, save);
        c.challenge->AfterRunEnd(&run.player, save);
        // The second end, with no player, must not pay the reward again; the chest total after the
        // loop would show it.
        c.challenge->AfterRunEnd(nullptr, save);
        EXPECT_EQ(c.challenge->complete, c.completes) << c.challenge->className();
        completed += c.completes;
    }
    EXPECT_EQ(save.vornChests, 2 * completed);

    // The player's 1,000 points are far above the target of 10, so only the start time an hour
    // ahead keeps this one from completing.
    ScoreChallenge later(10, chest);
    later.startTime = DateTime::Now().AddHours(1);
    later.AfterRunEnd(&run.player, save);
    EXPECT_FALSE(later.complete) << "not before its start";
}

TEST(Challenges, TheDailyPoolGrowsWithTheLevelsReachedAndLeavesOutTheKindBeingReplaced) {
    Save save;
    // Kill challenges share one class, so they are told apart by their category, and the other
    // kinds by their class name.
    auto kinds = [](const std::vector<std::shared_ptr<Challenge>>& pool) {
        std::vector<std::string> names;
        for (const auto& c : pool) {
            auto* kill = dynamic_cast<KillChallenge*>(c.get());
            names.push_back(kill ? kill->categoryToKill : c->className());
        }
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(kinds(Challenges::GetDailyChallenges(nullptr, save)),
              (Names{"CoinCollectionChallenge", "NoKillChallenge", "bandit"}));
    // The argument is the challenge to be replaced. This object was never in the pool, so it is
    // left out by its kind and not by its address.
    NoKillChallenge noKill(25, nullptr);
    EXPECT_EQ(kinds(Challenges::GetDailyChallenges(&noKill, save)), (Names{"CoinCollectionChallenge", "bandit"}));
    // Reaching levels 1 and 3 adds the zombie and the lizardman. Replacing the bandit challenge
    // leaves both in, so kill challenges are compared by category and not by class alone.
    save.IncrementLevelReached(1);
    save.IncrementLevelReached(3);
    auto bandits = Challenges::SECOND_DAILY_CHALLENGE();
    EXPECT_EQ(kinds(Challenges::GetDailyChallenges(bandits.get(), save)),
              (Names{"CoinCollectionChallenge", "NoKillChallenge", "zombie", "lizardman"}));
    auto first = Challenges::GetDailyChallenges(nullptr, save);
    EXPECT_EQ(first[2]->descriptionParams, (std::vector<std::string>{"<color='#66bbff'>125</color>"}));
    EXPECT_EQ(first[0]->descriptionParams, (std::vector<std::string>{"<color='#ffea00'>25</color>"}));
    // The pointers themselves are compared: the next test relies on this to reach the same Panda
    // challenge after its save has gone.
    EXPECT_EQ(Challenges::PANDA_CHALLENGE(), Challenges::STARTING_CHALLENGES().back()) << "one shared object";
}

TEST(Challenges, ReplacingTheSaveUnderALiveRunIsSafe) {
    RunScene run;
    // The player's own handlers (its loot, its kill count, its hop sounds) stay; only the challenges' are counted.
    const size_t playersAnyKilled = Killable::onAnyKilled.size(), playersEnemyKilled = Enemy::onKilled.size(),
                 playersMoveStart = run.player.onMoveStart.size();
    SampleSaves::Folder folder("live");
    Storage storage(folder.path);
    // Keeps the old state alive across the swap, until the reset below lets it go.
    auto held = storage.shared();
    // The run scene starts its challenges on the state held then...
    std::vector<std::shared_ptr<Challenge>> started = storage.save().challenges();
    auto noKill = std::make_shared<NoKillChallenge>(5, nullptr);
    storage.save().AddChallenge(noKill);
    for (auto& c : storage.save().challenges()) c->BeforeRunStart(&run.player, storage.save());
    // The test gives up its own references here and on the next line. Otherwise it would keep
    // these challenges alive itself, and they would go on listening after their save had gone.
    started.clear();
    noKill.reset();
    // ...and a restored cloud state replaces it in the middle of the run.
    auto cloud = std::make_shared<Save>();
    cloud->Deposit(9000, true, false);
    storage.SetSave(cloud);
    held.reset();
    // These events come after the old save was let go. A handler left behind by one of its
    // challenges would now run on a destroyed object.
    run.Move(10);
    run.Kill(run.gravestone, 3);
    run.Kill(run.bandit);
    for (auto& c : storage.save().challenges()) c->AfterRunEnd(&run.player, storage.save());
    EXPECT_EQ(&storage.save(), cloud.get());
    EXPECT_EQ(Killable::onAnyKilled.size(), playersAnyKilled + 1)
        << "the replaced challenges stopped listening; only the shared Panda challenge, which outlives every save, "
           "still does";
    // Ending the shared challenge takes its handler off, which brings the count back to where it
    // was before the run.
    Challenges::PANDA_CHALLENGE()->AfterRunEnd(nullptr, storage.save());
    EXPECT_EQ(Killable::onAnyKilled.size(), playersAnyKilled);
    EXPECT_EQ(Enemy::onKilled.size(), playersEnemyKilled);
    EXPECT_EQ(run.player.onMoveStart.size(), playersMoveStart);
}

}  // namespace
