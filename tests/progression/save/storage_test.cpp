/*
 * Runs Storage against data folders on disk and a games service that is itself kept in a folder.
 * The local tests construct a Storage, which reads or creates the save right there, and then
 * compare the state in memory with the bytes on disk. The cloud tests work in rounds: change a
 * state, write or restore, deliver the queued answers, and only then look. Settings, the error and
 * success callbacks and the connection toggle are shared by the whole process, so they are put
 * back after use.
 */
#include "progression/save/storage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/core/app.h"
#include "platform/host/answers.h"
#include "platform/host/folder_games_service.h"
#include "platform/storage/files.h"
#include "platform/storage/log_capture.h"
#include "platform/storage/settings.h"
#include "progression/save/sample_saves.h"
#include "progression/save/save_codec.h"
#include "progression/save/save_meta.h"

namespace {

namespace fs = std::filesystem;

// Goes past Storage to the file itself, so the checks see what was written and not what is held in
// memory. Null covers a file that cannot be read.
std::unique_ptr<Save> ReadFile(const fs::path& path) {
    auto bytes = Files::ReadBytes(path);
    return bytes ? SaveCodec::Read(*bytes) : nullptr;
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(Files::WriteAtomic(path, bytes));
}

/// Counts the error cards that the keeper asks for; while `panelUp` is false there is no panel to show them.
struct ErrorCards {
    std::vector<std::string> shown;
    bool panelUp = true;
    ErrorCards() {
        // The return value matters: false tells Storage that nobody saw the card, so the message
        // is still owed. Create this object before the Storage, whose constructor can already
        // report an error.
        Storage::showError = [this](const std::string& key) {
            if (panelUp) shown.push_back(key);
            return panelUp;
        };
    }
    ~ErrorCards() { Storage::showError = {}; }
};

TEST(Storage, AFirstLaunchMakesANewGameAndWritesItAtOnce) {
    SampleSaves::Folder folder("first");
    LogCapture log;
    // The constructor does the work: it looks for a file, finds none, builds the new game and
    // writes it.
    Storage storage(folder.path);
    const Save& save = storage.save();
    EXPECT_EQ(save.currency, Storage::STARTING_GOLD);
    // The starting gold counts as collected, so each new game below begins at 2000 in both
    // numbers.
    EXPECT_EQ(save.lifetimeCurrencyCollected, 2000);
    EXPECT_EQ(save.challenges().size(), 6u);
    EXPECT_EQ(save.revealedCharacters,
              (std::vector<Character>{Character::Ninja, Character::Archer, Character::Warlock}));
    EXPECT_FALSE(save.HasACharacter());
    EXPECT_TRUE(save.hasSignificantChanges()) << "so that the automatic saver writes it once more";
    EXPECT_EQ(storage.currentSavePath(), folder.path / "zqv_v11.bin");
    auto written = ReadFile(storage.currentSavePath());
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->currency, 2000);
    EXPECT_TRUE(log.Has(LogKind::Info, {"[Storage] Reading local save"}));

    Storage again(folder.path);
    EXPECT_EQ(again.save().challenges().size(), 6u);
    EXPECT_FALSE(again.save().hasSignificantChanges()) << "a read state starts unmarked";
}

