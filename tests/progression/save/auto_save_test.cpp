/*
 * Drives the automatic saver with simulated game time and checks when the save is written: after a
 * wait, at once before a scene load, and around quitting. Game sets up a data folder of its own, a
 * fresh Storage and a world whose saver outlives scene loads; the tests step that world and look
 * at the change flag or at the file itself. The last test checks that signing in and a returning
 * network each start a cloud sync.
 */
#include "progression/save/auto_save.h"

#include <gtest/gtest.h>

#include "foundation/core/app.h"
#include "platform/host/answers.h"
#include "platform/host/folder_games_service.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/log_capture.h"
#include "progression/save/sample_saves.h"
#include "progression/save/save_codec.h"
#include "progression/save/storage.h"

namespace {

/// Deposits gold into the save when it goes, as the run scene completes challenges when it is destroyed.
class DepositsWhenDestroyed : public Component {
public:
    static void Describe(Type<DepositsWhenDestroyed>& type) { type.Base<Component>(); }
    int gold = 0;
    // This runs while objects are being torn down, so a write made before that point misses the
    // gold.
    void Destroyed() override { Storage::instance().save().Deposit(gold, true, false); }
};

/// A world with the automatic saver on a lasting object and a keeper of its own data folder.
struct Game {
    // Declared first and so destroyed last: the folder is removed only after the world and its
    // objects are gone.
    SampleSaves::Folder folder{"autosave"};
    LogCapture log;
    World world;
    AutoSave* saver = nullptr;

    Game() {
        // The folder is set before the old instance is dropped, so that the Storage made next
        // opens here and not in the folder of an earlier test.
        DataFolder::Set(folder.path);
        Storage::DropInstance();
        Storage::instance();
        GameObject& singletons = GameObject::Create("singletons");
        world.DontDestroyOnLoad(singletons);
        saver = &singletons.AddComponent<AutoSave>();
        world.Frame(0.05f);  // the new game's changed flag: written on the first frame
    }
    ~Game() { Storage::DropInstance(); }

    Save& save() { return Storage::instance().save(); }
    bool written() { return !save().hasSignificantChanges(); }
    // Decodes the file instead of looking at memory, to show what the next start would find. A
    // readable save has to be there already.
    int goldOnDisk() { return SaveCodec::Read(*Files::ReadBytes(Storage::instance().currentSavePath()))->currency; }
    /// Frames of 0.05 s of game time.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. A product such as 2.9 * 20 may come out just
        // below 58, and the cast alone would then lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) world.Frame(0.05f);
    }
};

TEST(AutoSave, AChangeWaitsForTheCooldownOfGameTimeSinceTheLastWrite) {
    Game game;
    EXPECT_TRUE(game.written()) << "the new game was written on the first frame";
    // The last write was on the first frame. 2 + 2.9 = 4.9 s after it is too early, and three more
    // frames make 5.05 s. The change itself is only 3.05 s old by then, so the wait runs from the
    // write and not from the change.
    game.Run(2);
    game.save().MarkSignificantChange();
    game.Run(2.9);
    EXPECT_FALSE(game.written()) << "not before 5 s";
    game.Run(0.15);
    EXPECT_TRUE(game.written());

    // Paused, game time stands still; a scene load writes at once and starts the wait again.
    game.save().Deposit(10, true, false);
    game.world.SetTimeScale(0);
    game.Run(10);
    EXPECT_FALSE(game.written());
    App::beforeLoadScene.Raise();
    EXPECT_TRUE(game.written());
    EXPECT_EQ(game.goldOnDisk(), 2010);
    game.world.SetTimeScale(1);
    double wait = game.saver->timeSinceSave();
    App::beforeLoadScene.Raise();
    EXPECT_EQ(game.saver->timeSinceSave(), wait) << "a load without changes writes nothing";
}

TEST(AutoSave, QuittingWritesOnceTheSceneAndItsCardsHaveEnded) {
    Game game;
    GameObject::Create("run scene").AddComponent<DepositsWhenDestroyed>().gold = 100;
    GameObject& card = GameObject::Create("card");
    game.world.DontDestroyOnLoad(card);
    card.AddComponent<DepositsWhenDestroyed>().gold = 7;
    game.world.Frame(0.05f);
    // The scene's object goes first and its 100 is written: 2,000 + 100. The lasting card goes
    // after that write, so its 7 reaches the file only through AfterQuit.
    game.world.Quit();
    EXPECT_EQ(game.goldOnDisk(), 2100) << "what the scene's teardown changed is in the file";
    AutoSave::AfterQuit();
    EXPECT_EQ(game.goldOnDisk(), 2107) << "and what the last lasting objects changed";
}

TEST(AutoSave, SigningInAndTheNetworkComingBackAskForARestore) {
    Game game;
    SampleSaves::Folder service("autosave-service");
    auto games = std::make_unique<FolderGamesService>(service.path, "player");
    FolderGamesService& folderService = *games;
    GamesService::Install(std::move(games));
    // The network is on before the sign-in, so the sync seen after the next frame comes from
    // signing in.
    App::netConnectionToggler().SetToggled(true);
    auto deliver = [] {
        for (int i = 0; i < 20 && Answers::pending() > 0; ++i) Answers::Deliver();
    };

    folderService.SignIn({});
    deliver();
    game.world.Frame(0.05f);
    EXPECT_TRUE(Storage::instance().isCloudSyncing()) << "the first frame signed in asks for a restore";
    deliver();
    game.world.Frame(0.05f);
    EXPECT_FALSE(Storage::instance().isCloudSyncing()) << "only once";

    // Switching the network back on asks for a sync at once, without waiting for a frame.
    App::netConnectionToggler().SetToggled(false);
    App::netConnectionToggler().SetToggled(true);
    EXPECT_TRUE(Storage::instance().isCloudSyncing());
    deliver();

    folderService.SignOut();
    game.world.Frame(0.05f);
    // A new service that nobody has signed in to takes the place of the one above, and
    // folderService is not used after this line.
    GamesService::Install(std::make_unique<FolderGamesService>(game.folder.path / "games-service", "player"));
    App::netConnectionToggler().SetToggled(false);
}

}  // namespace
