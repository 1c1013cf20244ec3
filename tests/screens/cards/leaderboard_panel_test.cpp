// The leaderboard panel over a games service in a folder: rows best first once the answers come, the loading text
// while they are awaited, a board switched before its predecessor answered, and the message when sign-in fails.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/clock_kit.h"
#include "platform/host/answers.h"
#include "platform/host/folder_games_service.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/text.h"
#include "screens/cards/leaderboard_panel.h"
#include "screens/localisation/i18n.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

void DeliverAll() {
    for (int i = 0; i < 20 && Answers::pending() > 0; ++i) Answers::Deliver();
}

class Leaderboards : public ClockWorld {
protected:
    Leaderboards() {
        // The shipped table of texts, under a name of its own so that it shadows no other test's resources.
        static const std::filesystem::path table = [] {
            std::filesystem::path dir = DataFolder::MakeTemporary();
            std::filesystem::create_directories(dir / "text");
            std::filesystem::copy_file(std::string(QM_SOURCE_ASSETS) + "/text/localisation.csv",
                                       dir / "text" / "leaderboard_test.csv");
            Resources::AddRoot(dir);
            return dir;
        }();
        Preferences::Load(table / "preferences.yaml");
        Preferences::SetInt("language", static_cast<int>(DeviceLanguage::English));
        GameObject& localisation = GameObject::Create("localisation");
        localisation.SetActive(false);
        localisation.AddComponent<i18n>().csvFile = "text/leaderboard_test.csv";
        localisation.SetActive(true);
        // Three players on one folder, as three devices would report: each keeps only its best score.
        const std::pair<const char*, std::vector<std::int64_t>> reports[] = {
            {"ada", {120, 900}}, {"bram", {1500}}, {"cleo", {40, 300}}};
        for (const auto& [player, values] : reports) {
            FolderGamesService service(folder, player);
            service.SignIn({});
            for (std::int64_t value : values)
                service.ReportScore(value, LeaderboardPanel::BoardId(Leaderboard::Score), {});
            service.ReportScore(values.size() * 7, LeaderboardPanel::BoardId(Leaderboard::KillStreak), {});
            DeliverAll();
        }
    }
    ~Leaderboards() override {
        GamesService::Install(FolderGamesService::FromSettings());
        Preferences::DeleteKey("language");
    }

    /// A panel with a row template of three texts and a status text, enabled once it is wired.
    LeaderboardPanel& MakePanel() {
        GameObject& holder = GameObject::Create("leaderboard");
        holder.SetActive(false);
        LeaderboardPanel& panel = holder.AddComponent<LeaderboardPanel>();
        GameObject& row = GameObject::Create("row", &holder.transform());
        row.SetActive(false);
        for (const char* part : {"rank", "player", "value"})
            GameObject::Create(part, &row.transform()).AddComponent<Text>();
        panel.rowTemplate = &row;
        panel.rows = &GameObject::Create("rows", &holder.transform());
        panel.status = &GameObject::Create("status", &holder.transform()).AddComponent<Text>();
        holder.SetActive(true);
        return panel;
    }

    std::filesystem::path folder = DataFolder::MakeTemporary() / "games-service";
};

TEST_F(Leaderboards, RowsComeBestFirstOnceAnsweredAndATabShowsItsOwnBoard) {
    GamesService::Install(std::make_unique<FolderGamesService>(folder, "ada"));
    LeaderboardPanel& panel = MakePanel();
    EXPECT_EQ(panel.status->text, "Loading...") << "nothing is answered inside the call";
    EXPECT_TRUE(panel.shownRows().empty());
    DeliverAll();
    EXPECT_EQ(panel.shownRows(), (Rows{{"1", "bram", "1500"}, {"2", "ada", "900"}, {"3", "cleo", "300"}}));
    EXPECT_EQ(panel.statusKey(), "");
    EXPECT_FALSE(panel.status->gameObject().activeSelf());

    // A tab pressed while the score board is still loading: only the kill-streak answer fills the rows.
    panel.Reload();
    panel.ShowBoard(Leaderboard::KillStreak);
    EXPECT_TRUE(panel.shownRows().empty());
    DeliverAll();
    EXPECT_EQ(panel.shownRows(), (Rows{{"1", "ada", "14"}, {"2", "cleo", "14"}, {"3", "bram", "7"}}));

    panel.count = 2;
    panel.ShowBoard(Leaderboard::Score);
    DeliverAll();
    EXPECT_EQ(panel.shownRows(), (Rows{{"1", "bram", "1500"}, {"2", "ada", "900"}})) << "rows past the count go";

    panel.ShowBoard(Leaderboard::Distance);
    DeliverAll();
    EXPECT_EQ(panel.status->text, "No scores yet. Play a run to set the first!");
    EXPECT_TRUE(panel.shownRows().empty());
}

TEST_F(Leaderboards, ASignInThatFailsShowsTheNotSignedInMessage) {
    // The service's folder stands where a file is, so the player cannot be signed in.
    std::filesystem::path blocked = DataFolder::MakeTemporary() / "blocked";
    std::ofstream(blocked) << "a file";
    GamesService::Install(std::make_unique<FolderGamesService>(blocked, "ada"));
    LeaderboardPanel& panel = MakePanel();
    DeliverAll();
    EXPECT_EQ(panel.status->text, "Sign in to the games service to see the leaderboards.");
    EXPECT_TRUE(panel.status->gameObject().activeSelf());
    EXPECT_TRUE(panel.shownRows().empty());
}

}  // namespace
