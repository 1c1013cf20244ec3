/*
 * Runs a games service on a plain folder: a YAML map of scores per leaderboard, one of
 * achievements per player, and a folder per save slot with a head.yaml and numbered .bin files.
 * Requests are refused until SignIn has succeeded. Methods that change a file hold a FolderLock
 * from reading it to writing it back, so games sharing the folder do not lose each other's
 * changes. Results leave through Answers::Post, so a callback never runs inside the request. A
 * save is opened with OpenSlot, then read or committed with the handle that gave.
 */
#include "platform/host/folder_games_service.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>

#include <yaml-cpp/yaml.h>

#include "platform/core/log.h"
#include "platform/host/answers.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace fs = std::filesystem;

namespace {

/// Names become file names, so they keep to a plain alphabet and cannot lead out of their folder.
bool PlainName(const std::string& name) {
    // Refusing a leading dot shuts out "." and "..", and with slashes refused below a name stays a
    // single path component: "level.1" passes, "../x" does not.
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

/// An exclusive lock on a folder's lock file, held while it lives; other games on the same folder wait for it.
class FolderLock {
public:
    // The folder is created first, since open cannot make the lock file in a folder that is
    // missing. Two locks on one folder block each other even within one process, as each opens the
    // file for itself, so a method must let go of one before it or anything it calls takes
    // another.
    explicit FolderLock(const fs::path& folder) {
        Files::CreateFolders(folder);
        // O_CLOEXEC keeps the descriptor out of programs started meanwhile, which would otherwise
        // go on holding the lock after it is closed here.
        fd_ = ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

/// A YAML map file of numbers by name; empty when the file is missing, nullopt (logged) when it is damaged.
template <class T>
std::optional<std::map<std::string, T>> ReadMap(const fs::path& path) {
    std::map<std::string, T> values;
    if (!Files::Exists(path)) return values;
    // Unreadable is kept apart from missing: callers that write refuse on nullopt, where an empty
    // map would make them replace the whole file with their one entry.
    auto text = Files::ReadText(path);
    if (!text) return std::nullopt;
    try {
        YAML::Node root = YAML::Load(*text);
        // A file whose root is not a map, such as an empty one, counts as having no entries. One
        // value of the wrong type throws and rejects the whole file.
        if (root.IsMap())
            for (auto entry : root) values[entry.first.as<std::string>()] = entry.second.as<T>();
        return values;
    } catch (const YAML::Exception& error) {
        Log::Error("The games service's file {} is damaged: {}", path.string(), error.what());
        return std::nullopt;
    }
}

template <class T>
bool WriteMap(const fs::path& path, const std::map<std::string, T>& values) {
    YAML::Emitter out;
    out << YAML::BeginMap;
    for (const auto& [key, value] : values) out << YAML::Key << key << YAML::Value << value;
    out << YAML::EndMap;
    return Files::CreateFolders(path.parent_path()) && Files::WriteAtomic(path, std::string_view(out.c_str()));
}

template <class... A, class F>
void Answer(F done, A... values) {
    // The values are copied into the queued call, so they outlive the request's locals; the lambda
    // is mutable so that they can be moved on into done. With an empty done nothing is posted.
    if (done) Answers::Post([done = std::move(done), values...]() mutable { done(std::move(values)...); });
}

}  // namespace

const char* ToString(ServiceStatus status) {
    switch (status) {
        case ServiceStatus::Success:
            return "success";
        case ServiceStatus::NotSignedIn:
            return "not signed in";
        case ServiceStatus::NotOpen:
            return "slot not open";
        case ServiceStatus::BadName:
            return "bad name";
        case ServiceStatus::StorageError:
            return "storage error";
    }
    return "unknown";
}

// ------------------------------------------------------------------------------------------------------ installing

namespace {
std::unique_ptr<GamesService>& installed() {
    static std::unique_ptr<GamesService> service;
    return service;
}
}  // namespace

GamesService& GamesService::Current() {
    // Made from the settings on first use, and again after Install has been given null. Install
    // destroys the service it replaces, so a reference kept from here does not outlive the next
    // Install.
    if (!installed()) installed() = FolderGamesService::FromSettings();
    return *installed();
}

void GamesService::Install(std::unique_ptr<GamesService> service) { installed() = std::move(service); }

// ------------------------------------------------------------------------------------------------- the folder

struct FolderGamesService::Head {
    std::int64_t version = 0;  // 0: nothing stored yet
    std::string description;
    // The number the next commit takes. It starts at 1 because version 0 means that nothing is
    // stored.
    std::int64_t next = 1;
    // The version and description of a commit made from an outdated handle, kept beside the
    // current version until an open settles it.
    std::optional<std::pair<std::int64_t, std::string>> conflict;

    // A missing file gives the default head of an unused slot, while an unreadable or damaged one
    // gives nullopt, so that no caller writes a fresh head over saves that may still be there. The
    // version and next number are required; a missing description reads as empty.
    static std::optional<Head> Read(const fs::path& slot) {
        Head head;
        const fs::path path = slot / "head.yaml";
        if (!Files::Exists(path)) return head;
        auto text = Files::ReadText(path);
        if (!text) return std::nullopt;
        try {
            YAML::Node root = YAML::Load(*text);
            head.version = root["version"].as<std::int64_t>();
            head.description = root["description"].as<std::string>("");
            head.next = root["next"].as<std::int64_t>();
            if (root["conflict"])
                head.conflict = {root["conflict"]["version"].as<std::int64_t>(),
                                 root["conflict"]["description"].as<std::string>("")};
            return head;
        } catch (const YAML::Exception& error) {
            Log::Error("The games service's slot {} is damaged: {}", slot.string(), error.what());
            return std::nullopt;
        }
    }

    bool Write(const fs::path& slot) const {
        YAML::Emitter out;
        out << YAML::BeginMap << YAML::Key << "version" << YAML::Value << version << YAML::Key << "description"
            << YAML::Value << YAML::DoubleQuoted << description << YAML::Key << "next" << YAML::Value << next;
        if (conflict)
            out << YAML::Key << "conflict" << YAML::Value << YAML::BeginMap << YAML::Key << "version" << YAML::Value
                << conflict->first << YAML::Key << "description" << YAML::Value << YAML::DoubleQuoted
                << conflict->second << YAML::EndMap;
        out << YAML::EndMap;
        return Files::WriteAtomic(slot / "head.yaml", std::string_view(out.c_str()));
    }

    // Each version has its own file, so version 7 is 7.bin and a commit never writes over the
    // bytes that the head names.
    static fs::path Data(const fs::path& slot, std::int64_t version) {
        return slot / (std::to_string(version) + ".bin");
    }
};

FolderGamesService::FolderGamesService(fs::path folder, std::string player)
    : folder_(std::move(folder)), player_(std::move(player)) {}

std::unique_ptr<FolderGamesService> FolderGamesService::FromSettings() {
    std::string folder = Settings::GetString("gamesService.folder");
    std::string player = Settings::GetString("gamesService.player", "player");
    // The player becomes a folder name under players and a key in the score files, so it has to be
    // plain. The folder setting is a path and is taken as it stands.
    if (!PlainName(player)) {
        Log::Error("The setting gamesService.player ({}) is not a plain name; playing as \"player\"", player);
        player = "player";
    }
    return std::make_unique<FolderGamesService>(
        folder.empty() ? DataFolder::Path() / "games-service" : fs::path(folder), player);
}

fs::path FolderGamesService::PlayerFolder() const { return folder_ / "players" / player_; }
fs::path FolderGamesService::SlotFolder(const std::string& name) const { return PlayerFolder() / "slots" / name; }

void FolderGamesService::SignIn(Done done) {
    // Being signed in means no more than that the player's folder exists or could be created. A
    // later call decides it anew, so a failure then signs the player out.
    signedIn_ = Files::CreateFolders(PlayerFolder());
    if (!signedIn_) Log::Error("The games service cannot use its folder {}", folder_.string());
    Answer(std::move(done), signedIn_);
}

void FolderGamesService::ReportScore(std::int64_t value, const std::string& board, Done done) {
    if (!signedIn_ || !PlainName(board)) return Answer(std::move(done), false);
    const fs::path boards = folder_ / "leaderboards";
    // Held until the method returns, because every player's best is in the same file and the read,
    // the change and the write must be one step.
    FolderLock lock(boards);
    auto best = ReadMap<std::int64_t>(boards / (board + ".yaml"));
    bool ok = lock.held() && best.has_value();
    if (ok) {
        auto [it, fresh] = best->try_emplace(player_, value);
        // Only a higher score replaces the kept one: with 500 stored, 300 leaves it and 700 raises
        // it. The lower report still answers true, as nothing went wrong.
        if (!fresh && value > it->second) it->second = value;
        ok = WriteMap(boards / (board + ".yaml"), *best);
    }
    Answer(std::move(done), ok);
}

void FolderGamesService::LoadScores(const std::string& board, int count,
                                    std::function<void(ServiceStatus, std::vector<ScoreEntry>)> done) {
    std::vector<ScoreEntry> entries;
    if (!signedIn_) return Answer(std::move(done), ServiceStatus::NotSignedIn, entries);
    if (!PlainName(board)) return Answer(std::move(done), ServiceStatus::BadName, entries);
    auto best = ReadMap<std::int64_t>(folder_ / "leaderboards" / (board + ".yaml"));
    if (!best) return Answer(std::move(done), ServiceStatus::StorageError, entries);
    for (const auto& [player, value] : *best) entries.push_back({0, player, value});
    // The map yields players in name order and the sort is stable, so equal scores stay in that
    // order. With a at 50, b at 90 and c at 50 the result is b, a, c, ranked 1, 2 and 3; ties do
    // not share a rank.
    std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.value > b.value; });
    // A negative count returns the whole board, and 0 returns no entries.
    if (count >= 0 && entries.size() > static_cast<size_t>(count)) entries.resize(static_cast<size_t>(count));
    for (size_t i = 0; i < entries.size(); ++i) entries[i].rank = static_cast<int>(i) + 1;
    Answer(std::move(done), ServiceStatus::Success, entries);
}

void FolderGamesService::ReportProgress(const std::string& achievement, double progress, Done done) {
    if (!signedIn_ || !PlainName(achievement)) return Answer(std::move(done), false);
    FolderLock lock(PlayerFolder());
    const fs::path path = PlayerFolder() / "achievements.yaml";
    auto states = ReadMap<double>(path);
    bool ok = lock.held() && states.has_value();
    if (ok) {
        // An achievement not seen before is added here at 0. Progress is a percentage that never
        // falls: with 40 kept, a report of 25 leaves 40 and one of 130 stores 100.
        double& kept = (*states)[achievement];
        kept = std::max(kept, std::clamp(progress, 0.0, 100.0));
        ok = WriteMap(path, *states);
    }
    Answer(std::move(done), ok);
}

void FolderGamesService::LoadAchievements(std::function<void(ServiceStatus, std::vector<AchievementState>)> done) {
    std::vector<AchievementState> list;
    if (!signedIn_) return Answer(std::move(done), ServiceStatus::NotSignedIn, list);
    auto states = ReadMap<double>(PlayerFolder() / "achievements.yaml");
    if (!states) return Answer(std::move(done), ServiceStatus::StorageError, list);
    for (const auto& [id, progress] : *states) list.push_back({id, progress});
    Answer(std::move(done), ServiceStatus::Success, list);
}

void FolderGamesService::OpenSlot(const std::string& name, ConflictHandler onConflict,
                                  std::function<void(ServiceStatus, SlotMetadata)> done) {
    if (!signedIn_) return Answer(std::move(done), ServiceStatus::NotSignedIn, SlotMetadata{});
    if (!PlainName(name)) return Answer(std::move(done), ServiceStatus::BadName, SlotMetadata{});
    const fs::path slot = SlotFolder(name);
    std::optional<Head> head;
    {
        // The lock ends with this block, before any conflict is handed out. The handler may take
        // as long as it likes to choose, and FinishOpen takes the same lock again.
        FolderLock lock(slot);
        head = Head::Read(slot);
        // The first open of a slot writes its head at once, so a folder that cannot be written
        // shows up here rather than at the first commit.
        if (!lock.held() || !head || (!Files::Exists(slot / "head.yaml") && !head->Write(slot)))
            return Answer(std::move(done), ServiceStatus::StorageError, SlotMetadata{});
    }
    if (!head->conflict || !onConflict) {
        // Without a handler the current version is opened and a conflict waits for an open that can settle it.
        return Answer(std::move(done), ServiceStatus::Success,
                      SlotMetadata{true, name, head->description, head->version});
    }
    // Both candidates are marked as not open, so ReadSlot and CommitSlot refuse them with NotOpen;
    // a usable handle comes only from FinishOpen.
    SlotMetadata current{false, name, head->description, head->version};
    SlotMetadata conflicting{false, name, head->conflict->second, head->conflict->first};
    // Captures copies and not the service, so the choice can still be completed after another
    // service has been installed.
    Answers::Post([slot, name, onConflict, done, current, conflicting] {
        auto choose = [slot, name, done](const SlotMetadata& chosen) { FinishOpen(slot, name, chosen, done); };
        onConflict(choose, current, {}, conflicting, {});
    });
}

void FolderGamesService::FinishOpen(const fs::path& slot, const std::string& name, const SlotMetadata& chosen,
                                    const std::function<void(ServiceStatus, SlotMetadata)>& done) {
    FolderLock lock(slot);
    // Read again rather than carried over from OpenSlot, because another game may have committed
    // or settled the conflict while the choice was open. If no conflict is left, the current
    // version is simply opened.
    std::optional<Head> head = Head::Read(slot);
    if (!lock.held() || !head) return Answer(done, ServiceStatus::StorageError, SlotMetadata{});
    if (head->conflict) {
        // Keep the chosen version; the other one's bytes go.
        auto [otherVersion, otherDescription] = *head->conflict;
        // With version 4 current and 5 in conflict, choosing 5 swaps the two, so 5 becomes current
        // and 4.bin is removed. Any other choice keeps 4 and removes 5.bin.
        if (chosen.version == otherVersion) {
            std::swap(head->version, otherVersion);
            head->description = otherDescription;
        }
        if (otherVersion > 0) Files::Remove(Head::Data(slot, otherVersion));
        head->conflict.reset();
        if (!head->Write(slot)) return Answer(done, ServiceStatus::StorageError, SlotMetadata{});
    }
    Answer(done, ServiceStatus::Success, SlotMetadata{true, name, head->description, head->version});
}

void FolderGamesService::ReadSlot(const SlotMetadata& slotMeta, std::function<void(ServiceStatus, Bytes)> done) {
    if (!signedIn_) return Answer(std::move(done), ServiceStatus::NotSignedIn, Bytes{});
    if (!slotMeta.isOpen || !PlainName(slotMeta.fileName))
        return Answer(std::move(done), ServiceStatus::NotOpen, Bytes{});
    // Nothing has been committed yet, so there is no file to read; the answer is a success with no
    // bytes.
    if (slotMeta.version == 0) return Answer(std::move(done), ServiceStatus::Success, Bytes{});
    const fs::path slot = SlotFolder(slotMeta.fileName);
    FolderLock lock(slot);
    auto bytes = Files::ReadBytes(Head::Data(slot, slotMeta.version));
    // The file of this version is gone once a commit or a settled conflict has superseded it, so
    // the handle is outdated and the slot has to be opened again.
    if (!bytes) return Answer(std::move(done), ServiceStatus::NotOpen, Bytes{});
    Answer(std::move(done), ServiceStatus::Success, std::move(*bytes));
}

void FolderGamesService::CommitSlot(const SlotMetadata& slotMeta, Bytes data, std::string description,
                                    std::function<void(ServiceStatus, SlotMetadata)> done) {
    if (!signedIn_) return Answer(std::move(done), ServiceStatus::NotSignedIn, SlotMetadata{});
    if (!slotMeta.isOpen || !PlainName(slotMeta.fileName))
        return Answer(std::move(done), ServiceStatus::NotOpen, SlotMetadata{});
    const fs::path slot = SlotFolder(slotMeta.fileName);
    FolderLock lock(slot);
    std::optional<Head> head = Head::Read(slot);
    if (!lock.held() || !head) return Answer(std::move(done), ServiceStatus::StorageError, SlotMetadata{});
    // The new number is stored only when the head is written, so a commit that fails before then
    // leaves it to be used again.
    const std::int64_t version = head->next++;
    // The order matters: new bytes first, then the head that names them, and the superseded file
    // last. A stop at any point leaves a head whose files exist.
    if (!Files::WriteAtomic(Head::Data(slot, version), data))
        return Answer(std::move(done), ServiceStatus::StorageError, SlotMetadata{});
    std::int64_t superseded = 0;
    // Say two games open version 3. The first commit becomes version 4 and drops 3.bin; the second
    // still holds 3, which is no longer current, so its version 5 is stored as the conflict.
    if (slotMeta.version == head->version) {
        superseded = head->version;
        head->version = version;
        head->description = description;
    } else {
        // Another game committed since this handle was opened: keep both for the next open to settle.
        if (head->conflict) superseded = head->conflict->first;
        head->conflict = {version, description};
    }
    if (!head->Write(slot)) {
        // The old head still stands and does not name the new file, so its bytes are taken away
        // again.
        Files::Remove(Head::Data(slot, version));
        return Answer(std::move(done), ServiceStatus::StorageError, SlotMetadata{});
    }
    // 0 means that there was no earlier version to drop, as on a slot's first commit.
    if (superseded > 0) Files::Remove(Head::Data(slot, superseded));
    // The handle returned carries the new version, so the next commit should use it: the old
    // handle no longer matches the head and would be stored as a conflict.
    Answer(std::move(done), ServiceStatus::Success, SlotMetadata{true, slotMeta.fileName, description, version});
}
