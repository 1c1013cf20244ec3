/*
 * Drives Save directly through gold, roster, ordering, records, portals, the free chest, daily
 * challenges, the load fix-up and boosts. Tests that depend on time put a Clock in place before
 * the Save is made, then move it to each side of a limit. OnPersist is called where a check needs
 * the change mark cleared first, so that only the next step can set it. Events and the reminder
 * callback are static members of Save, so a test that sets one takes it away again before its
 * locals go.
 */
#include "progression/save/save.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/date_time.h"
#include "progression/challenges/challenge_kinds.h"
#include "progression/challenges/challenges.h"

namespace {

/// Holds the wall clock at a moment that the test moves on.
struct Clock {
    DateTime now;
    explicit Clock(DateTime start) : now(start) {
        // The callback reads `now` through `this` at each call, so assigning the field moves time
        // at once. A copied Clock would leave the callback on the original object.
        WallClock::Set([this] { return now; });
    }
    // Without this the wall clock would keep a callback into a destroyed object and later tests
    // would read it.
    ~Clock() { WallClock::Reset(); }
};

TEST(Save, GoldMovesWithItsTotalsAndStopsAtTheLimits) {
    Save save;
    std::vector<std::tuple<int, int, bool>> events;
    // The event carries the balance before, the balance after, and the flag given as Deposit's
    // third argument.
    auto handler =
        Save::onCurrencyTransaction.Add(nullptr, [&](int a, int b, bool crit) { events.emplace_back(a, b, crit); });
    int failures = 0;
    auto failHandler = Save::onCreditCheckFail.Add(nullptr, [&] { ++failures; });

    // A zero amount is ignored altogether: no event and no mark, even with both flags true.
    save.Deposit(0, true, true);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(save.hasSignificantChanges());
    save.Deposit(300, false, true);
    EXPECT_FALSE(save.hasSignificantChanges()) << "run gold marks nothing";
    // Deducting more than there is empties the balance, and the event reports the real move, 300
    // to 0, not the 500 asked for.
    save.Deduct(500);
    EXPECT_EQ(save.currency, 0);
    EXPECT_EQ(save.lifetimeCurrencySpent, 0) << "nothing counts as spent while no character is owned";
    EXPECT_TRUE(save.hasSignificantChanges());
    save.AddCharacter(Character::Ninja);
    save.Deposit(300, true, false);
    save.Deduct(500);
    EXPECT_EQ(save.lifetimeCurrencySpent, 300) << "only what was there";
    EXPECT_EQ(events, (std::vector<std::tuple<int, int, bool>>{
                          {0, 300, true}, {300, 0, false}, {0, 300, false}, {300, 0, false}}));

    // The collected total is already above zero here, so the first deposit takes it past the int
    // range and the second does the same to the balance.
    save.Deposit(INT_MAX, true, false);
    save.Deposit(INT_MAX, true, false);
    EXPECT_EQ(save.currency, INT_MAX);
    EXPECT_EQ(save.lifetimeCurrencyCollected, INT_MAX) << "totals stop at the limit instead of wrapping";
    EXPECT_TRUE(save.CanAfford(INT_MAX));
    // INT_MIN has no positive counterpart in int, so this amount must not be negated on the way.
    // The balance stays as it was.
    save.Deduct(INT_MIN);
    EXPECT_EQ(save.currency, INT_MAX);
    save.Deduct(INT_MAX);
    save.Deposit(5, true, false);
    EXPECT_TRUE(save.CanAfford(5));
    EXPECT_EQ(failures, 0);
    // CanAfford is more than a query: a refusal raises onCreditCheckFail, while the successful
    // checks above raised nothing. An amount equal to the balance is affordable.
    EXPECT_FALSE(save.CanAfford(6));
    EXPECT_EQ(failures, 1);
    // Both handlers hold references to locals of this test, so they must be gone before it
    // returns.
    Save::onCurrencyTransaction.Remove(handler);
    Save::onCreditCheckFail.Remove(failHandler);
}

TEST(Save, TheRosterRevealsOnceAndTheFirstCharacterHasTheCheaperCurve) {
    Save save;
    EXPECT_EQ(save.GetCurrentCharacter(), nullptr);
    save.AddCharacter(Character::Archer);
    save.AddCharacter(Character::Ninja);
    // The order of the AddCharacter calls decides the flag: Archer came first, so Ninja does not
    // get it.
    EXPECT_TRUE(save.GetCharacter(Character::Archer)->isFirstCharacter);
    EXPECT_FALSE(save.GetCharacter(Character::Ninja)->isFirstCharacter);
    save.OnPersist();
    save.AddCharacter(Character::Ninja);
    EXPECT_FALSE(save.hasSignificantChanges());
    save.RevealCharacter(Character::Panda);
    save.OnPersist();
    save.RevealCharacter(Character::Panda);
    EXPECT_EQ(save.revealedCharacters.size(), 1u);
    EXPECT_FALSE(save.hasSignificantChanges());
    // 300 points are enough for one level on Archer. Ninja has gained none, so the combined count
    // is 1.
    save.GetCharacter(Character::Archer)->AddXp(300);
    EXPECT_TRUE(save.hasSignificantChanges()) << "a character's flag counts";
    EXPECT_EQ(save.CombinedCharacterLevelsGained(), 1);
    EXPECT_TRUE(save.HasLeveledUpAnyCharacter());
}

TEST(Save, OrderingAndBestScores) {
    struct Case {
        bool adsA;
        int collectedA, spentA;
        bool adsB;
        int collectedB, spentB;
        int expected;
    };
    // The rows follow the order of the comparison. Removed ads win even against 9000 collected and
    // 9000 spent, then the larger collected total wins, and the spent total decides only when the
    // collected ones tie, as with 900 against 200.
    const Case cases[] = {
        {true, 0, 0, false, 9000, 9000, 1},      {false, 5000, 0, false, 4000, 900, 1},
        {false, 4000, 900, false, 4000, 200, 1}, {false, 4000, 200, false, 4000, 200, 0},
        {false, 100, 0, true, 0, 0, -1},
    };
    for (const Case& c : cases) {
        Save a, b;
        a.adsRemoved = c.adsA, a.lifetimeCurrencyCollected = c.collectedA, a.lifetimeCurrencySpent = c.spentA;
        b.adsRemoved = c.adsB, b.lifetimeCurrencyCollected = c.collectedB, b.lifetimeCurrencySpent = c.spentB;
        EXPECT_EQ(a.CompareTo(&b), c.expected);
        // Swapping the two sides must flip the sign exactly, otherwise two devices could each
        // believe that their own save is the better one.
        EXPECT_EQ(b.CompareTo(&a), -c.expected);
    }
    Save save;
    EXPECT_EQ(save.CompareTo(nullptr), 1);
    save.SubmitHighScore(Save::ScoreType::Score(), -5);
    EXPECT_TRUE(save.HasHighScores()) << "with no best any amount is the best";
    // The first -5 was stored with no current character. Choosing Monk now makes it visible
    // whether the equal score below takes its place.
    save.SetCurrentCharacter(Character::Monk);
    save.OnPersist();
    save.SubmitHighScores(-5, 10, 0, 0);
    EXPECT_EQ(save.GetHighScore(Save::ScoreType::Score()).character, Character::Monk) << "a tie replaces";
    EXPECT_TRUE(save.hasSignificantChanges());
    // Both amounts are one below the stored -5 and 10, so neither record may move.
    save.SubmitHighScores(-6, 9, 0, 0);
    EXPECT_EQ(save.GetHighScore(Save::ScoreType::Distance()).amount, 10);
    EXPECT_EQ(save.GetHighScore(Save::ScoreType::KillStreak()).amount, 0);
    EXPECT_EQ(save.ToString(), "[Save: lifetimeCurrencyCollected=0, lifetimeCurrencySpent=0, highScore=-5]");
}

TEST(Save, PortalAccessAndTheUpgradeOfOlderSaves) {
    Save save;
    // Four visits to index 3 are not enough; the fifth one below opens the portal.
    for (int run = 0; run < 4; ++run) save.IncrementLevelReached(3);
    EXPECT_FALSE(save.HasPortalAccess(3));
    save.IncrementLevelReached(3);
    EXPECT_TRUE(save.HasPortalAccess(3));
    // Asking for a lower index than the one already open takes nothing away.
    save.SetHighestPortalAccess(2);
    EXPECT_EQ(save.HighestPortalAccess(), 3);
    EXPECT_FALSE(save.HasPortalAccess(4));

    Save old;
    old.updatedTo1_1 = false;
    old.adsRemoved = true;
    old.levelReachedCounts = {{2, 7}, {5, 9}, {6, 1}};
    old.AddCharacter(Character::Ninja);
    old.GetCharacter(Character::Ninja)->xp = 35'000;
    old.OnPersist();
    old.UpdateTo1_1();
    // The second call must change nothing: the chests, counts and experience checked below are
    // those of a single upgrade.
    old.UpdateTo1_1();
    EXPECT_EQ(old.vornChests, 10);
    // Index 2 keeps its 7 visits while those of 5 and 6 fall to zero, which is why the highest
    // portal is then 2.
    EXPECT_EQ(old.levelReachedCounts, (std::map<std::int32_t, std::int32_t>{{2, 7}, {5, 0}, {6, 0}}));
    EXPECT_EQ(old.GetCharacter(Character::Ninja)->xp, 23'400);
    EXPECT_EQ(old.challenges().size(), 1u);
    EXPECT_EQ(old.HighestPortalAccess(), 2) << "the access to index 5 is gone";
}

TEST(Save, TheFreeChestIsReadySixMinutesAfterItWasTaken) {
    Clock clock(DateTime(2026, 12, 29, 12, 0, 0));
    Save save;
    save.OnShopChestOpen();
    save.notifiedOfFreeChest = true;
    // One second short of the six minutes. Asking too early leaves the notified flag alone.
    clock.now = DateTime(2026, 12, 29, 12, 5, 59);
    EXPECT_FALSE(save.freeChestReady());
    EXPECT_TRUE(save.notifiedOfFreeChest);
    clock.now = DateTime(2026, 12, 29, 12, 6, 0);
    EXPECT_EQ(save.freeChestCountdown(), TimeSpan());
    // This call also has a side effect: on the change from waiting to ready it clears
    // notifiedOfFreeChest. The limit is inclusive, since the countdown is exactly zero here.
    EXPECT_TRUE(save.freeChestReady());
    EXPECT_FALSE(save.notifiedOfFreeChest) << "told once more";
    save.notifiedOfFreeChest = true;
    EXPECT_TRUE(save.freeChestReady());
    EXPECT_TRUE(save.notifiedOfFreeChest) << "only when it has just become ready";
}

TEST(Save, TheDailyChallengeTurnsOverAtLocalMidnightOnAMovedClock) {
    Clock clock(DateTime(2026, 12, 28, 22, 0, 0));
    Save save;
    int reminders = 0;
    Save::scheduleDailyChallengeReminder = [&](const Challenge&) { ++reminders; };

    EXPECT_TRUE(save.isFirstDailyChallenge());
    EXPECT_FALSE(save.dailyChallenge()->hasStarted()) << "the first starts three minutes after the save was made";
    clock.now = clock.now.AddMinutes(3);
    EXPECT_TRUE(save.dailyChallenge()->hasStarted());

    // Completing the first installs the second at today's midnight: it runs at once.
    save.dailyChallenge()->OnComplete(save);
    save.NewDailyChallenge();
    EXPECT_STREQ(save.dailyChallenge()->className(), "KillChallenge");
    EXPECT_EQ(save.dailyChallenge()->startTime, DateTime(2026, 12, 28));
    EXPECT_TRUE(save.dailyChallenge()->hasStarted());
    // A reminder is asked for only when the new challenge still has to start; this one began at a
    // midnight already past.
    EXPECT_EQ(reminders, 0);

    // Completing it at 23:00 installs one from the pool that waits for the next midnight.
    clock.now = DateTime(2026, 12, 28, 23, 0, 0);
    save.dailyChallenge()->OnComplete(save);
    save.NewDailyChallenge();
    auto next = save.dailyChallenge();
    EXPECT_EQ(next->startTime, DateTime(2026, 12, 29));
    EXPECT_FALSE(next->Equals(Challenges::SECOND_DAILY_CHALLENGE().get())) << "not the bandits again";
    EXPECT_EQ(reminders, 1);
    clock.now = DateTime(2026, 12, 28, 23, 59, 59);
    EXPECT_EQ(save.dailyChallenge(), next);
    EXPECT_FALSE(next->hasStarted());
    clock.now = DateTime(2026, 12, 29, 0, 0, 0);
    EXPECT_TRUE(save.dailyChallenge()->hasStarted());
    clock.now = DateTime(2026, 12, 29, 23, 59, 59);
    EXPECT_EQ(save.dailyChallenge(), next) << "it runs all day";

    // Left unfinished, it has expired just after the following midnight; the next read replaces it with one that
    // starts at today's midnight.
    clock.now = DateTime(2026, 12, 30, 0, 0, 1);
    // The getter can replace the challenge, so hold the returned pointer instead of calling it
    // twice when one and the same challenge is meant.
    auto replaced = save.dailyChallenge();
    EXPECT_NE(replaced, next);
    EXPECT_EQ(replaced->startTime, DateTime(2026, 12, 30));
    EXPECT_TRUE(replaced->hasStarted());
    // The new pick also differs in content from the one it replaces, not just in address.
    EXPECT_FALSE(replaced->Equals(next.get()));
    Save::scheduleDailyChallengeReminder = {};
}

TEST(Save, TheLoadFixUpDropsChallengesWithoutAKeyAndRevealsTheirCharacter) {
    Save save;
    auto lost =
        std::make_shared<KillChallenge>(40, "whisp", "k", std::make_shared<CharacterReward>(Character::Panda), false);
    // Imitates a loaded challenge that came without its description key. OnDeserialized is then
    // called by hand, with no bytes read.
    lost->descriptionKey.reset();
    auto kept = std::make_shared<ScoreChallenge>(1000, std::make_shared<CharacterReward>(Character::Werewolf));
    save.AddChallenge(lost);
    save.AddChallenge(kept);
    int loads = 0;
    auto handler = Save::onLoad.Add(nullptr, [&](Save* loaded) { loads += loaded == &save; });
    save.OnDeserialized();
    Save::onLoad.Remove(handler);
    // Shared pointers compare by address, so the very object that was added must survive.
    EXPECT_EQ(save.challenges(), (std::vector<std::shared_ptr<Challenge>>{kept}));
    EXPECT_TRUE(save.IsCharacterRevealed(Character::Panda));
    EXPECT_EQ(loads, 1);
}

TEST(Save, ExpiredBoostsGoWhenActiveOnesAreAskedFor) {
    Clock clock(DateTime(2026, 12, 29, 12, 0, 0));
    Save save;
    save.AddBoost(Boost(Boost::Type::Coin, TimeSpan(0, 0, 1, 0), 1));
    save.AddBoost(Boost(Boost::Type::XP, TimeSpan(0, 1, 0, 0), 0.5f));
    // The spans are one minute, one hour and nothing, all starting at 12:00. Only the hour is left
    // two minutes later.
    save.AddBoost(Boost(Boost::Type::XP, TimeSpan(0, 0, 0, 0), 0.25f));
    EXPECT_EQ(save.GetActiveBoosts(Boost::Type::XP).size(), 2u) << "a zero-length boost is active at its instant";
    clock.now = clock.now.AddMinutes(2);
    // Asking for one kind clears expired boosts of every kind, so the stored list shrinks from
    // three to one.
    auto active = save.GetActiveBoosts(Boost::Type::XP);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(save.boosts().size(), 1u) << "the expired coin boost went too";
    EXPECT_FLOAT_EQ(Boost::GetMultiplierTotal(active), 0.5f);
    EXPECT_FALSE(Boost::GetLongest({}).has_value());
    Boost a(Boost::Type::XP, TimeSpan(0, 1, 0, 0), 0.5f), b(Boost::Type::Coin, TimeSpan(0, 1, 0, 0), 0.5f);
    EXPECT_TRUE(a.Equals(&b)) << "the kind is not compared";
    EXPECT_FALSE(a.Equals(nullptr));
    std::vector<Boost> both{b, a};
    EXPECT_EQ(Boost::GetLongest(both)->type, Boost::Type::Coin) << "the first of equal expiries";
    clock.now = clock.now.AddHours(2);
    // Past its end the remaining time goes negative; it is not held at zero.
    EXPECT_LT(a.timeRemaining(), TimeSpan());
    clock.now = DateTime(2026, 12, 29, 11, 0, 0);
    EXPECT_FALSE(a.hasStarted());
}

}  // namespace
