// The run's results reach the four leaderboards once, in their order, and only while the player is signed in.

#include "progression/save/social_ids.h"

#include <gtest/gtest.h>

#include "platform/host/answers.h"
#include "platform/host/folder_games_service.h"
#include "platform/storage/log_capture.h"
#include "platform/storage/settings.h"
#include "progression/save/sample_saves.h"

namespace {

// An answer may queue another one, so this goes on until none is pending. The bound of 20 rounds
// turns an endless chain into a failed check instead of a hang.
void Deliver() {
    for (int i = 0; i < 20 && Answers::pending() > 0; ++i) Answers::Deliver();
}

TEST(RunLeaderboards, ARunsResultsAreReportedInOrderOnlyWhileSignedIn) {
    SampleSaves::Folder folder("boards");
    auto owned = std::make_unique<FolderGamesService>(folder.path, "player");
    // The reference is taken before the pointer is moved into GamesService, and must not be used
    // after the Install(nullptr) at the end.
    FolderGamesService& service = *owned;
    GamesService::Install(std::move(owned));
    auto best = [&](const std::string& board) {
        // Stays -1 when the board has no entry, which none of the reported values equals.
        std::int64_t value = -1;
        service.LoadScores(board, 1, [&](ServiceStatus, std::vector<ScoreEntry> entries) {
            if (!entries.empty()) value = entries.front().value;
        });
        Deliver();
        return value;
    };
    std::vector<std::string> answered;
    auto record = [&](const std::string& board, bool success) {
        answered.push_back(board + (success ? " ok" : " failed"));
    };
    // The score is far above the 32-bit limit of 2,147,483,647, so any narrowing on the way would
    // show.
    const SocialIds::RunScores run{98'765'432'100, 321, 17, 450};

    SocialIds::ReportRunScores(run, record);
    Deliver();
    EXPECT_TRUE(answered.empty()) << "signed out: nothing is sent or kept for later";

    service.SignIn({});
    Deliver();
    SocialIds::ReportRunScores(run, record);
    Deliver();
    EXPECT_EQ(answered, (std::vector<std::string>{"score ok", "distance ok", "kill_streak ok", "gold_collected ok"}));
    EXPECT_EQ(best("score"), 98'765'432'100) << "points go as 64-bit values";
    EXPECT_EQ(best("distance"), 321);
    EXPECT_EQ(best("kill_streak"), 17);
    EXPECT_EQ(best("gold_collected"), 450);

    // A board that the service refuses is logged when the run gives no handler of its own.
    Settings::Set("social.distance", "no/such board");
    LogCapture log;
    SocialIds::ReportRunScores(run);
    Deliver();
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_TRUE(log.Has(LogKind::Error, {"no/such board"}));
    // Settings outlive the test, so the working name is put back.
    Settings::Set("social.distance", "distance");
    GamesService::Install(nullptr);
}

}  // namespace
