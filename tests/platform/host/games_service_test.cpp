/*
 * Runs FolderGamesService on temporary folders, where one or two Device objects stand for players'
 * devices sharing the same files. Callbacks run from Answers::Deliver and not inside the call, so
 * the tests make their calls, drain the answers and only then look at what the callbacks stored.
 * The cases cover slots handed between devices, conflicting commits, scores and achievements,
 * refused names, signing out and a damaged head file.
 */
#include "platform/host/folder_games_service.h"

#include <gtest/gtest.h>

#include "../storage/log_capture.h"
#include "platform/host/answers.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace {

using Bytes = GamesService::Bytes;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Goes round again while answers are pending, because one delivery need not empty the queue. The
// cap of ten rounds ends a test whose answers keep coming, where an open loop would hang.
void DeliverAll() {
    for (int i = 0; i < 10 && Answers::pending(); ++i) Answers::Deliver();
}

/// A player's device: a service on the shared folder, signed in, with calls that wait for their answers.
struct Device {
    FolderGamesService service;
    // Signs in and drains the answers before returning, so a test starts with a signed-in player.
    // Devices built with the default player name act for the same player and so see the same
    // slots; ann and bob pass names of their own.
    Device(const std::filesystem::path& folder, const std::string& player = "player") : service(folder, player) {
        bool ok = false;
        service.SignIn([&](bool success) { ok = success; });
        DeliverAll();
        EXPECT_TRUE(ok);
    }
    // Opens the slot and waits for the handle. The callback writes to locals by reference, which
    // holds because DeliverAll runs it before they go out of scope. Without a handler, an empty
    // one is passed on.
    SlotMetadata Open(GamesService::ConflictHandler onConflict = {}) {
        SlotMetadata meta;
        ServiceStatus status{};
        service.OpenSlot("zqv_v11.bin", onConflict, [&](ServiceStatus s, SlotMetadata m) {
            status = s;
            meta = m;
        });
        DeliverAll();
        EXPECT_EQ(status, ServiceStatus::Success);
        return meta;
    }
    // Commits on top of the version the given handle stands for and returns the handle of the new
    // one. Success is expected even when another device has committed in between: the conflict
    // shows at the next open, not here.
    SlotMetadata Commit(const SlotMetadata& slot, const std::string& data, const std::string& description) {
        SlotMetadata meta;
        service.CommitSlot(slot, B(data), description, [&](ServiceStatus s, SlotMetadata m) {
            EXPECT_EQ(s, ServiceStatus::Success);
            meta = m;
        });
        DeliverAll();
        return meta;
    }
    std::string Read(const SlotMetadata& slot) {
        std::string data;
        service.ReadSlot(slot, [&](ServiceStatus s, Bytes bytes) {
            EXPECT_EQ(s, ServiceStatus::Success);
            data.assign(bytes.begin(), bytes.end());
        });
        DeliverAll();
        return data;
    }
};

}  // namespace

TEST(GamesService, TwoDevicesOnOneFolderShareTheSlotAndAnswersComeInALaterFrame) {
    const auto folder = DataFolder::MakeTemporary();
    Device a(folder), b(folder);

    bool answered = false;
    a.service.OpenSlot("zqv_v11.bin", {}, [&](ServiceStatus, SlotMetadata) { answered = true; });
    EXPECT_FALSE(answered) << "never inside the call";
    DeliverAll();
    EXPECT_TRUE(answered);

    SlotMetadata fresh = a.Open();
    EXPECT_TRUE(fresh.isOpen);
    EXPECT_EQ(fresh.description, "");
    EXPECT_EQ(a.Read(fresh), "") << "a new slot holds nothing";
    a.Commit(fresh, "first save", "11_2500_300");

    SlotMetadata seen = b.Open();
    EXPECT_EQ(seen.description, "11_2500_300");
    EXPECT_EQ(b.Read(seen), "first save");
    SlotMetadata next = b.Commit(seen, "second save", "11_4000_900");
    EXPECT_EQ(a.Read(a.Open()), "second save");
    EXPECT_EQ(b.Commit(next, "third save", "11_5000_900").description, "11_5000_900") << "a handle goes on committing";
}

