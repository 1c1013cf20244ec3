#pragma once
// A games service kept in a folder of this machine: the setting "gamesService.folder" (by default "games-service" in
// the data folder), for the player named by the setting "gamesService.player" ("player"). Two data folders whose
// settings name one folder share the player's slots, scores and achievements, as two devices of one account would.
//
//   FOLDER/leaderboards/BOARD.yaml          best value of each player
//   FOLDER/players/PLAYER/achievements.yaml highest progress of each achievement
//   FOLDER/players/PLAYER/slots/NAME/       head.yaml (version, description, and a conflicting version if any)
//                                           and VERSION.bin for each version that the head names
//
// Every file is replaced atomically, and a slot's changes are made under a lock on its folder, so that two games
// on one folder never lose a commit: the later one of two commits from the same version becomes the conflict.

#include <filesystem>

#include "platform/host/games_service.h"

class FolderGamesService : public GamesService {
public:
    FolderGamesService(std::filesystem::path folder, std::string player);
    /// The folder and player that the settings name.
    static std::unique_ptr<FolderGamesService> FromSettings();

    bool isSignedIn() const override { return signedIn_; }
    std::string playerName() const override { return player_; }
    void SignIn(Done done) override;
    void SignOut() override { signedIn_ = false; }

    void ReportScore(std::int64_t value, const std::string& board, Done done) override;
    void LoadScores(const std::string& board, int count,
                    std::function<void(ServiceStatus, std::vector<ScoreEntry>)> done) override;
    void ReportProgress(const std::string& achievement, double progress, Done done) override;
    void LoadAchievements(std::function<void(ServiceStatus, std::vector<AchievementState>)> done) override;

    void OpenSlot(const std::string& name, ConflictHandler onConflict,
                  std::function<void(ServiceStatus, SlotMetadata)> done) override;
    void ReadSlot(const SlotMetadata& slot, std::function<void(ServiceStatus, Bytes)> done) override;
    void CommitSlot(const SlotMetadata& slot, Bytes data, std::string description,
                    std::function<void(ServiceStatus, SlotMetadata)> done) override;

    const std::filesystem::path& folder() const { return folder_; }

private:
    struct Head;
    std::filesystem::path SlotFolder(const std::string& name) const;
    std::filesystem::path PlayerFolder() const;
    /// Settles a conflict by the chosen version, if there is one, and answers with the open handle.
    static void FinishOpen(const std::filesystem::path& slot, const std::string& name, const SlotMetadata& chosen,
                           const std::function<void(ServiceStatus, SlotMetadata)>& done);

    std::filesystem::path folder_;
    std::string player_;
    bool signedIn_ = false;
};