TEST(Storage, FailingEachStepOfAWriteLeavesTheOldSaveOrTheNewOneWhole) {
    SampleSaves::Folder folder("steps");
    ErrorCards cards;
    LogCapture log;
    Storage storage(folder.path);
    storage.save().AddCharacter(Character::Ninja);
    ASSERT_TRUE(storage.WriteLocal());
    const int oldGold = storage.save().currency;

    bool succeeded = false;
    // Each round breaks one step later, until the number is past the last step of a write and the
    // write goes through. The bound only stops a write that would never succeed.
    for (int step = 1; step < 20 && !succeeded; ++step) {
        SCOPED_TRACE(step);
        // One more gold each round lets the file be told apart from memory: in round 3 memory
        // holds the old amount plus 3.
        storage.save().Deposit(1, true, false);
        Files::FailStepForTests(step);
        succeeded = storage.WriteLocal();
        // Disarmed before the file is read back, so that the injected failure hits the write
        // alone.
        Files::FailStepForTests(0);
        auto onDisk = ReadFile(storage.currentSavePath());
        ASSERT_NE(onDisk, nullptr) << "the file is always whole";
        if (succeeded) {
            EXPECT_EQ(onDisk->currency, storage.save().currency);
        } else {
            // A write that breaks before the swap leaves the old amount, and one that breaks after
            // it may leave the new one. Both are whole saves.
            EXPECT_TRUE(onDisk->currency == oldGold || onDisk->currency == storage.save().currency);
            EXPECT_TRUE(storage.save().hasSignificantChanges()) << "a failed write leaves the state to write again";
        }
        for (const auto& entry : fs::directory_iterator(folder.path))
            EXPECT_EQ(entry.path().filename(), "zqv_v11.bin") << "no temporary file is left";
    }
    // Tells a real success from a loop that merely ran out of rounds.
    EXPECT_TRUE(succeeded);
    // Several rounds failed but one card was shown. The successful write ends that silence, so the
    // next failure brings a second card.
    EXPECT_EQ(cards.shown, (std::vector<std::string>{"notification_error_writing_save"})) << "once until a success";
    EXPECT_TRUE(log.Has(LogKind::Error, {"[Storage] error writing local save: "}));
    Files::FailStepForTests(1);
    EXPECT_FALSE(storage.WriteLocal());
    EXPECT_EQ(cards.shown.size(), 2u) << "shown again after a write has succeeded";
}

TEST(Storage, AnUnreadableSaveIsMovedAsideUnderAFreeNameBeforeANewGameIsWritten) {
    SampleSaves::Folder folder("aside");
    const fs::path path = folder.path / Storage::CURRENT_SAVE_NAME();
    const std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    LogCapture log;
    for (int n = 1; n <= 2; ++n) {
        // In the second round this overwrites the new game made in the first. The name ending in 1
        // is then taken, so the junk has to go to 2.
        WriteFile(path, junk);
        Storage storage(folder.path);
        EXPECT_EQ(storage.save().currency, Storage::STARTING_GOLD);
        EXPECT_EQ(Files::ReadBytes(fs::path(path.string() + ".unreadable-" + std::to_string(n))), junk);
        EXPECT_NE(ReadFile(path), nullptr) << "the new game is written";
    }
    EXPECT_TRUE(log.Has(LogKind::Error, {"Save file mismatch.  A new save file will be created.  "}));
    EXPECT_EQ(Files::ReadBytes(path.string() + ".unreadable-1"), junk) << "an earlier copy is never replaced";
}

TEST(Storage, AnUnreadableSaveThatCannotBeMovedAsideIsNotWrittenOver) {
    SampleSaves::Folder folder("stuck");
    const fs::path path = folder.path / Storage::CURRENT_SAVE_NAME();
    const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    WriteFile(path, junk);
    // Takes all the names from 1 to 999, so the search for a free one fails and the unreadable
    // file has to stay where it is.
    for (int n = 1; n < 1000; ++n) std::ofstream(path.string() + ".unreadable-" + std::to_string(n));
    ErrorCards cards;
    LogCapture log;
    Storage storage(folder.path);
    EXPECT_EQ(storage.save().currency, Storage::STARTING_GOLD) << "the game goes on with a new state";
    // Once this is false, Write has to leave the file alone. The junk is still there afterwards
    // and the state stays marked as unsaved.
    EXPECT_FALSE(storage.canWriteFile());
    storage.Write();
    EXPECT_EQ(Files::ReadBytes(path), junk);
    EXPECT_TRUE(storage.save().hasSignificantChanges());
    // One card stands for both the failed move in the constructor and the refused Write.
    EXPECT_EQ(cards.shown.size(), 1u);
    EXPECT_TRUE(log.Has(LogKind::Error, {"every name is taken"}));
}

