// The card kinds: what each shows, when it closes by itself, and what its press and close do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "progression/challenges/challenge_kinds.h"
#include "progression/challenges/challenges.h"
#include "progression/save/storage.h"
#include "screens/cards/boost_notification.h"
#include "screens/cards/chest_cards.h"
#include "screens/cards/daily_challenge_cards.h"
#include "screens/cards/notification_panel.h"
#include "screens/localisation/localisation_kit.h"
#include "screens/localisation/localizers.h"
#include "screens/widgets/toggle_button.h"
#include "services/analytics/analytics.h"

namespace {

// Runs the cards on two separate times: `now`, which the wall clock reads and tests move by hand,
// and the panel's clock, which Frames steps. Moving one leaves the other alone, so a countdown
// changes only when a test changes `now`.
class CardKinds : public LocalisedWorld {
protected:
    CardKinds() {
        // Reads the member at each call, so assigning `now` is enough to move the time. The
        // function holds this fixture's address, which is why the destructor resets the clock.
        WallClock::Set([this] { return now; });
        DataFolder::Set(DataFolder::MakeTemporary());
        // Dropped after the temporary folder is set, so the instance made on the next line starts
        // from that folder and not from an earlier test's save. `save` points into this instance
        // and is good until it is dropped again.
        Storage::DropInstance();
        save = &Storage::instance().save();
        GameObject& cards = GameObject::Create("cards");
        // The panel is switched on only once it has its clock.
        cards.SetActive(false);
        cards.AddComponent<CanvasGroup>();
        panel = &cards.AddComponent<NotificationPanel>();
        panel->clock = &clock;
        cards.SetActive(true);
        Analytics::SetReceiver([this](const AnalyticsEvent& event) { events.push_back(event); });
        Frames(1);
    }
    ~CardKinds() override {
        Analytics::UseDataFolder();
        Storage::DropInstance();
        WallClock::Reset();
    }

    /// A card of the kind with a body and a title, shown on the panel.
    template <class T>
    T& Show() {
        // Builds the card and leaves the queueing to the test, which can set the kind's own fields
        // first.
        GameObject& object = GameObject::Create("card");
        T& card = object.AddComponent<T>();
        card.text = &GameObject::Create("body", &object.transform()).AddComponent<Text>();
        card.titleTextObject = &GameObject::Create("title", &object.transform()).AddComponent<Text>();
        return card;
    }
    void Frames(float units) {
        // A frame steps the panel's clock by a quarter unit, so 0.25 runs one frame, 0.5 two and 1
        // four. The world itself gets a sixtieth of a second a frame.
        for (float t = 0; t < units; t += 0.25f) {
            clock.Step(0.25f);
            world.Frame(1 / 60.0f);
        }
    }
    bool Up(const Notification& card) const { return card.gameObject().activeInHierarchy(); }
    /// A card that closing may destroy is watched through a reference: gone counts as down.
    bool Up(const Ref<Notification>& card) const { return card && Up(*card); }
    std::vector<std::string> NotificationResults() const {
        std::vector<std::string> results;
        // Events without a result are passed over; the rest keep the order they were sent in.
        for (const AnalyticsEvent& event : events)
            if (const auto* result = event.Find("result")) results.push_back(std::get<std::string>(*result));
        return results;
    }

