// Analytics events as the game sends them, the file they land in with its cap, and the local notifications.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "foundation/clock_kit.h"
#include "platform/storage/data_folder.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_file.h"
#include "services/os_notification_manager.h"

namespace {

// Checks three things apart: the events that each logging call sends, the lines and size cap of
// the analytics file, and the notification manager. For the events, the fixture puts its own
// receiver in place of the data folder, so whatever a Log call sends is appended to `sent` in
// order and no file is involved. The file tests go the other way and hand events straight to an
// AnalyticsFile. The notification tests call a manager component directly and look at what it
// returns and remembers.
class AnalyticsEvents : public ::testing::Test {
protected:
    AnalyticsEvents() {
        Analytics::SetReceiver([this](const AnalyticsEvent& event) { sent.push_back(event); });
    }
    // The receiver holds a pointer to this fixture, so it must be replaced before `sent` is
    // destroyed, or a later event would be pushed into a dead vector.
    ~AnalyticsEvents() override { Analytics::UseDataFolder(); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : sent) names.push_back(event.name);
        return names;
    }
    std::vector<AnalyticsEvent> sent;
};

// Five calls make seven events. The chest call that names a skin adds skin_unlocked right behind
// it, and the challenge call that names a character adds character_revealed; the calls that leave
// those arguments out add nothing.
TEST_F(AnalyticsEvents, SecondEventsFollowTheirFirstNamingTheSameThings) {
    Analytics::LogChestOpened("Vorn", "ChestRewardColor", "Epic", "Ninja", "Ninja Crimson");
    Analytics::LogChestOpened("Brown", "ChestRewardGold", "Common");
    Analytics::LogChallengeComplete("KillChallenge");
    Analytics::LogCharacterUnlocked("Archer");
    Analytics::LogChallengeComplete("DistanceChallenge", "Archer");
    EXPECT_EQ(Names(), (std::vector<std::string>{"chest_opened", "skin_unlocked", "chest_opened", "challenge_complete",
                                                 "character_unlocked", "challenge_complete", "character_revealed"}));
    const AnalyticsEvent& chest = sent[0];
    // An assertion that stops the test, because the lines below index the values up to 2.
    ASSERT_EQ(chest.values.size(), 3u);
    EXPECT_EQ(chest.values[0], (std::pair<std::string, AnalyticsEvent::Value>{"type", std::string("Vorn")}));
    EXPECT_EQ(chest.values[1].first, "rewardType");
    EXPECT_EQ(chest.values[2].first, "rewardTier");
    EXPECT_EQ(std::get<std::string>(*sent[1].Find("skin")), "Ninja Crimson");
    EXPECT_EQ(std::get<std::string>(*sent[6].Find("character")), "Archer");
}

TEST_F(AnalyticsEvents, ADeathNamesItsKillerAndKeepsTheValueForms) {
    struct Case {
        std::string object;
        bool lifebar;
        std::string killer;
    };
    // An object's name is used with its "(Clone)" ending cut off. With no name the lifebar flag
    // decides, and with neither the killer is "unknown".
    const Case cases[] = {{"bandit(Clone)", false, "bandit"}, {"", true, "lifebar_depleted"}, {"", false, "unknown"}};
    for (const Case& c : cases) EXPECT_EQ(Analytics::KillerName(c.object, c.lifebar), c.killer);
    Analytics::LogDeath("Ninja", 41.5f, "none", 1200, 88, 35, 1, "lifebar_depleted", 900);
    const AnalyticsEvent& death = sent.back();
    std::vector<std::string> keys;
    for (const auto& [key, value] : death.values) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"character", "run_time", "portal", "score", "distance", "gold", "chests",
                                              "killer", "coins_saved"}));
    // These check the type held, not the number: score goes out as 64 bits while distance stays at
    // 32, although 1200 and 88 would fit in either.
    EXPECT_TRUE(std::holds_alternative<float>(*death.Find("run_time")));
    EXPECT_TRUE(std::holds_alternative<int64_t>(*death.Find("score")));
    EXPECT_TRUE(std::holds_alternative<int32_t>(*death.Find("distance")));
    Analytics::LogIAP("remove_ads", "Success", "");
    // An empty reason is still sent as a value rather than left out of the event.
    EXPECT_EQ(std::get<std::string>(*sent.back().Find("reason")), "");
}