TEST(Storage, AWriteErrorFromBeforeThePanelExistsIsShownByTheNextFailedWrite) {
    SampleSaves::Folder folder("early");
    const fs::path path = folder.path / Storage::CURRENT_SAVE_NAME();
    WriteFile(path, {1, 2, 3, 4, 5});
    for (int n = 1; n < 1000; ++n) std::ofstream(path.string() + ".unreadable-" + std::to_string(n));
    ErrorCards cards;
    // Set before the Storage is made, so the constructor's own report is turned away as well.
    cards.panelUp = false;
    LogCapture log;
    Storage storage(folder.path);
    storage.Write();
    EXPECT_TRUE(cards.shown.empty());
    cards.panelUp = true;
    // The first failure with the panel up delivers the owed card; the one after it must stay
    // quiet.
    storage.Write();
    storage.Write();
    EXPECT_EQ(cards.shown.size(), 1u) << "shown once the panel is up, and once only";
}

// The fixture holds a plain save of 3234 gold (2000 + 1234, an Archer owned), enciphered with
//   openssl enc -aes-256-cbc -K 5175696c6c6d6f6f724f6c64536176654b657930313233343536373839616263
//       -iv 4f6c6453617665566563746f72303136 -in plain.bin -out enciphered_save.bin
// (one line)
// whose key and vector are the ASCII bytes of the texts below.
constexpr const char* kKey = "QuillmoorOldSaveKey0123456789abc";
// CBC needs a vector of exactly one AES block, 16 bytes, just as AES-256 needs a 32-byte key.
constexpr const char* kIv = "OldSaveVector016";
const fs::path kEnciphered = fs::path(QM_TEST_DATA) / "progression" / "enciphered_save.bin";

TEST(Storage, AnEncipheredSaveIsReadThroughTheFallbackAndRewrittenPlain) {
    SampleSaves::Folder folder("cipher");
    const fs::path path = folder.path / Storage::CURRENT_SAVE_NAME();
    auto enciphered = Files::ReadBytes(kEnciphered);
    ASSERT_TRUE(enciphered);
    WriteFile(path, *enciphered);
    // Both settings have to be in place before the Storage is built, because the fallback runs
    // inside its constructor.
    Settings::Set("cryptKey", kKey);
    Settings::Set("cryptIV", kIv);
    LogCapture log;
    {
        Storage storage(folder.path);
        EXPECT_EQ(storage.save().currency, 3234);
        EXPECT_TRUE(storage.save().HasCharacter(Character::Archer));
        // ReadFile knows nothing of the settings, so a result here shows that the file no longer
        // needs the key.
        auto plain = ReadFile(path);
        ASSERT_NE(plain, nullptr) << "rewritten plain at once";
        EXPECT_EQ(plain->currency, 3234);
        EXPECT_TRUE(log.Has(LogKind::Info, {"[Storage] DeserializedSave is [Save: lifetimeCurrencyCollected=3234",
                                            "And Save.currency is 3234"}));
    }

    // As shipped the key is empty: the fallback is skipped and the file counts as unreadable.
    Settings::Set("cryptKey", "");
    Settings::Set("cryptIV", "");
    // The first Storage replaced the file with a plain one, so the enciphered bytes are put back
    // for this case.
    WriteFile(path, *enciphered);
    Storage shipped(folder.path);
    EXPECT_EQ(shipped.save().currency, Storage::STARTING_GOLD);
    EXPECT_EQ(Files::ReadBytes(path.string() + ".unreadable-1"), enciphered);

    // A key that is set but not 32 characters of the Base64 alphabet is refused with an error, not tried.
    for (const char* bad : {"QuillmoorOldSaveKey0123456789ab", "QuillmoorOldSaveKey0123456789ab!"}) {
        SCOPED_TRACE(bad);
        // The first value is one character short, with 31. The second has the right length but
        // ends in an exclamation mark, which is outside the alphabet.
        Settings::Set("cryptKey", bad);
        Settings::Set("cryptIV", kIv);
        WriteFile(path, *enciphered);
        // A fresh capture for each round, so the error about the first key cannot satisfy the
        // check for the second.
        LogCapture refused;
        Storage misconfigured(folder.path);
        EXPECT_EQ(misconfigured.save().currency, Storage::STARTING_GOLD);
        EXPECT_TRUE(refused.Has(LogKind::Error, {"cryptKey must be 32 characters of the Base64 alphabet"}));
    }
    Settings::Set("cryptKey", "");
    Settings::Set("cryptIV", "");
}

