/*
 * Holds the current save state and keeps it in step with a local file and a slot of the games
 * service. Construction reads the file, or starts a new game when no save can be read from it;
 * Write stores the state locally and goes on to the cloud only if that succeeded. Cloud work runs
 * through callbacks: the slot is opened, its summary compared, and its data read only if it ranks
 * higher. Meanwhile cloudSyncing_ keeps a second exchange from starting, and alive_ tells late
 * answers that the object is gone.
 */
#include "progression/save/storage.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

#include <fmt/format.h>

#include "foundation/core/app.h"
#include "platform/core/log.h"
#include "platform/storage/cipher.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "progression/challenges/challenges.h"
#include "progression/characters/character_prefabs.h"
#include "progression/save/properties.h"
#include "progression/save/save_codec.h"
#include "progression/save/save_meta.h"

namespace {

// The owner is a local static, made at the first call, so it does not depend on the order in which
// other globals are initialised. It stays null until instance() fills it.
std::unique_ptr<Storage>& Keeper() {
    static std::unique_ptr<Storage> keeper;
    return keeper;
}

/// Moves `from` to `to` unless something is there already: a rename that never replaces, or, where the file system
/// cannot do that, a hard link and the removal of the old name. False with errno set when it did not move.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL means that the file system does not support the flag, ENOSYS that the kernel lacks
    // the call. Other errors, such as EEXIST for a taken name, go back to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // link also fails with EEXIST when the target exists, so the fallback never replaces a file
    // either.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    // By now the content is reachable under the new name, so a failed removal is only a warning
    // and the move counts as done.
    if (::unlink(from.c_str()) != 0)
        Log::Warning(
            fmt::format("[Storage] the unreadable save stays at {} as well: {}", from.string(), std::strerror(errno)));
    return true;
}

}  // namespace

// Names both the local file and the cloud slot. The version is part of it, so a new version looks
// for a different file and slot.
std::string Storage::CURRENT_SAVE_NAME() { return fmt::format("zqv_v{}.bin", CURRENT_SAVE_VERSION); }

// The first call builds the object and thereby reads the file. After DropInstance the next call
// reads it afresh, and references taken earlier are no longer valid.
Storage& Storage::instance() {
    auto& keeper = Keeper();
    if (!keeper) keeper = std::make_unique<Storage>(DataFolder::Path());
    return *keeper;
}

bool Storage::instanceExists() { return Keeper() != nullptr; }

void Storage::DropInstance() { Keeper().reset(); }

Storage::Storage(std::filesystem::path folder, GamesService* service)
    : path_(std::move(folder) / CURRENT_SAVE_NAME()), service_(service) {
    ReadAtFirstUse();
}

// Null is ignored because the other methods dereference save_ unchecked; after construction it
// must always hold a state.
void Storage::SetSave(std::shared_ptr<Save> save) {
    if (save) save_ = std::move(save);
}

void Storage::ReadAtFirstUse() {
    Log::Info("[Storage] Reading local save");
    // A file that does not exist is no error: the code falls through to Reset.
    if (Files::Exists(path_)) {
        std::string failure;
        std::optional<Files::Bytes> bytes = Files::ReadBytes(path_, &failure);
        std::unique_ptr<Save> read;
        if (bytes) {
            read = DeserializeSaveFromStream(*bytes);
            if (!read) failure = "neither the plain nor the enciphered form holds a save";
        }
        if (read) {
            read->OnPersist();
            save_ = std::move(read);
        } else {
            Log::Error("Save file mismatch.  A new save file will be created.  " + failure);
            // If the unreadable file cannot be moved, all local writing is blocked so that it is
            // not overwritten. The game then goes on with a state held in memory only.
            fileBlocked_ = !MoveAside();
        }
    }
    // Reached with no state both when the file was missing and when it was unreadable.
    if (!save_) Reset();
    if (!hasWritten_) {
        hasWritten_ = true;
        // The flags stay as they are: a new game's changed flag makes the automatic saver write it once more.
        if (!WriteBytes(SerializeSave(*save_))) save_->MarkSignificantChange();
    }
}

// Takes the first free suffix: with ".unreadable-1" present, the file becomes ".unreadable-2".
// Earlier unreadable saves are thus kept.
bool Storage::MoveAside() {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = path_;
        aside += fmt::format(".unreadable-{}", n);
        if (MoveWithoutReplacing(path_, aside)) {
            Log::Info("[Storage] the unreadable save was moved to " + aside.string());
            return true;
        }
        // Only a taken name makes the next number worth trying; any other error would most likely
        // repeat, so the loop ends.
        if (errno != EEXIST) {
            Log::Error(
                fmt::format("[Storage] cannot move the unreadable save {} aside: {}; it will not be written "
                            "over",
                            path_.string(), std::strerror(errno)));
            return false;
        }
    }
    Log::Error("[Storage] cannot move the unreadable save " + path_.string() + " aside: every name is taken");
    return false;
}

void Storage::Write() {
    // The cloud is sent only a state that the local file has just taken, and nothing while the
    // game is quitting.
    if (WriteLocal() && !App::quiting()) WriteToCloud();
}

