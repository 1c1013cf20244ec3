// The end-of-run results: the experience bar's levels and skill point, the record marks, the bonus gold, the cards
// that follow the bar and the boost countdown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/colors.h"
#include "platform/scene/game_object.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "progression/challenges/challenge_kinds.h"
#include "progression/save/storage.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"
#include "screens/localisation/localisation_kit.h"
#include "screens/results/boost_panel_simple.h"
#include "screens/results/stats_breakdown.h"
#include "screens/results/xp_bar.h"
#include "screens/widgets/value_change_watcher.h"

namespace {

/// A card template: a card with a body text, kept asleep.
GameObject& CardTemplate(const std::string& name) {
    GameObject& original = GameObject::Create(name);
    original.SetActive(false);
    Notification& card = original.AddComponent<Notification>();
    card.text = &GameObject::Create("body", &original.transform()).AddComponent<Text>();
    return original;
}

Text& MakeText(const std::string& name, Transform* parent) {
    return GameObject::Create(name, parent).AddComponent<Text>();
}

// Sets up a results screen and a card panel by hand, without a scene document. Tests book a run
// with Book, start the screen with Play, then either let time pass with Frames or jump to the end
// with Finish, and read the texts, the cards and the save.
class Results : public LocalisedWorld {
protected:
    // The folder is set before the old storage is dropped, so that the next call to instance()
    // starts from the temporary folder and not from what an earlier test left.
    Results() {
        DataFolder::Set(DataFolder::MakeTemporary());
        Storage::DropInstance();
        save = Storage::instance().shared();
        save->AddCharacter(Character::Ninja);
        // This points into the save, which the fixture keeps alive through its shared pointer.
        stats = save->GetCurrentCharacter();

        GameObject& cards = GameObject::Create("cards");
        // The object sleeps while its parts are added, so the panel wakes only once the canvas
        // group and the test's clock are in place.
        cards.SetActive(false);
        cards.AddComponent<CanvasGroup>();
        panel = &cards.AddComponent<NotificationPanel>();
        panel->clock = &clock;
        cards.SetActive(true);

        GameObject& root = GameObject::Create("results");
        screen = &root.AddComponent<StatsBreakdown>();
        // Several tests time themselves by this delay: 1.2 units of Frames land just inside the
        // bar's fill, and a Finish straight after Play falls inside the delay.
        screen->startDelay = 1;
        GameObject& barObject = GameObject::Create("xp", &root.transform());
        bar = &barObject.AddComponent<XpBar>();
        bar->lvlText = &MakeText("level", &barObject.transform());
        bar->xpText = &MakeText("xp", &barObject.transform());
        bar->xpCapText = &MakeText("cap", &barObject.transform());
        screen->xpBar = bar;
        screen->runScoreText = &MakeText("score", &root.transform());
        screen->runGoldText = &MakeText("gold", &root.transform());
        screen->runDistanceText = &MakeText("distance", &root.transform());
        screen->runKillStreakText = &MakeText("kill streak", &root.transform());
        Text& bonus = MakeText("bonus", &root.transform());
        screen->bonusGoldText = &bonus;
        // The loop goes over the addresses of the screen's references, so each one is bound to a
        // new object of its own. The marks start hidden, so one that is active later was switched
        // on by the screen.
        for (Ref<GameObject>* mark : {&screen->scoreTrophyIcon, &screen->goldTrophyIcon, &screen->distanceTrophyIcon,
                                      &screen->killStreakTrophyIcon}) {
            GameObject& object = GameObject::Create("mark", &root.transform());
            object.SetActive(false);
            *mark = &object;
        }
        screen->skillPointNotification = &CardTemplate("skill point");
        screen->bonusGoldNotification = &CardTemplate("bonus gold");
        screen->characterRevealNotification = &CardTemplate("reveal");
        screen->characterRevealCheckNotification = &CardTemplate("reveal check");
        screen->freeChestNotification = &CardTemplate("free chest");
        Frames(0.1f);
    }
    ~Results() override {
        // These hooks are static, and a test fills them with lambdas that capture its locals by
        // reference. Left set, they would carry dangling references into the next test.
        NotificationPanel::startShowingChests = {};
        StatsBreakdown::services = {};
        Storage::DropInstance();
    }