TEST(Storage, TheStateGoesToAStreamAndComesBackFromOne) {
    SampleSaves::Folder folder("streams");
    LogCapture log;
    Storage storage(folder.path);
    auto full = SampleSaves::Full();
    std::stringstream stream;
    stream << "ahead";  // a stream is written from where it stands
    ASSERT_TRUE(storage.SerializeSaveToStream(*full, stream));
    // Five bytes of text plus the serialized state: nothing before the position is overwritten and
    // nothing extra is added.
    EXPECT_EQ(stream.str().size(), 5 + storage.SerializeSave(*full).size());
    // Reading also begins at the current position, so the five leading bytes must be skipped
    // first.
    stream.seekg(5);
    auto read = storage.DeserializeSaveFromStream(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ToString(), full->ToString());
    EXPECT_EQ(read->challenges().size(), full->challenges().size());
    EXPECT_EQ(read->GetCharacter(Character::Ninja)->skins, full->GetCharacter(Character::Ninja)->skins);

    std::ofstream unopened;
    EXPECT_FALSE(storage.SerializeSaveToStream(*full, unopened)) << "a stream that refuses the bytes says so";
    std::stringstream junk("not a save");
    // Unlike the constructor, this call does not fall back to a new game; the caller has to handle
    // null.
    EXPECT_EQ(storage.DeserializeSaveFromStream(junk), nullptr);
}

