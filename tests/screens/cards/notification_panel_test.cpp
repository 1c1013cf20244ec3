// The card panel: cards shown at once or in their turn, presses, closing, and the fades around them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/data_folder.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "progression/challenges/challenges.h"
#include "progression/save/storage.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"
#include "screens/localisation/localisation_kit.h"
#include "screens/localisation/localizers.h"
#include "screens/log_catcher.h"

namespace {

// A world with one card panel whose clock the tests step by hand. Card() makes cards that log to
// events, the tests queue, press or close them, and Frames() lets the fades run; events and the
// group's alpha and interactable then tell what the panel did.
class Cards : public LocalisedWorld {
protected:
    Cards() {
        // The holder sleeps while its group, panel and clock are put in place, so the panel wakes
        // with its clock already set.
        GameObject& holder = GameObject::Create("cards");
        holder.SetActive(false);
        group = &holder.AddComponent<CanvasGroup>();
        panel = &holder.AddComponent<NotificationPanel>();
        panel->clock = &clock;
        holder.SetActive(true);
        // A card template: a card with a body text, kept asleep.
        GameObject& original = GameObject::Create("error");
        original.SetActive(false);
        GameObject& body = GameObject::Create("body", &original.transform());
        Notification& card = original.AddComponent<Notification>();
        card.text = &body.AddComponent<Text>();
        card.titleKey = "error";
        GameObject& title = GameObject::Create("title", &original.transform());
        card.titleTextObject = &title.AddComponent<Text>();
        // Errors and successes share one template here, so a card from ShowSuccess carries the
        // "error" title key as well.
        panel->errorNotification = &original;
        panel->successNotification = &original;
        world.Frame(1 / 60.0f);
    }

    /// A card that records when it is shown, pressed and closed.
    Notification& Card(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        Notification& card = object.AddComponent<Notification>();
        // The handlers copy the name, since they run after the argument, a temporary string in
        // these tests, has gone.
        card.onShown.Add(&object, std::function<void()>([this, name] { events.push_back(name + " shown"); }));
        card.onClose.Add(nullptr, std::function<void()>([this, name] { events.push_back(name + " closed"); }));
        return card;
    }
    void Frames(float seconds) {
        // The clock moves a quarter second a pass while the world is told of only 1/60, so what
        // runs on the clock gets through a second in four frames. Lengths round up to whole steps:
        // 1.25 gives five, 0.3 would give two.
        for (float t = 0; t < seconds; t += 0.25f) {
            clock.Step(0.25f);
            world.Frame(1 / 60.0f);
        }
    }
    bool shown() const { return panel->gameObject().activeSelf(); }