bool Storage::WriteLocal() {
    // Must come before serialising, so that the bytes hold whatever it changes in the state.
    save_->OnPersist();
    if (WriteBytes(SerializeSave(*save_))) return true;
    // Marks the state as changed again, since it has not reached the file and still needs a write.
    save_->MarkSignificantChange();
    return false;
}

bool Storage::WriteBytes(const std::vector<std::uint8_t>& bytes) {
    if (fileBlocked_) {
        ReportWriteFailure("the unreadable save at " + path_.string() + " could not be moved aside");
        return false;
    }
    if (!Files::CreateFolders(path_.parent_path()) || !Files::WriteAtomic(path_, bytes)) {
        ReportWriteFailure("cannot replace " + path_.string());
        return false;
    }
    // A success arms the notice again, so the next failure is shown even if an earlier one was.
    errorShown_ = false;
    return true;
}

void Storage::ReportWriteFailure(const std::string& reason) {
    Log::Error("[Storage] error writing local save: " + reason);
    // Counted as shown only once a card panel has shown it: a failure before the panel exists is told later.
    if (errorShown_ || !showError) return;
    errorShown_ = showError("notification_error_writing_save");
}

// Builds a new game: the starting gold, the starting challenges that reward a character, and the
// roster. Characters that such a challenge rewards are not revealed. With a roster of five and one
// of them as a reward, four are revealed.
void Storage::Reset() {
    save_ = std::make_shared<Save>();
    save_->Deposit(STARTING_GOLD, true, false);
    std::vector<Character> unlockedByChallenge;
    for (auto& challenge : Challenges::STARTING_CHALLENGES()) {
        // Starting challenges without a character reward are left out of the new state.
        if (const auto* reward = challenge->GetReward<CharacterReward>()) {
            unlockedByChallenge.push_back(reward->character);
            save_->AddChallenge(challenge);
        }
    }
    for (Character character : CharacterPrefabs::RosterKinds())
        if (std::find(unlockedByChallenge.begin(), unlockedByChallenge.end(), character) == unlockedByChallenge.end())
            save_->RevealCharacter(character);
}

std::vector<std::uint8_t> Storage::SerializeSave(const Save& save) const { return SaveCodec::Write(save); }

bool Storage::SerializeSaveToStream(const Save& save, std::ostream& toStream) const {
    const std::vector<std::uint8_t> bytes = SerializeSave(save);
    toStream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(toStream);
}

std::unique_ptr<Save> Storage::DeserializeSaveFromStream(std::istream& fromStream) const {
    // Stream-buffer iterators take the raw bytes up to the end; formatted reading would skip
    // whitespace bytes and damage the data.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(fromStream), std::istreambuf_iterator<char>()};
    return DeserializeSaveFromStream(std::span<const std::uint8_t>(bytes));
}

std::unique_ptr<Save> Storage::DeserializeSaveFromStream(std::span<const std::uint8_t> bytes) const {
    Log::Info("[Storage] DeserializeSaveFromStream");
    Log::Info("[Storage] DeserializeSaveFromStream trying non encrypted deserialize");
    std::string failure;
    std::unique_ptr<Save> save = SaveCodec::Read(bytes, &failure);
    // Null with an empty reason means the plain form was well formed but its root was null, so
    // deciphering is not tried.
    if (save || failure.empty()) return save;
    Log::Info("[Storage] DeserializeSaveFromStream caught exception. trying encrypted deserialize. exception: " +
              failure);

    if (!Properties::configured()) {
        Log::Info("[Storage] no cipher key is configured; the enciphered form is not tried");
        return nullptr;
    }
    std::string why;
    std::optional<std::vector<std::uint8_t>> plain =
        Cipher::DecryptAes256Cbc(bytes, Properties::cryptKey(), Properties::cryptIV(), &why);
    // Both steps write to the same `why`, so the log below names whichever one failed.
    if (plain) save = SaveCodec::Read(*plain, &why);
    if (!save) {
        Log::Error("[Storage] Encrypted DeserializeSaveFromStream caught exception. " + why);
        return nullptr;
    }
    Log::Info(fmt::format("[Storage] DeserializedSave is {}And Save.currency is {}", save->ToString(), save->currency));
    return save;
}

void Storage::WriteToCloud() {
    GamesService& games = service();
    // These cases end without a message or a queue; the state goes out with a later call.
    if (App::quiting() || !games.isSignedIn() || cloudSyncing_ || !App::hasNetConnection()) return;
    try {
        // An open slot takes the commit directly. Otherwise RestoreFromCloud opens it, and
        // cloudSyncing_ must still be false at that point, or it would return at once.
        if (cloudSaveMetadata_ && cloudSaveMetadata_->isOpen) {
            cloudSyncing_ = true;
            CommitUpdate(SerializeSave(*save_));
        } else {
            // The slot is opened first; when the open finds a more advanced state there and takes it, the commit
            // sends the state held then, not the one from before the open.
            RestoreFromCloud([this] { CommitUpdate(SerializeSave(*save_)); });
        }
    } catch (const std::exception& error) {
        cloudSyncing_ = false;
        Log::Error(std::string("[Storage] Exception writing to cloud: ") + error.what());
    }
}