TEST(Storage, SlotDescriptionsSummariseAsTheirNumbers) {
    struct Case {
        const char* description;
        std::int32_t version;
        std::int64_t collected, spent;
        bool logsError;
    };
    // The fields are version, collected and spent. Parsing stops at the first bad number, so
    // "11_abc_3" keeps version 11, loses the 3 and logs one error. Missing fields count as zero
    // without an error, and a fourth field is ignored.
    const Case cases[] = {
        {"11_5000_200", 11, 5000, 200, false}, {"(null)", 0, 0, 0, false}, {"", 0, 0, 0, false},
        {"11_abc_3", 11, 0, 0, true},          {"11_9", 11, 9, 0, false},  {"12_1_2_3", 12, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        LogCapture log;
        SaveMeta meta(SlotMetadata{true, "zqv_v11.bin", c.description, 1});
        EXPECT_EQ(meta.id, "zqv_v11.bin");
        EXPECT_EQ(meta.version, c.version);
        EXPECT_EQ(meta.lifetimeCurrencyCollected, c.collected);
        EXPECT_EQ(meta.lifetimeCurrencySpent, c.spent);
        EXPECT_EQ(log.Count(LogKind::Error), c.logsError ? 1 : 0);
    }
    Save local;
    local.lifetimeCurrencyCollected = 4000;
    local.lifetimeCurrencySpent = 900;
    SaveMeta mine(11, local), cloud(SlotMetadata{true, "x", "11_5000_200", 1});
    EXPECT_EQ(mine.description(), "11_4000_900");
    // 5000 beats 4000 although this side spent only 200 against 900.
    EXPECT_GT(cloud.CompareTo(&mine), 0) << "more gold collected wins before gold spent";
    EXPECT_GT(mine.CompareTo(nullptr), 0);
    EXPECT_LT(SaveMeta(SlotMetadata{true, "x", "(null)", 1}).CompareTo(&mine), 0);
}

/// Two games of one player on two devices: their own data folders and one games-service folder.
struct TwoDevices {
    // Members are built in this order, so the folders exist before the two services that take the
    // path of the first.
    SampleSaves::Folder service{"service"}, a{"device-a"}, b{"device-b"};
    FolderGamesService serviceA{service.path, "player"}, serviceB{service.path, "player"};
    TwoDevices() {
        App::netConnectionToggler().SetToggled(true);
        serviceA.SignIn({});
        serviceB.SignIn({});
        // Signing in is answered through the queue too, so this makes both devices ready before a
        // test begins.
        Deliver();
    }
    ~TwoDevices() {
        // Runs leftover answers while the services and folders still exist, so that none of them
        // reaches the next test.
        Deliver();
        App::netConnectionToggler().SetToggled(false);
    }
    static void Deliver() {
        for (int i = 0; i < 20 && Answers::pending() > 0; ++i) Answers::Deliver();
    }
    /// The bytes in the slot now, as the service reads them.
    std::unique_ptr<Save> SlotState(FolderGamesService& games) {
        std::unique_ptr<Save> state;
        games.OpenSlot(Storage::CURRENT_SAVE_NAME(), {}, [&](ServiceStatus, SlotMetadata slot) {
            // The read starts inside the answer to the open. One Deliver covers both, since it
            // keeps going while answers are pending, and it must finish before `state` is
            // returned.
            games.ReadSlot(slot, [&](ServiceStatus, GamesService::Bytes bytes) { state = SaveCodec::Read(bytes); });
        });
        Deliver();
        return state;
    }
};

TEST(Storage, TwoDataFoldersOnOneGamesServiceConvergeOnTheBetterSave) {
    TwoDevices devices;
    LogCapture log;
    std::vector<std::string> successCards;
    Storage::showSuccess = [&](const std::string& key, std::function<void()>) { successCards.push_back(key); };

    Storage a(devices.a.path, &devices.serviceA), b(devices.b.path, &devices.serviceB);
    a.save().AddCharacter(Character::Ninja);
    // Gives 5000 collected here against 2100 on the other device, so this one is the better save
    // throughout.
    a.save().Deposit(3000, true, false);
    b.save().Deposit(100, true, false);

    // The worse device writes first: its slot is not open yet, so the write opens it and commits.
    b.Write();
    TwoDevices::Deliver();
    ASSERT_NE(devices.SlotState(devices.serviceB), nullptr);
    EXPECT_EQ(devices.SlotState(devices.serviceB)->lifetimeCurrencyCollected, 2100);

    // The better device's write finds a worse state there and replaces it.
    a.Write();
    TwoDevices::Deliver();
    EXPECT_EQ(devices.SlotState(devices.serviceA)->lifetimeCurrencyCollected, 5000);

    // The worse device's restore, as on its next sign-in, takes the better state.
    b.RestoreFromCloud();
    TwoDevices::Deliver();
    EXPECT_EQ(b.save().lifetimeCurrencyCollected, 5000);
    EXPECT_TRUE(b.save().HasCharacter(Character::Ninja));
    // The state just taken equals the one in the slot, so there is nothing left to write.
    EXPECT_FALSE(b.save().hasSignificantChanges());
    // Only the restore that replaced a state shows a card; the two writes before it showed none.
    EXPECT_EQ(successCards, (std::vector<std::string>{"notification_cloud_save_loaded"}));

    // Both go on from the same state; a later write from either keeps the slot at the better one.
    b.save().Deposit(1, true, false);
    b.Write();
    TwoDevices::Deliver();
    a.RestoreFromCloud();
    TwoDevices::Deliver();
    EXPECT_EQ(a.save().lifetimeCurrencyCollected, 5001);
    EXPECT_EQ(devices.SlotState(devices.serviceA)->lifetimeCurrencyCollected, 5001);
    // Both flags must fall once the answers are in, because a cloud write is skipped while one is
    // under way.
    EXPECT_FALSE(a.isCloudSyncing());
    EXPECT_FALSE(b.isCloudSyncing());
    Storage::showSuccess = {};
}

TEST(Storage, ACloudWriteThatOpenedTheSlotAndFoundABetterSaveCommitsTheStateNowHeld) {
    TwoDevices devices;
    LogCapture log;
    Storage a(devices.a.path, &devices.serviceA);
    a.save().Deposit(5000, true, false);
    a.Write();
    TwoDevices::Deliver();

    Storage b(devices.b.path, &devices.serviceB);
    b.save().Deposit(10, true, false);
    b.Write();  // opens the slot first, takes the better state, then commits
    // Nothing has been delivered yet, so the first write is still waiting for its slot.
    EXPECT_TRUE(b.isCloudSyncing());
    b.Write();  // a second cloud write while the first waits is skipped
    TwoDevices::Deliver();
    EXPECT_EQ(b.save().lifetimeCurrencyCollected, 7000);
    auto slot = devices.SlotState(devices.serviceB);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->lifetimeCurrencyCollected, 7000) << "the bytes match the description";
    // The description is made at the commit, not when Write is called. It therefore names the 7000
    // taken from the slot and not the 2010 that this device held at first.
    EXPECT_TRUE(log.Has(LogKind::Info, {"[Storage] saving to cloud with description: 11_7000_0"}));
    EXPECT_FALSE(log.Has(LogKind::Info, {"saving to cloud with description: 11_2010_0"}));
}