    CanvasGroup* group = nullptr;
    NotificationPanel* panel = nullptr;
    std::vector<std::string> events;
};

TEST_F(Cards, QueuedCardsAreShownInTheirOrderEachAfterThePreviousClosesThenThePanelFadesOut) {
    EXPECT_FALSE(shown());  // hidden while it has no cards
    panel->QueueNotification(&Card("first"));
    EXPECT_TRUE(shown());
    // No frame has run since the card was queued, so the fade-in is still at its start.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    std::vector<Notification*> waiting{&Card("second"), &Card("third"), &Card("fourth")};
    for (Notification* card : waiting) panel->QueueNotification(card);
    EXPECT_EQ(panel->count(), 1);
    EXPECT_EQ(panel->queued(), 3);
    // Four passes, for the first card and the three behind it. A press closes the card that is up,
    // and by the following pass the next must be the one card under the panel.
    for (int i = 0; i < 4; ++i) {
        std::vector<Notification*> up;
        panel->gameObject().GetComponentsInChildren<Notification>(up);
        ASSERT_EQ(up.size(), 1u);
        up[0]->Click();
        world.Frame(1 / 60.0f);
    }
    // A close is logged before the next card's showing, so no two of these cards are up together.
    EXPECT_EQ(events, (std::vector<std::string>{"first shown", "first closed", "second shown", "second closed",
                                                "third shown", "third closed", "fourth shown", "fourth closed"}));
    EXPECT_TRUE(shown());  // fading out
    // Presses are refused from the last close on, though the object stays active until the fade
    // ends.
    EXPECT_FALSE(group->interactable);
    Frames(1);
    EXPECT_FALSE(shown());
}

TEST_F(Cards, AnErrorWhileACardIsUpShowsAtOnceBeneathItAndEitherLeavesThePanelOpen) {
    Notification& up = Card("up");
    panel->QueueNotification(&up);
    // An error does not queue: the count goes to 2 while the first card stays up.
    Notification* error = panel->ShowError("notification_error_writing_save");
    ASSERT_TRUE(error);
    EXPECT_EQ(panel->count(), 2);
    // Being the first child is what places the error beneath the card already up.
    EXPECT_EQ(&panel->transform().GetChild(0), &error->transform());
    EXPECT_EQ(error->text->text, "Error saving game.  Make sure your device storage is not full.");
    EXPECT_EQ(error->titleTextObject->text, "ERROR");
    error->Close();
    world.Frame(1 / 60.0f);
    EXPECT_EQ(panel->count(), 1);
    // One card is still up, so the panel goes on taking presses; closing that one as well turns
    // them off.
    EXPECT_TRUE(group->interactable);
    up.Close();
    EXPECT_FALSE(group->interactable);
}

TEST_F(Cards, ACardReactsToOnePressAndOneThatStaysUpStillClosesByItsButton) {
    Notification& card = Card("stays");
    // With closeOnClick off, a press runs onClick but leaves the card up. The second press is
    // ignored, hence one click counted for two, and CloseClick still gets through after it.
    card.closeOnClick = false;
    int clicks = 0;
    card.onClick.Add(nullptr, std::function<void()>([&] { ++clicks; }));
    panel->QueueNotification(&card);
    card.Click();
    card.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panel->count(), 1);
    card.CloseClick();
    EXPECT_EQ(panel->count(), 0);
    EXPECT_EQ(events.back(), "stays closed");
}

TEST_F(Cards, ClosingThePanelDropsTheCardsUpWithoutTheirCloseAndKeepsTheQueue) {
    panel->QueueNotification(&Card("up"));
    panel->QueueNotification(&Card("waiting"));
    // Takes the card down without running its onClose, so events holds just "up shown" below, and
    // does not go on to the waiting card.
    panel->Close();
    panel->QueueNotification(&Card("during fade"));  // the fading card still counts
    // Five quarter-second steps, enough for the fade to end. Hiding the panel does not empty the
    // queue, so the card queued before the fade and the one queued during it are both still there.
    Frames(1.25f);
    EXPECT_FALSE(shown());
    EXPECT_EQ(panel->queued(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"up shown"}));
    // A card queued while no card is up is shown at once; the queue waits for it to close.
    panel->QueueNotification(&Card("later"));
    // Pressing "later" closes it, and the queue then moves on from its front: "waiting" comes
    // before "during fade".
    panel->gameObject().GetComponentInChildren<Notification>()->Click();
    EXPECT_EQ(events.back(), "waiting shown");
}

TEST_F(Cards, ACardQueuedWhileThePanelFadesOutAfterTheLastCloseIsShownAtOnce) {
    Notification& last = Card("last");
    panel->QueueNotification(&last);
    Frames(1);
    last.Click();
    // Two steps stop part-way through the fade-out, which the assertion confirms; with the panel
    // already hidden this would be a different case.
    Frames(0.5f);
    ASSERT_TRUE(shown());
    // The last card was closed by its own press, so none counts as up and the new one skips the
    // queue, unlike a card queued after the panel's own Close().
    panel->QueueNotification(&Card("next"));
    EXPECT_EQ(events.back(), "next shown");
    EXPECT_TRUE(group->interactable);
    EXPECT_FLOAT_EQ(group->alpha, 0);  // the fade-out ended at once, and a new fade-in starts
}

TEST_F(Cards, ALanguageChangeRendersTheCardAgainWithItsParameters) {
    Notification* card = panel->ShowSuccess("hello");
    world.Frame(1 / 60.0f);
    manager->SetLanguage(DeviceLanguage::French);
    EXPECT_EQ(card->text->text, "Bonjour");
    // The parameters are set while French is on and the text is read after the switch to English,
    // so the card must have kept them for the second rendering. 4, 5 and 6 come out padded to two
    // digits.
    card->SetTextKey("challenge_time_remaining_format", TextParams{4, 5, 6});
    manager->SetLanguage(DeviceLanguage::English);
    EXPECT_EQ(card->text->text, "Time 04:05:06");
}