    DateTime now{2026, 12, 29, 12, 0, 0};
    Save* save = nullptr;
    NotificationPanel* panel = nullptr;
    std::vector<AnalyticsEvent> events;
};

TEST_F(CardKinds, TheCountdownReadsHoursMinutesAndSecondsToTheStartAndClosesWhenTheChallengeStarts) {
    auto daily = Challenges::SECOND_DAILY_CHALLENGE();
    daily->startTime = now + TimeSpan(0, 1, 2, 3);
    save->_dailyChallenge = daily;
    auto& card = Show<DailyChallengeCountdownNotification>();
    const Ref<Notification> shown(card);
    panel->QueueNotification(&card);
    Frames(0.25f);
    EXPECT_EQ(card.text->text, "Next Daily Challenge In\n01:02:03");
    // Lands exactly on the start time, so the very moment of the start already closes the card.
    now = now + TimeSpan(0, 1, 2, 3);
    Frames(0.5f);
    EXPECT_FALSE(Up(shown)) << "it closed itself at the start";
}

TEST_F(CardKinds, TheCountdownsSwitchShowsTheStoredSettingAndAChangeCountsAsAPressThatSetsTheReminders) {
    auto daily = Challenges::SECOND_DAILY_CHALLENGE();
    daily->startTime = now + TimeSpan(0, 5, 0, 0);
    save->_dailyChallenge = daily;
    // The stored setting is off while the switch below is put on without notice. The two have to
    // differ, or showing the card would change nothing and give no press to count.
    DailyReminders::SetEnabled(false);
    auto& card = Show<DailyChallengeCountdownNotification>();
    // The press that showing the card sets off would otherwise close it before the switch could be
    // used.
    card.closeOnClick = false;
    GameObject& switchObject = GameObject::Create("switch", &card.transform());
    card.toggle = &switchObject.AddComponent<ToggleButton>();
    card.toggle->SetIsOnWithoutNotify(true);
    int presses = 0;
    card.onClick.Add(&card, std::function<void()>([&] { ++presses; }));
    panel->QueueNotification(&card);
    EXPECT_FALSE(card.toggle->isOn) << "set to the stored setting";
    EXPECT_TRUE(card.toggle->gameObject().activeSelf());
    EXPECT_EQ(presses, 1) << "the change while it is shown is a press";
    EXPECT_FALSE(DailyReminders::Enabled()) << "not applied before the card is shown";
    // From here on a change reaches the reminders both ways, while the press count stays at one.
    card.toggle->SetIsOn(true);
    EXPECT_TRUE(DailyReminders::Enabled());
    card.toggle->SetIsOn(false);
    EXPECT_EQ(presses, 1) << "a card is pressed once";
    EXPECT_FALSE(DailyReminders::Enabled());
    EXPECT_TRUE(Up(card));
    // Leaves no such preference behind for a later test.
    Preferences::DeleteKey("notifications");
}

TEST_F(CardKinds, TheDailyCardIsNewUntilClosedOnceThenShowsTheTimeLeftAndAddsItsProgress) {
    auto daily = std::make_shared<KillChallenge>(10, "bandit", "challenge_description_defeat_bandits", nullptr, false);
    daily->descriptionParams = {"10"};
    // Two hours in, a challenge of a day has 22:00:00 left. Each pass adds half a second, so the
    // second card is read a full second later and shows 21:59:59.
    daily->startTime = now - TimeSpan(0, 2, 0, 0);
    save->_dailyChallenge = daily;
    struct Step {
        const char* timer;
        bool viewedAfter;
    };
    // Both passes use the same challenge. Closing the first card marks it as viewed, and that is
    // what turns the second card's line from the greeting to the time left.
    for (const Step& step : {Step{"New Daily Challenge!", true}, Step{"Time 21:59:59", true}}) {
        auto& card = Show<DailyChallengeNotification>();
        GameObject& line = GameObject::Create("timer", &card.transform());
        line.AddComponent<Text>();
        card.titleText = &line.AddComponent<TextLocalizer>();
        panel->QueueNotification(&card);
        now = now + TimeSpan::FromSeconds(0.5);
        Frames(0.25f);
        EXPECT_EQ(line.GetComponent<Text>()->text, step.timer);
        // Progress is optional: when there is one it follows the description in brackets,
        // otherwise the description stands alone.
        const std::optional<std::string> progress = daily->GetProgressString();
        const std::string description = "Defeat 10 forest bandits";
        EXPECT_EQ(card.text->text, progress ? description + " (" + *progress + ")" : description);
        // Called just before the close, so that the significant change found afterwards comes from
        // the close and not from earlier setup.
        save->OnPersist();
        card.CloseClick();
        EXPECT_EQ(daily->viewed, step.viewedAfter);
        EXPECT_TRUE(save->hasSignificantChanges());
        Frames(1);
    }
    // A challenge that is no longer on closes its card.
    auto& card = Show<DailyChallengeNotification>();
    const Ref<Notification> shown(card);
    panel->QueueNotification(&card);
    Frames(0.25f);
    ASSERT_TRUE(Up(shown));
    // Moving the start an hour ahead takes the challenge off while its card is up.
    daily->startTime = now + TimeSpan(0, 1, 0, 0);
    Frames(0.25f);
    EXPECT_FALSE(Up(shown));
}

TEST_F(CardKinds, TheFreeChestCardTellsOnceLogsHowItEndedAndClosesItselfWhenItsChestIsTaken) {
    // A minute beyond the waiting time, so the free chest is ready whatever happens at the exact
    // limit.
    now = now + Save::FREE_CHEST_TIMESPAN + TimeSpan(0, 0, 1, 0);
    ASSERT_TRUE(save->freeChestReady());
    {
        auto& card = Show<FreeChestNotification>();
        panel->QueueNotification(&card);
        // Set as soon as the card is shown, before it is closed.
        EXPECT_TRUE(save->notifiedOfFreeChest);
        card.CloseClick();
    }
    Frames(1);
    // Waiting behind another card while the shop's chest is opened elsewhere: it goes without leading anywhere.
    auto& first = Show<Notification>();
    panel->QueueNotification(&first);
    auto& waiting = Show<FreeChestNotification>();
    const Ref<Notification> shown(waiting);
    panel->QueueNotification(&waiting);
    // Takes the chest while its card still waits in line, so the card has nothing left to offer
    // when its turn comes.
    save->OnShopChestOpen();
    first.Close();
    Frames(0.5f);
    EXPECT_FALSE(Up(shown));
    EXPECT_EQ(panel->count(), 0);
    // Three cards were closed but two results are logged, one for each free chest card; the plain
    // one between them adds none.
    EXPECT_EQ(NotificationResults(), (std::vector<std::string>{"closed", "closed"}));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::get<std::string>(*events.back().Find("type")), "free_shop_chest");
}