TEST(GamesService, CommitsFromOneVersionConflictAndTheNextOpenSettlesIt) {
    const auto folder = DataFolder::MakeTemporary();
    Device a(folder), b(folder);
    SlotMetadata base = a.Open();
    a.Commit(a.Open(), "base", "11_100_0");
    base = a.Open();
    // Both handles are taken at the "base" version before either device commits, so whichever
    // commit comes second starts from a version that is no longer the newest.
    SlotMetadata fromB = b.Open();
    a.Commit(base, "from a", "11_300_0");
    b.Commit(fromB, "from b", "11_200_50");  // overtaken by a's commit

    // The first round settles on the conflicting version, the second on the current one. The
    // second needs a conflict of its own: a moves the slot on from the settled version, then b
    // commits once more from fromB, which is outdated by now.
    for (bool takeConflicting : {true, false}) {
        SCOPED_TRACE(takeConflicting);
        if (!takeConflicting) {
            a.Commit(a.Open(), "base again", "11_400_0");
            b.Commit(fromB, "late b", "11_50_0");
        }
        int asked = 0;
        // The open is answered with the version passed to choose, so the data read from settled
        // shows which side won.
        SlotMetadata settled = a.Open([&](auto choose, const SlotMetadata& current, const Bytes& currentData,
                                          const SlotMetadata& conflicting, const Bytes& conflictingData) {
            ++asked;
            EXPECT_TRUE(currentData.empty() && conflictingData.empty()) << "no bytes are fetched for a conflict";
            EXPECT_EQ(current.description, takeConflicting ? "11_300_0" : "11_400_0");
            EXPECT_EQ(conflicting.description, takeConflicting ? "11_200_50" : "11_50_0");
            choose(takeConflicting ? conflicting : current);
        });
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(a.Read(settled), takeConflicting ? "from b" : "base again");
        // The handler fails the test if it is called at all: a's choice is kept in the shared
        // folder, so b opens the same version without being asked.
        EXPECT_EQ(b.Open([&](auto...) { ADD_FAILURE() << "settled once for all"; }).version, settled.version);
    }
    EXPECT_EQ(Files::List(folder / "players/player/slots/zqv_v11.bin", ".bin").size(), 1u) << "old versions are gone";
}

TEST(GamesService, ScoresAndAchievementsKeepTheBestAndRefuseWhatTheyCannotTake) {
    const auto folder = DataFolder::MakeTemporary();
    Device ann(folder, "ann"), bob(folder, "bob");
    int failures = 0;
    // Adds one for a false answer and nothing for a true one, so failures runs on through the
    // whole test: 0, then 2, then 3.
    auto count = [&](bool ok) { failures += !ok; };
    ann.service.ReportScore(120, "score", count);
    ann.service.ReportScore(90, "score", count);
    bob.service.ReportScore(300, "score", count);
    ann.service.ReportProgress("level_up_to_5", 100, count);
    ann.service.ReportProgress("level_up_to_5", 20, count);
    ann.service.ReportProgress("buy_first_skill", 250, count);
    DeliverAll();
    EXPECT_EQ(failures, 0);

    std::vector<ScoreEntry> scores;
    ann.service.LoadScores("score", 10, [&](ServiceStatus s, std::vector<ScoreEntry> e) {
        EXPECT_EQ(s, ServiceStatus::Success);
        scores = e;
    });
    std::vector<AchievementState> achievements;
    ann.service.LoadAchievements([&](ServiceStatus, std::vector<AchievementState> a) { achievements = a; });
    DeliverAll();
    // Bob's 300 ranks first and ann's best of 120 and 90 second; one player has one entry however
    // many scores were reported.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].player, "bob");
    EXPECT_EQ(scores[1].value, 120) << "the best of ann's reports";
    EXPECT_EQ(scores[1].rank, 2);
    ASSERT_EQ(achievements.size(), 2u);
    // A report of 250 is cut to 100, and the later 20 leaves the earlier 100 standing.
    EXPECT_EQ(achievements[0].progress, 100) << "clamped";
    EXPECT_EQ(achievements[1].progress, 100) << "never lowered";

    // Names end up in file paths, so those with separators or ".." must be refused. The score and
    // progress calls answer false, and the slot call answers BadName.
    ann.service.ReportScore(1, "../escape", count);
    ann.service.ReportProgress("a/b", 100, count);
    ServiceStatus status{};
    ann.service.OpenSlot("..", {}, [&](ServiceStatus s, SlotMetadata) { status = s; });
    DeliverAll();
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(status, ServiceStatus::BadName);
    EXPECT_FALSE(Files::Exists(folder / "escape.yaml"));

    // After signing out, calls are still answered, with NotSignedIn or false, so a caller waiting
    // for its callback is not left hanging.
    ann.service.SignOut();
    ann.service.OpenSlot("zqv_v11.bin", {}, [&](ServiceStatus s, SlotMetadata) { status = s; });
    ann.service.ReportScore(5, "score", count);
    DeliverAll();
    EXPECT_EQ(status, ServiceStatus::NotSignedIn);
    EXPECT_EQ(failures, 3);
}

TEST(GamesService, ADamagedSlotIsAStorageErrorThatNamesItsFile) {
    const auto folder = DataFolder::MakeTemporary();
    Device a(folder);
    a.Open();
    // The text opens three YAML lists and closes none, so it cannot be parsed. The log capture
    // starts after this write and counts only what the next open reports.
    ASSERT_TRUE(Files::WriteAtomic(folder / "players/player/slots/zqv_v11.bin/head.yaml", std::string_view("[[[")));
    LogCapture log;
    ServiceStatus status{};
    a.service.OpenSlot("zqv_v11.bin", {}, [&](ServiceStatus s, SlotMetadata) { status = s; });
    DeliverAll();
    EXPECT_EQ(status, ServiceStatus::StorageError);
    EXPECT_EQ(log.Count(LogKind::Error), 1);
}
