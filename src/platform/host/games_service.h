#pragma once
// The games service: the local player's sign-in, leaderboards, achievements and saved-games slots. Every answer comes
// through Answers, on the main thread in a later frame. The game reaches the one installed service through Current.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class ServiceStatus {
    Success,
    NotSignedIn,
    NotOpen,      ///< a slot handle that was never opened, or has been superseded
    BadName,      ///< a slot, leaderboard or achievement name that the service does not take
    StorageError  ///< the service could not read or write its own data
};

const char* ToString(ServiceStatus status);

/// What the service says of one saved-games slot. A handle is open once an open has answered with it.
struct SlotMetadata {
    bool isOpen = false;
    std::string fileName;
    std::string description;
    std::int64_t version = 0;  ///< the stored version this handle stands for
};

struct ScoreEntry {
    int rank = 0;  ///< 1 for the best
    std::string player;
    std::int64_t value = 0;
};

struct AchievementState {
    std::string id;
    double progress = 0;  ///< 0..100; 100 is complete
};

class GamesService {
public:
    using Done = std::function<void(bool success)>;
    using Bytes = std::vector<std::uint8_t>;
    /// Called when the slot holds two versions: choose one by its metadata, now or later, to finish the open. The
    /// service fetches neither version's bytes for this, so both byte lists are empty.
    using ConflictHandler =
        std::function<void(std::function<void(const SlotMetadata& chosen)> choose, const SlotMetadata& current,
                           const Bytes& currentData, const SlotMetadata& conflicting, const Bytes& conflictingData)>;

    virtual ~GamesService() = default;

    virtual bool isSignedIn() const = 0;
    virtual std::string playerName() const = 0;
    virtual void SignIn(Done done) = 0;
    virtual void SignOut() = 0;

    /// Keeps the player's best value on the board.
    virtual void ReportScore(std::int64_t value, const std::string& board, Done done) = 0;
    /// The best `count` entries of the board, best first.
    virtual void LoadScores(const std::string& board, int count,
                            std::function<void(ServiceStatus, std::vector<ScoreEntry>)> done) = 0;
    /// Keeps the highest progress reported for the achievement.
    virtual void ReportProgress(const std::string& achievement, double progress, Done done) = 0;
    virtual void LoadAchievements(std::function<void(ServiceStatus, std::vector<AchievementState>)> done) = 0;

    /// Opens (and, when it is new, makes) the slot. A slot holding two versions asks `onConflict` first.
    virtual void OpenSlot(const std::string& name, ConflictHandler onConflict,
                          std::function<void(ServiceStatus, SlotMetadata)> done) = 0;
    virtual void ReadSlot(const SlotMetadata& slot, std::function<void(ServiceStatus, Bytes)> done) = 0;
    /// Stores `data` as the slot's next version with a new description. A commit from a handle that another commit
    /// has overtaken is kept as the conflicting version, for the next open to settle.
    virtual void CommitSlot(const SlotMetadata& slot, Bytes data, std::string description,
                            std::function<void(ServiceStatus, SlotMetadata)> done) = 0;

    /// The installed service; until one is installed, a folder service in the data folder.
    static GamesService& Current();
    static void Install(std::unique_ptr<GamesService> service);
};