    // One unit is time on the card clock, in steps of 0.05, so about 20 steps. Each step also runs
    // one world frame of a sixtieth of a second, so a unit is only about a third of a second of
    // world time.
    void Frames(float units) {
        for (float t = 0; t < units; t += 0.05f) {
            clock.Step(0.05f);
            world.Frame(1 / 60.0f);
        }
    }
    /// Books a run as the run scene does at the death, and sets the screen up with it.
    void Book(std::int64_t points, std::int64_t boostXp = 0, StatsBreakdown::RunFigures run = {}) {
        // The old best and the margin over it must be read before the scores are submitted, since
        // submitting replaces the best. With a best of 100, a run of 150 gives a delta of 50; read
        // afterwards it would be 0.
        const bool hadBest = save->HasHighScores();
        const std::int64_t delta = points - save->GetHighScore(Save::ScoreType::Score()).amount;
        // This overwrites whatever points the caller put in the figures, so callers may leave them
        // 0.
        run.points = points;
        run.characterName = "Ninja";
        save->SubmitHighScores(points, run.distance, run.coins, run.bestKillStreak);
        // The starting experience is taken before the gain is added: the hero already owns the
        // full total when the screen opens, and the bar only replays the way there.
        const std::int64_t startXp = stats->xp;
        stats->AddXp(points + boostXp);
        screen->Initialize(save, *stats, startXp, run, boostXp, !hadBest, delta);
    }
    /// The cards up and waiting, by template name, in their order.
    std::vector<std::string> Cards() {
        std::vector<std::string> names;
        std::vector<Notification*> up;
        panel->gameObject().GetComponentsInChildren<Notification>(up);
        for (Notification* card : up) names.push_back(card->gameObject().name);
        return names;
    }
    // Gives the first card under the panel, or null when none is left, which is what ends the
    // loops that close the cards one by one.
    Notification* Up() {
        std::vector<Notification*> up;
        panel->gameObject().GetComponentsInChildren<Notification>(up);
        return up.empty() ? nullptr : up.front();
    }

