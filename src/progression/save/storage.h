#pragma once
// The keeper of the one saved game state: it reads the save file of the data folder when it is made (or starts a new
// game), writes the state on request, first to the file and then to the games service's cloud slot, and restores a
// more advanced copy from the cloud slot when asked.
//
// The file is replaced atomically, so a failed write leaves the old file whole. A file that cannot be read is moved
// aside in its folder under a name not yet taken ("zqv_v11.bin.unreadable-1", "-2", ...) before a new game is
// written; when even that fails the keeper writes no file this session, so the old one stays for repair. A failed
// write leaves the state marked changed, so that the automatic saver tries again, and shows its error card once until
// a write succeeds.
//
// Older files may be enciphered (AES-256-CBC, PKCS7) with the key and initialisation vector of Properties, whose
// ASCII bytes are used as they stand. While either is empty the fallback is skipped. The game never writes
// enciphered files.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/host/games_service.h"
#include "progression/save/save.h"

class Storage {
public:
    static constexpr int CURRENT_SAVE_VERSION = 11;
    static constexpr int STARTING_GOLD = 2000;
    /// "zqv_v11.bin": the file's name and the cloud slot's.
    static std::string CURRENT_SAVE_NAME();

    /// The card panel's calls, which stand on a higher floor: an error card naming a localisation key (true when a
    /// card was shown; false while there is no panel to show it), and a success card that runs an action when
    /// pressed. While one is empty its cards are only logged.
    static inline std::function<bool(const std::string& key)> showError;
    static inline std::function<void(const std::string& key, std::function<void()> onPress)> showSuccess;

    /// The keeper of the data folder's save, made (and the file read) on first use.
    static Storage& instance();
    static bool instanceExists();
    /// Forgets the keeper, so that the next instance() reads the file again. For tests and the developer reset.
    static void DropInstance();

    /// Reads the save in `folder` (or starts a new game) and writes it back once. `service` is the games service to
    /// use; null means the installed one at each call.
    explicit Storage(std::filesystem::path folder, GamesService* service = nullptr);

    Save& save() { return *save_; }
    /// The state, to hold for the length of a scene without being left with a replaced one.
    std::shared_ptr<Save> shared() { return save_; }
    void SetSave(std::shared_ptr<Save> save);

    /// Writes the state now: the file, then, when that worked and the application is not quitting, the cloud slot.
    void Write();
    /// Writes the file with the changed flags cleared; true on success. On failure the state stays marked changed.
    bool WriteLocal();
    /// A new game: starting gold and challenges; the characters that no challenge unlocks are revealed.
    void Reset();

    /// The state's object graph in the file's form.
    std::vector<std::uint8_t> SerializeSave(const Save& save) const;
    /// Writes the state's object graph to the stream; false when the stream refused the bytes.
    bool SerializeSaveToStream(const Save& save, std::ostream& toStream) const;
    /// Plain, then deciphered; null when neither form holds a state.
    std::unique_ptr<Save> DeserializeSaveFromStream(std::span<const std::uint8_t> bytes) const;
    /// The same, over what is left of the stream.
    std::unique_ptr<Save> DeserializeSaveFromStream(std::istream& fromStream) const;

    void WriteToCloud();
    /// Opens the cloud slot and takes its state when it is more advanced; `onComplete` runs when the open found the
    /// local state as good or after the slot was read, not after a failed answer. May be empty.
    void RestoreFromCloud(std::function<void()> onComplete = {});

    const std::filesystem::path& currentSavePath() const { return path_; }
    bool isCloudSyncing() const { return cloudSyncing_; }
    /// Whether the file may be written: false when an unreadable file could not be moved aside.
    bool canWriteFile() const { return !fileBlocked_; }

private:
    GamesService& service() const { return service_ ? *service_ : GamesService::Current(); }
    void ReadAtFirstUse();
    bool MoveAside();
    bool WriteBytes(const std::vector<std::uint8_t>& bytes);
    void ReportWriteFailure(const std::string& reason);
    void CommitUpdate(std::vector<std::uint8_t> data);
    void OnGameSaveLoaded(ServiceStatus status, const std::vector<std::uint8_t>& data);

    std::filesystem::path path_;
    GamesService* service_ = nullptr;
    std::shared_ptr<Save> save_;
    std::optional<SlotMetadata> cloudSaveMetadata_;
    bool cloudSyncing_ = false;
    bool hasWritten_ = false;
    bool fileBlocked_ = false;
    bool errorShown_ = false;
    /// Answers of the games service that arrive after the keeper has gone find this expired and do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