// `data` has to be the state held at this moment, because the description is computed from save_
// here. Both callers serialise right before the call.
void Storage::CommitUpdate(std::vector<std::uint8_t> data) {
    if (!cloudSaveMetadata_) return;
    std::string description = SaveMeta(CURRENT_SAVE_VERSION, *save_).description();
    Log::Info("[Storage] saving to cloud with description: " + description);
    cloudSyncing_ = true;
    service().CommitSlot(
        *cloudSaveMetadata_, std::move(data), description,
        [this, alive = std::weak_ptr<int>(alive_)](ServiceStatus status, SlotMetadata metadata) {
            // Has to precede any use of a member: once the weak pointer has expired, `this` is no
            // longer valid.
            if (alive.expired()) return;
            // Lowered before the status is looked at, so a failed commit does not block later
            // ones.
            cloudSyncing_ = false;
            if (status != ServiceStatus::Success) {
                Log::Error(fmt::format("Error saving: {}, {}", ToString(status), metadata.description));
                return;
            }
            // The answer stands for the version just stored: the next commit follows on from it.
            cloudSaveMetadata_ = metadata;
        });
}

void Storage::RestoreFromCloud(std::function<void()> onComplete) {
    GamesService& games = service();
    if (!games.isSignedIn() || cloudSyncing_ || !App::hasNetConnection()) return;
    cloudSyncing_ = true;
    // The higher summary wins and a tie keeps the current one. With "11_2500_300" current and
    // "11_2600_0" conflicting, 2600 beats 2500 and the conflicting one is chosen.
    auto onConflict = [](std::function<void(const SlotMetadata&)> choose, const SlotMetadata& current,
                         const GamesService::Bytes&, const SlotMetadata& conflicting, const GamesService::Bytes&) {
        SaveMeta a(current), b(conflicting);
        choose(b.CompareTo(&a) > 0 ? conflicting : current);
    };
    try {
        games.OpenSlot(
            CURRENT_SAVE_NAME(), onConflict,
            [this, alive = std::weak_ptr<int>(alive_), onComplete = std::move(onComplete)](ServiceStatus status,
                                                                                           SlotMetadata metadata) {
                if (alive.expired()) return;
                // Must be lowered before onComplete runs, since the commit started there raises it
                // again for itself.
                cloudSyncing_ = false;
                if (status != ServiceStatus::Success) {
                    Log::Error(fmt::format("Error opening save meta: {}, {}", ToString(status), metadata.description));
                    return;
                }
                cloudSaveMetadata_ = metadata;
                Log::Info("[Storage] opening local meta");
                SaveMeta local(CURRENT_SAVE_VERSION, *save_);
                Log::Info("[Storage] opening cloud meta");
                SaveMeta cloud(metadata);
                // A slot that is equal or behind has nothing to give, so its data is not read and
                // the follow-up runs at once.
                if (cloud.CompareTo(&local) <= 0) {
                    if (onComplete) onComplete();
                    return;
                }
                // Raised again because reading the data is a second exchange with its own answer.
                cloudSyncing_ = true;
                service().ReadSlot(metadata, [this, alive, onComplete](ServiceStatus status, GamesService::Bytes data) {
                    if (alive.expired()) return;
                    cloudSyncing_ = false;
                    if (status != ServiceStatus::Success) {
                        Log::Error(fmt::format("Error reading save binary data: {}", ToString(status)));
                        return;
                    }
                    OnGameSaveLoaded(status, data);
                    // Runs whether or not the cloud state was taken; a commit here sends the state
                    // held at this point.
                    if (onComplete) onComplete();
                });
            });
    } catch (const std::exception& error) {
        cloudSyncing_ = false;
        if (onComplete) onComplete();
        Log::Error(std::string("[Storage] Exception restoring from cloud: ") + error.what());
    }
}

void Storage::OnGameSaveLoaded(ServiceStatus status, const std::vector<std::uint8_t>& data) {
    Log::Info(std::string("[Storage] OnGameSaveLoaded status:") + ToString(status));
    cloudSyncing_ = false;
    std::unique_ptr<Save> cloud = DeserializeSaveFromStream(data);
    if (!cloud) {
        Log::Error("[Storage] Error deserializing android cloud save: the slot's bytes hold no save");
        return;
    }
    // Compares the full states, not the summaries, and against the state held now, which may have
    // moved on during the read. A tie keeps the held one.
    if (save_->CompareTo(cloud.get()) >= 0) return;
    cloud->OnPersist();
    save_ = std::move(cloud);
    Log::Info("[Storage] took the more advanced cloud save " + save_->ToString());
    // The scene change is handed over as a callback, and without a showSuccess handler the state
    // is swapped with no scene change from here.
    if (showSuccess)
        showSuccess("notification_cloud_save_loaded", [] { App::LoadScene(BaseScene::Scene::CharacterSelect); });
}