    std::shared_ptr<Save> save;
    CharacterStats* stats = nullptr;
    NotificationPanel* panel = nullptr;
    StatsBreakdown* screen = nullptr;
    XpBar* bar = nullptr;
    // The watcher's listener adds to this through the fixture, so the count can be reset for each
    // case without subscribing again.
    int levelUps = 0;
    bool counting = false;
};

TEST_F(Results, TheBarCountsUpThroughEveryLevelWithOneLevelUpEachAndOnlyTheRunsOwnPointsGiveASkillPoint) {
    struct Case {
        std::int64_t startXp, points, boostXp;
        const char* endLevel;
        const char* endXp;
        const char* endCap;
        int levelUps;
        bool skillPoint;
    };
    // The first hero's curve: level 2 at 300, 3 at 800, 4 at 1600, 5 at 2900.
    const Case cases[] = {
        {250, 100, 0, "LVL 2", "50", " / 500", 1, true},
        {0, 1700, 0, "LVL 4", "100", " / 1300", 3, true},
        {250, 40, 100, "LVL 2", "90", " / 500", 1, false},  // the boost alone crosses the level
        {100, 50, 0, "LVL 1", "150", " / 300", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endLevel + std::string(" from ") + std::to_string(c.startXp));
        stats->xp = c.startXp;
        // With no scores left each case is a first play, whatever the cases before it booked.
        save->characterHighScores.clear();
        Book(c.points, c.boostXp);
        EXPECT_EQ(screen->skillPointGained, c.skillPoint);
        EXPECT_EQ(bar->lvlText->text, c.startXp < 300 ? "LVL 1" : "LVL 2");
        bool completed = false;
        screen->Play([&] { completed = true; });
        Frames(1.2f);  // past the start delay: the bar is filling
        ASSERT_TRUE(bar->playing());
        auto* watcher = bar->lvlText->gameObject().GetComponent<TextChangeWatcher>();
        ASSERT_NE(watcher, nullptr);
        // All cases share one bar and so one watcher. A second listener would count every change
        // twice.
        if (!counting) watcher->onChange.Add(nullptr, std::function<void()>([this] { ++levelUps; }));
        counting = true;
        // Counting starts early in the fill, before the first level is passed, so that only
        // changes made by the fill are counted.
        levelUps = 0;
        // Enough for the longest case: the delay of 1 and the longest fill of 10 end at 11, and
        // 13.2 units have passed by then.
        Frames(12);
        EXPECT_TRUE(completed);
        EXPECT_FALSE(screen->playing);
        EXPECT_EQ(bar->lvlText->text, c.endLevel);
        EXPECT_EQ(bar->xpText->text, c.endXp);
        EXPECT_EQ(bar->xpCapText->text, c.endCap);
        EXPECT_EQ(levelUps, c.levelUps) << "one level-up effect for each level passed";
        // The score shows the points alone. In the boosted case it reads 40, though the bar has
        // gained 140.
        EXPECT_EQ(screen->runScoreText->text, std::to_string(c.points));
        while (Notification* card = Up()) card->Close();
        Frames(1);
    }
}

TEST_F(Results, TheBarDurationGrowsWithTheGainAndAnEmptyRunCompletesAtOnce) {
    struct Case {
        std::int64_t gain;
        float duration;
    };
    // The duration is 4 units plus 6 for each 500 gained, held at 10: a gain of 10 takes 4.12, 250
    // takes 7, and 10000 would take 124 without the limit. The bar is played directly here, so the
    // screen's start delay does not count.
    for (const Case& c : {Case{10, 4.0f + 6.0f * 10 / 500}, Case{250, 7}, Case{10000, 10}}) {
        stats->xp = 0;
        bar->Initialize(0, c.gain, 0, *stats, nullptr);
        bar->Play();
        // The end is bracketed: still playing 0.2 before the expected time, done 0.2 after it.
        Frames(c.duration - 0.2f);
        EXPECT_TRUE(bar->playing()) << c.gain;
        Frames(0.4f);
        EXPECT_FALSE(bar->playing()) << c.gain;
    }
    bool completed = false;
    bar->Initialize(40, 0, 0, *stats, nullptr);
    // No frame runs between this call and the check, so the callback has to come from within Play
    // itself.
    bar->Play([&] { completed = true; });
    EXPECT_TRUE(completed) << "no run experience: nothing to fill";
    EXPECT_EQ(bar->xpText->text, "40");
}

TEST_F(Results, AtTheCapTheLevelReadsMaxAndTheXpTextsGo) {
    // The run's 100 points go 50 past the maximum, so the bar must stop at the cap and not show a
    // level beyond it.
    stats->xp = stats->maxXp() - 50;
    Book(100);
    screen->Play();
    Frames(12);
    EXPECT_EQ(bar->lvlText->text, "LVL 11 - MAX");
    EXPECT_FALSE(bar->xpText->gameObject().activeSelf());
    EXPECT_FALSE(bar->xpCapText->gameObject().activeSelf());
}

TEST_F(Results, RecordMarksShowOnlyAfterAFirstPlayForTheFiguresThatEqualOrBeatTheBest) {
    // The figures are points, gold, distance and kill streak, in that order. Book fills in the
    // points.
    StatsBreakdown::RunFigures first{0, 20, 30, 4};
    Book(100, 0, first);
    for (GameObject* mark : {screen->scoreTrophyIcon.get(), screen->goldTrophyIcon.get(),
                             screen->distanceTrophyIcon.get(), screen->killStreakTrophyIcon.get()})
        EXPECT_FALSE(mark->activeSelf()) << "a first play beats nothing";

    // The second run: a better score and distance, the same kill streak, less gold.
    StatsBreakdown::RunFigures second{0, 10, 45, 4};
    // Book submits before it sets up the screen, so the save's bests already include this run. A
    // new best therefore equals the figure by then, and the test for a mark has to accept
    // equality. Gold of 10 falls short of the 20 kept from the first run.
    Book(150, 0, second);
    EXPECT_TRUE(screen->scoreTrophyIcon->activeSelf());
    EXPECT_TRUE(screen->distanceTrophyIcon->activeSelf());
    EXPECT_TRUE(screen->killStreakTrophyIcon->activeSelf()) << "an equal best is marked";
    EXPECT_FALSE(screen->goldTrophyIcon->activeSelf());
    EXPECT_EQ(screen->runScoreText->color, screen->highScoreColor);
    EXPECT_NE(screen->runGoldText->color, screen->highScoreColor);
    EXPECT_EQ(screen->runScoreText->text, "0") << "the score counts up later";
    EXPECT_EQ(screen->runDistanceText->text, "45");
}

TEST_F(Results, AHeroAtItsTopLevelEarnsBonusGoldOnTheRunsPointsAndOneBelowItEarnsNone) {
    struct Case {
        std::int64_t points;
        bool atTop;
        int bonus;
    };
    // No single rate fits the amounts: 120 points earn 9, which is less per point than the 8 for
    // 100, and the same holds for 240 against 200. Keep both pairs when the formula changes, as
    // either pair alone could be met by a flat rate.
    const Case cases[] = {{100, true, 8}, {120, true, 9}, {200, true, 16}, {240, true, 18}, {100, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        stats->xp = c.atTop ? stats->maxXp() : 0;
        save->characterHighScores.clear();
        // The screen is set up directly and not through Book, with no first play and a margin of
        // 0, so any change in currency comes from the bonus for a hero at its top level.
        save->SubmitHighScores(c.points, 0, 0, 0);  // no high-score bonus in the way
        const int before = save->currency;
        screen->Initialize(save, *stats, stats->xp, StatsBreakdown::RunFigures{c.points}, 0, false, 0);
        screen->Play();
        // Just past the start delay of 1, so the text is checked while the bar fills, before
        // Finish ends it.
        Frames(1.1f);
        EXPECT_EQ(screen->bonusGoldText->gameObject().activeSelf(), c.atTop) << "shown while the bar fills";
        screen->Finish();
        Frames(0.1f);
        EXPECT_EQ(screen->bonusGold, c.bonus);
        EXPECT_EQ(save->currency - before, c.bonus);
        EXPECT_EQ(screen->bonusGoldText->gameObject().activeSelf(), c.atTop);
        while (Notification* card = Up()) card->Close();
        Frames(1);
    }
}

TEST_F(Results, ABeatenBestIsPaidThreeTimesTheMarginOnceWhenItsCardShowsAndAnEqualScoreGetsNoCard) {
    // The payment is three times the margin: 100 points over a best of 0 give 300 gold. The runs
    // are small enough that no skill-point card joins, so the bonus card is the only one expected.
    const int start = save->currency;
    Book(100);
    screen->Play();
    screen->Finish();
    ASSERT_EQ(Cards(), (std::vector<std::string>{"bonus gold(Clone)"})) << "a first run beats a best of 0";
    EXPECT_EQ(Up()->text->text, "Nice, you got a new high score!\n" + Colors::RichTextGold(300) + " bonus gold!");
    const int paid = save->currency;
    EXPECT_EQ(paid - start, 300);
    // Calls the shown hook by hand a second time, to prove that the payment is tied to the card's
    // first showing.
    Up()->OnShown();
    EXPECT_EQ(save->currency, paid) << "shown twice, paid once";
    Up()->Close();
    Frames(1);

    Book(100);
    screen->Play();
    screen->Finish();
    EXPECT_TRUE(Cards().empty()) << "an equal score beats nothing";
    EXPECT_EQ(screen->highScoreDelta, 0);
}

TEST_F(Results, OnlyTheLastRevealCardLeadsToTheCharacterSelectAndOnlyWithoutALevelUp) {
    // Completion is set by hand, so the reward is due at the next booking whatever score the run
    // makes.
    auto reveal = [](Character character) {
        auto challenge = std::make_shared<ScoreChallenge>(10, std::make_shared<CharacterReward>(character));
        challenge->complete = true;
        return challenge;
    };
    struct Case {
        std::int64_t points;
        std::vector<std::string> cards;
    };
    // At 50 points the hero stays on level 1, so the last of the two reveals gets the card that
    // leads on. At 350 it passes 300, the skill-point card ends the row, and both reveals get the
    // plain check card.
    const Case cases[] = {
        {50, {"reveal check(Clone)", "reveal(Clone)"}},
        {350, {"reveal check(Clone)", "reveal check(Clone)", "skill point(Clone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        stats->xp = 0;
        save->characterHighScores.clear();
        // A best of 1000 keeps both runs from beating it, so no bonus gold card mixes with the
        // expected ones.
        save->SubmitHighScores(1000, 0, 0, 0);
        save->AddChallenge(reveal(Character::Archer));
        save->AddChallenge(reveal(Character::Warlock));
        Book(c.points);
        for (const auto& left : save->challenges())
            EXPECT_FALSE(left->complete) << "the completed challenges leave the list";
        screen->Play();
        screen->Finish();
        std::vector<std::string> shown;
        while (Notification* card = Up()) {
            shown.push_back(card->gameObject().name);
            // Closes as a press on the card does, and the next waiting card must be up straight
            // after, with no frame between.
            card->CloseClick();
        }
        EXPECT_EQ(shown, c.cards);
        Frames(1);
    }
}

TEST_F(Results, ChestsFoundGoToTheSaveAndTheChainUnlessTheUnlockPromptTakesThem) {
    std::vector<std::string> calls;
    NotificationPanel::startShowingChests = [&](bool vornFirst, std::function<void()> then, bool autoSpin) {
        calls.push_back(std::string("chain") + (vornFirst ? " vorn" : "") + (autoSpin ? " spinning" : ""));
        if (then) then();
    };
    StatsBreakdown::services.promptToUnlockChests = [&](int chests, std::function<void()> then) {
        calls.push_back("prompt " + std::to_string(chests));
        then();
    };
    StatsBreakdown::services.shouldShowInterstitial = [&] {
        calls.push_back("advert test");
        return false;
    };
    StatsBreakdown::RunFigures run;
    run.chestsCollected = 2;
    Book(10, 0, run);
    screen->Play();
    screen->Finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"chain"})) << "no advert test after a chest, and no prompt before the "
                                                             "first brown chest was opened";
    EXPECT_EQ(save->brownChests, 2);

    calls.clear();
    save->hasOpenedABrownChest = true;
    Book(10, 0, run);
    screen->Play();
    screen->Finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"prompt 2"}));
    EXPECT_EQ(save->brownChests, 2) << "the prompt adds the chests it unlocks itself";
}