TEST_F(Cards, TheDailyCompleteCardStartsTheNextChallengeAtOnceAndItsPressShowsTheChests) {
    // The folder is changed before the old storage is dropped, so the instance made next belongs
    // to the temporary folder.
    DataFolder::Set(DataFolder::MakeTemporary());
    Storage::DropInstance();
    Save& save = Storage::instance().save();
    auto done = Challenges::SECOND_DAILY_CHALLENGE();
    // Date() cuts the time back to midnight: the challenge began today, so its successor has to
    // wait for tomorrow.
    done->startTime = DateTime::Now().Date();
    save._dailyChallenge = done;
    std::vector<std::string> chains;
    // Writes the arguments down as words: vorn or brown first, "then" if an end action came along,
    // "spinning" for autoSpin. It refers to a local, so the hook has to be emptied before the test
    // ends.
    NotificationPanel::startShowingChests = [&](bool vornFirst, std::function<void()> onComplete, bool autoSpin) {
        chains.push_back(std::string(vornFirst ? "vorn" : "brown") + (onComplete ? " then" : "") +
                         (autoSpin ? " spinning" : ""));
    };
    // The template: a card whose view holds the line above the challenge, a text with two placeholders.
    GameObject& original = GameObject::Create("daily complete");
    original.SetActive(false);
    Notification& face = original.AddComponent<Notification>();
    face.text = &GameObject::Create("body", &original.transform()).AddComponent<Text>();
    GameObject& view = GameObject::Create("view", &original.transform());
    GameObject& line = GameObject::Create("challenge complete text", &view.transform());
    line.AddComponent<Text>();
    line.AddComponent<TextLocalizer>().stringKey = "notification_challenge_complete";
    panel->dailyChallengeCompleteNotification = &original;

    Notification& up = Card("up");
    panel->QueueNotification(&up);
    save.OnPersist();
    Notification* card = panel->ShowDailyChallengeComplete();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(panel->queued(), 1) << "it waits for the card that is up";
    EXPECT_NE(save.dailyChallenge(), done) << "the next challenge starts while the card still waits";
    EXPECT_FALSE(save.dailyChallenge()->hasStarted()) << "one completed early is followed at the next midnight";
    EXPECT_TRUE(save.hasSignificantChanges());
    // The save has already moved on to the next challenge, yet the card describes the finished
    // one.
    EXPECT_EQ(card->text->text, "Defeat <color='#66bbff'>100</color> forest bandits");
    TextLocalizer* localizer =
        card->transform().Find("view/challenge complete text")->gameObject().GetComponent<TextLocalizer>();
    // Two empty strings fill the line's two placeholders, so neither is left in the text shown.
    EXPECT_EQ(localizer->parameters(), (std::optional<TextParams>{TextParams{"", ""}}));

    up.Close();
    EXPECT_EQ(panel->count(), 1);
    card->Click();
    EXPECT_EQ(chains, (std::vector<std::string>{"brown spinning"})) << "the daily rewards are brown chests";

    // One completed just before its day ran out and shown after it: the card names it, and only one challenge
    // follows it.
    WallClock::Set([] { return DateTime(2026, 12, 30, 0, 0, 5); });
    auto late = Challenges::SECOND_DAILY_CHALLENGE();
    // Started on the 29th and shown five seconds into the 30th, so its day is over. The
    // successor's start is already reached, and no reminder is scheduled for it.
    late->startTime = DateTime(2026, 12, 29);
    late->complete = true;
    save._dailyChallenge = late;
    int reminders = 0;
    Save::scheduleDailyChallengeReminder = [&](const Challenge&) { ++reminders; };
    Notification* after = panel->ShowDailyChallengeComplete();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->text->text, "Defeat <color='#66bbff'>100</color> forest bandits");
    EXPECT_EQ(save.dailyChallenge()->startTime, DateTime(2026, 12, 30)) << "the next one runs from today's midnight";
    EXPECT_EQ(reminders, 0);
    // This hook refers to the local counter, and the fixed wall clock would reach later tests, so
    // both are put back here.
    Save::scheduleDailyChallengeReminder = {};
    WallClock::Reset();

    NotificationPanel::startShowingChests = {};
    Storage::DropInstance();
}

}  // namespace