TEST(AnalyticsFile, LinesAreJsonInOrderAndTheFileRollsOverAtItsCap) {
    std::filesystem::path folder = DataFolder::MakeTemporary();
    AnalyticsFile file(folder, 400);
    AnalyticsEvent event{"watch_ad", {}};
    event.Add("source", std::string("Shop")).Add("result", std::string("Complete"));
    std::string line = AnalyticsFile::Line(event, "2024-05-01T10:00:00");
    EXPECT_EQ(line,
              R"({"time":"2024-05-01T10:00:00","event":"watch_ad","values":{"source":"Shop","result":"Complete"}})");
    // The line above is 96 characters, 97 with a line break, so four such lines take 388 bytes and
    // a fifth would pass the cap of 400. Twenty writes therefore roll the file over more than
    // once.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(file.Write(event));
    EXPECT_LE(std::filesystem::file_size(file.path()), 400u);
    EXPECT_LE(std::filesystem::file_size(file.oldPath()), 400u);
    // The lower bound shows that the old file was nearly full when it was set aside, not moved
    // early.
    EXPECT_GT(std::filesystem::file_size(file.oldPath()), 300u);
    std::ifstream in(file.path());
    std::string first;
    // Parsing throws on a broken object, so this also shows that the roll over leaves a whole line
    // at the top of the new file.
    std::getline(in, first);
    EXPECT_EQ(nlohmann::json::parse(first)["values"]["result"], "Complete");
}

TEST(AnalyticsFile, AFolderThatCannotBeWrittenDropsTheEvent) {
    // Folders cannot be made under /proc, even by root, so the write must fail and say so by its
    // result.
    AnalyticsFile file("/proc/no such folder");
    EXPECT_FALSE(file.Write(AnalyticsEvent{"death", {}}));
}

class Notifications : public ClockWorld {
protected:
    OSNotificationManager& manager = GameObject::Create("os").AddComponent<OSNotificationManager>();
};

TEST_F(Notifications, TheReminderIsDueTenSecondsAfterItIsBuiltAndNothingIsScheduled) {
    DateTime before = DateTime::Now();
    OSNotificationManager::OSNotification reminder = manager.ScheduleDailyChallengeNotification();
    EXPECT_EQ(reminder.title, "New Daily Challenge!");
    EXPECT_EQ(reminder.message, "Complete the challenge to unlock a chest!");
    EXPECT_EQ(reminder.notificationType, OSNotificationManager::OSNotificationType::DailyChallenge);
    // The clock was read before the call, so the difference is ten seconds plus whatever passed
    // between the two readings; hence a range instead of an exact value.
    double due = (reminder.triggerTime - before).TotalSeconds();
    EXPECT_GE(due, 10);
    EXPECT_LT(due, 11);
    EXPECT_FALSE(manager.HasScheduledNotificationOfType(OSNotificationManager::OSNotificationType::DailyChallenge));
}

TEST_F(Notifications, CancellingForgetsWhatWasReceivedAndIsHarmlessWhenNothingWas) {
    manager.CancelLocalNotifications();
    OSNotificationManager::OSNotification delivered;
    delivered.notificationType = OSNotificationManager::OSNotificationType::DailyChallenge;
    int raised = 0;
    OSNotificationManager::OnNotificationReceived.Add(
        &manager, std::function<void(const OSNotificationManager::OSNotification&)>(
                      [&](const OSNotificationManager::OSNotification&) { ++raised; }));
    // Delivering raises the event within the call and also remembers the notification by its type;
    // cancelling then clears that memory.
    manager.Deliver(delivered);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(manager.HasReceivedNotificationOfType(delivered.notificationType));
    manager.CancelLocalNotifications();
    EXPECT_FALSE(manager.GetReceivedNotificationOfType(delivered.notificationType));
}

}  // namespace