TEST_F(Results, FinishingDuringTheStartDelayRunsTheBarsEndAndTheCardsAtOnceAndOnlyOnce) {
    stats->xp = 250;
    Book(100);
    int completions = 0;
    screen->Play([&] { ++completions; });
    screen->Finish();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(screen->playing);
    EXPECT_EQ(bar->lvlText->text, "LVL 2");
    EXPECT_EQ(panel->count() + panel->queued(), 2) << "the bonus card shows; the skill-point card waits";
    screen->Finish();
    // Two units go past the start delay of 1, when a start left pending would fire and complete
    // the screen a second time.
    Frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(panel->count() + panel->queued(), 2);
}

TEST(BoostCountdown, ReadsWholeMinutesAndSecondsAndZeroOnceExpired) {
    struct Case {
        TimeSpan left;
        const char* shown;
    };
    // Hours fold into the minutes: 2 hours, 4 minutes and 57 seconds read 124:57. Fractions are
    // cut and not rounded, so 59.9 seconds show 0:59, and a negative time is held at zero.
    const Case cases[] = {{TimeSpan::FromSeconds(125), "2:05"},
                          {TimeSpan(0, 2, 4, 57), "124:57"},
                          {TimeSpan::FromSeconds(59.9), "0:59"},
                          {TimeSpan::FromSeconds(-30), "0:00"}};
    for (const Case& c : cases) EXPECT_EQ(BoostPanelSimple::Countdown(c.left), c.shown);
}

}  // namespace