TEST(Storage, ALocalStateWithAdsRemovedStaysAgainstACloudStateWithMoreGold) {
    TwoDevices devices;
    LogCapture log;
    Storage a(devices.a.path, &devices.serviceA);
    a.save().Deposit(9000, true, false);
    a.Write();
    TwoDevices::Deliver();
    Storage b(devices.b.path, &devices.serviceB);
    b.save().RemoveAds();
    // The slot holds 11000 collected against 2000 here, but removed ads are compared before gold,
    // so the restore changes nothing.
    b.RestoreFromCloud();
    TwoDevices::Deliver();
    EXPECT_TRUE(b.save().adsRemoved);
    EXPECT_EQ(b.save().lifetimeCurrencyCollected, 2000);
}

}  // namespace

namespace {

TEST(Storage, AConflictInTheSlotKeepsTheVersionWithTheBetterSummary) {
    TwoDevices devices;
    LogCapture log;
    Storage a(devices.a.path, &devices.serviceA), b(devices.b.path, &devices.serviceB);
    // Both open the empty slot, so both hold a handle of the same version.
    a.RestoreFromCloud();
    b.RestoreFromCloud();
    TwoDevices::Deliver();
    a.save().Deposit(4000, true, false);
    // Commits 6000 and moves the slot on, which leaves the other device with a handle to the
    // version before it.
    a.Write();
    TwoDevices::Deliver();
    b.save().Deposit(10, true, false);
    b.Write();  // from the overtaken handle: kept as the conflicting version
    TwoDevices::Deliver();
    // Looks into the service's own file instead of opening the slot, so the check itself does not
    // touch the conflict.
    auto head = Files::ReadText(devices.service.path / "players" / "player" / "slots" / Storage::CURRENT_SAVE_NAME() /
                                "head.yaml");
    ASSERT_TRUE(head);
    EXPECT_NE(head->find("conflict"), std::string::npos) << *head;

    // Opening the slot meets both versions, 6000 and 2010 collected. The one with the better
    // summary stays, and the restore then reads it.
    b.RestoreFromCloud();
    TwoDevices::Deliver();
    EXPECT_EQ(b.save().lifetimeCurrencyCollected, 6000) << "the better of the two versions was kept and read";
    // The other device sees the same result, so the choice was stored in the slot and not just
    // made locally.
    EXPECT_EQ(devices.SlotState(devices.serviceA)->lifetimeCurrencyCollected, 6000);
}

}  // namespace