TEST_F(CardKinds, TheUnlockCardsRemoveAdsButtonFollowsTheStore) {
    bool available = false;
    // The function is static and refers to a local of this test, so it has to be emptied before
    // the test returns. Empty also counts as no store, which the last check uses.
    UnlockChestNotification::storeAvailable = [&] { return available; };
    auto& card = Show<UnlockChestNotification>();
    GameObject& button = GameObject::Create("remove ads", &card.transform());
    card.removeAdsButton = &button;
    int asked = 0;
    card.onRemoveAdsClick.Add(&card, std::function<void()>([&] { ++asked; }));
    panel->QueueNotification(&card);
    // Goes off, on and off again with the card already up, which shows that the button is updated
    // while the card is shown and not just when it appears.
    for (bool store : {false, true, false}) {
        available = store;
        Frames(0.25f);
        EXPECT_EQ(button.activeSelf(), store);
    }
    card.OnRemoveAdsClick();
    EXPECT_EQ(asked, 1);
    UnlockChestNotification::storeAvailable = {};
    Frames(0.25f);
    EXPECT_FALSE(button.activeSelf()) << "no purchase manager, no store";
}

TEST_F(CardKinds, TheBoostCardShowsTheLongestXpBoostAndClosesItselfWhenItsTicketGoes) {
    auto& bare = Show<BoostNotification>();
    GameObject& bareTicket = GameObject::Create("ticket", &bare.transform());
    bare.boost = &bareTicket;
    bare.multiplierText = &GameObject::Create("x", &bareTicket.transform()).AddComponent<Text>();
    bare.multiplierText->SetText("XP");
    panel->QueueNotification(&bare);
    // Queued with no boost in the save and no duration text on the card, it must leave the
    // multiplier's text as it was.
    EXPECT_EQ(bare.multiplierText->text, "XP") << "no boost: the template alone";
    bare.CloseClick();
    Frames(1);

    // Of the two XP boosts the one of three hours wins, so the card reads +50%, not the 75% of
    // their sum. The coin boost lasts longer than both, at nine hours, and must be ignored.
    save->AddBoost(Boost(Boost::Type::XP, TimeSpan(0, 1, 0, 0), 0.25f));
    save->AddBoost(Boost(Boost::Type::XP, TimeSpan(0, 3, 0, 0), 0.5f));
    save->AddBoost(Boost(Boost::Type::Coin, TimeSpan(0, 9, 0, 0), 1.0f));
    auto& card = Show<BoostNotification>();
    GameObject& ticket = GameObject::Create("ticket", &card.transform());
    card.boost = &ticket;
    card.multiplierText = &GameObject::Create("x", &ticket.transform()).AddComponent<Text>();
    card.durationText = &GameObject::Create("hours", &ticket.transform()).AddComponent<Text>();
    panel->QueueNotification(&card);
    EXPECT_EQ(card.multiplierText->text, "+50% XP");
    EXPECT_EQ(card.durationText->text, "3.0 hours left");
    const Ref<Notification> shown(card);
    Frames(0.25f);
    EXPECT_TRUE(Up(shown));
    // The card watches its ticket: once that object is destroyed the card closes without a press.
    Destroy(ticket);
    Frames(0.5f);
    EXPECT_FALSE(Up(shown));
}

TEST_F(CardKinds, TheChallengeButtonQueuesTheChallengeWhileItIsOnElseTheCountdown) {
    GameObject& challenge = GameObject::Create("challenge");
    // The prefabs are inactive and stand outside the panel, so what the search under the panel
    // finds is the copy that the button queued, with "(Clone)" in its name.
    challenge.SetActive(false);
    challenge.AddComponent<Notification>();
    GameObject& countdown = GameObject::Create("countdown");
    countdown.SetActive(false);
    countdown.AddComponent<Notification>();
    ChallengeButton& button = GameObject::Create("button").AddComponent<ChallengeButton>();
    button.challengePrefab = &challenge;
    button.challengeCountdownPrefab = &countdown;
    auto daily = Challenges::SECOND_DAILY_CHALLENGE();
    save->_dailyChallenge = daily;
    for (bool started : {false, true}) {
        daily->startTime = started ? now - TimeSpan(0, 1, 0, 0) : now + TimeSpan(0, 1, 0, 0);
        button.OnClick();
        std::vector<Notification*> up;
        panel->gameObject().GetComponentsInChildren<Notification>(up);
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up.front()->gameObject().name, started ? "challenge(Clone)" : "countdown(Clone)");
        // Empties the panel for the second pass; a card left up would make the count two.
        up.front()->Close();
        Frames(1);
    }
}

}  // namespace
