/*
 * Loads a run scene from YAML text held in memory and drives it frame by frame, with levels and
 * save in a folder of the test's own. The fixture's constructor does the whole setup, so a test
 * begins with a scene that has started and a hero that has spawned. Tests then raise the hero's
 * events or set its fields in place of real play, step time with Run, and check the scene, its
 * parts and the save. A second fixture repeats this with the tutorial still to do. After a reload
 * the scene must be looked up again.
 */
#include "screens/scenes/main_scene.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "board/game_board.h"
#include "board/level/level_generator.h"
#include "board/level/level_v2.h"
#include "foundation/clock/stepper.h"
#include "foundation/core/dont_destroy_on_load.h"
#include "foundation/core/follow_multi.h"
#include "foundation/sound/audio_player.h"
#include "foundation/sound/simple_music_stepper.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/content.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/text.h"
#include "progression/save/sample_saves.h"
#include "progression/save/storage.h"
#include "run/camera/main_scene_camera.h"
#include "run/health/has_health.h"
#include "run/hud/lifebar.h"
#include "run/input/player_controller_keys.h"
#include "run/input/tutorial.h"
#include "screens/scenes/hud/score_view.h"
#include "screens/widgets/progress_bar.h"

namespace {

/// A run scene of the least that a run needs: the board and its generator over four levels of ten rows, a music of
/// three layers, the camera rig's follow, the life bar, the death screen, and a hero template that stands in for the
/// roster's, a key controller and the tutorial's overlay. The save owns the Ninja and, unless a fixture says
/// otherwise, has done the tutorial.
class RunScene : public ::testing::Test {
protected:
    // The order matters: types, documents and reader first, then the level files, the storage and
    // the save's state, and the scene last, because it reads all of these as it loads and starts.
    explicit RunScene(bool completedTutorial = true) {
        // Each component that the documents below refer to by name is touched here before any
        // document is loaded. A component added to the YAML needs its line here too.
        TypeOf<MainScene>();
        TypeOf<Player>();
        TypeOf<HasHealth>();
        TypeOf<FollowMulti>();
        TypeOf<Lifebar>();
        TypeOf<ProgressBar>();
        TypeOf<Stepper>();
        // The class keyword makes the name mean the type even where a function shares it.
        TypeOf<class DontDestroyOnLoad>();
        TypeOf<Text>();
        TypeOf<ScoreView>();
        TypeOf<StatsBreakdown>();
        TypeOf<GameBoardInfinite>();
        TypeOf<LevelGenerator>();
        TypeOf<SimpleMusicStepper>();
        TypeOf<AudioPlayer>();
        TypeOf<AudioSource>();
        TypeOf<MainSceneCamera>();
        TypeOf<Animation>();
        TypeOf<Animator>();
        TypeOf<PlayerControllerKeys>();
        TypeOf<Tutorial>();
        docs["templates/singletons.yaml"] = "tag: default stepper\ncomponents: {DontDestroyOnLoad: {}, Stepper: {}}\n";
        docs["templates/hero.yaml"] =
            "tag: Player\ncomponents: {HasHealth: {maxHealth: 1}, Player: {characterName: Ninja}}\n";
        // The numbers here set the waits in the tests. The clips last 0.2, 0.3 and 0.2 seconds, so
        // runs of 0.3, 0.34 and 0.24 go just past them, and the death delay of 1 lies between the
        // 0.5 and 1.1 at which it is checked. Paths such as /board name objects of this same
        // scene, so renaming an object means changing its references.
        docs["scenes/main.yaml"] = R"(
objects:
  board: {tag: board, components: {GameBoardInfinite: {width: 3}, LevelGenerator: {board: /board}}}
  # Three layers that loop until the run releases them.
  music:
    tag: music
    components: {SimpleMusicStepper: {}}
    children:
      "0": {components: {AudioSource: {playOnAwake: false}, AudioPlayer: {beatDuration: 8, loopCount: -1}}}
      "1": {components: {AudioSource: {playOnAwake: false}, AudioPlayer: {beatDuration: 8, loopCount: -1}}}
      "2": {components: {AudioSource: {playOnAwake: false}, AudioPlayer: {beatDuration: 8, loopCount: -1}}}
  rig:
    components:
      FollowMulti: {}
      MainSceneCamera: {}
      Animation:
        clips: [{name: camera_start, length: 0.2}, {name: camera_start_tutorial, length: 0.3},
                {name: camera_tutorial_end, length: 0.2}]
        playAutomatically: false
  keys: {components: {PlayerControllerKeys: {}}}
  # The overlay: each step's state follows the step at once.
  tutorial:
    active: false
    components:
      Tutorial: {animator: /tutorial}
      Animator:
        controller:
          defaultState: wait
          parameters: [{name: step, type: int}]
          states: [{name: wait}, {name: hop_right}, {name: hop_left}, {name: hop_right 2}, {name: backflip}]
          transitions:
            - {to: hop_right, conditions: [{parameter: step, mode: equals, value: 1}]}
            - {to: hop_left, conditions: [{parameter: step, mode: equals, value: 2}]}
            - {to: hop_right 2, conditions: [{parameter: step, mode: equals, value: 3}]}
            - {to: backflip, conditions: [{parameter: step, mode: equals, value: 4}]}
  lifebar: {components: {ProgressBar: {startProgress: 1}, Lifebar: {progressBar: /lifebar}}}
  score: {components: {Text: {}, ScoreView: {text: /score}}}
  death:
    active: false
    children: {results: {components: {StatsBreakdown: {startDelay: 0}}}}
  scene controller:
    tag: scene controller
    components:
      MainScene:
        singletonsPrefab: templates/singletons
        fallbackCharacter: templates/hero
        cameraFollow: /rig
        cameraController: /rig
        cameraAnimation: /rig
        levelGenerator: /board
        lifebar: /lifebar
        deathUiDelay: 1
        deathScreen: /death
        statsBreakdown: /death/results
        scoreView: /score
        playerControllers: [/keys]
        tutorial: /tutorial
)";
        // Documents come from the map alone, and a path that is not in it reads as absent. The
        // lambda captures the fixture, so the destructor has to take the reader away again.
        Content::SetReader([this](const std::string& path) -> std::optional<std::string> {
            if (auto it = docs.find(path); it != docs.end()) return it->second;
            return std::nullopt;
        });
        Content::Install(world);
        // The built-in levels: four of ten rows, and the tutorial's, whose start is a row longer than theirs.
        LevelV2 first(LevelV2::TUTORIAL_LEVEL_NAME, 10, 0);
        first.startSection = std::make_shared<BoardSectionV2>("start", 5);
        first.Save(folder.path / "levels");
        for (const char* name : {"a", "b", "c", "d"}) {
            LevelV2 level(name, 10, 0);
            // The two sections, 4 and 6 rows, add up to the level's length of 10. The depth test
            // counts on this when it turns distances into levels.
            level.startSection = std::make_shared<BoardSectionV2>("start", 4);
            level.sections.push_back(std::make_shared<BoardSectionV2>("rest", 6));
            level.Save(folder.path / "levels");
        }
        // Earlier roots go first, so that the generator finds only the levels saved just above.
        Resources::ClearRoots();
        Resources::AddRoot(folder.path);
        DataFolder::Set(folder.path);
        Preferences::SetInt("music", 0);  // the layers are watched, not heard
        // Dropped after the data folder has changed, so that the save used below belongs to this
        // folder.
        Storage::DropInstance();
        save().AddCharacter(Character::Ninja);
        // Has to be set before the scene loads, as the scene picks its board and hands out the
        // controls at its start.
        save().completedTutorial = completedTutorial;
        BaseScene::SetCurrentScene(BaseScene::Scene::Main);          // so that the run is a retry
        world.SetBuildList({"splash", "character select", "main"});  // so that a reload finds the run
        world.LoadScene("main");
        world.Frame(0.02f);  // loads the scene at its end
        world.Frame(0.02f);  // starts it
        scene = World::Current().FindWithTag("scene controller")->GetComponent<MainScene>();
    }
    ~RunScene() override {
        // Reader, preference, resource roots and storage are shared by the whole process, so they
        // are put back here for the next test.
        Content::SetReader({});
        Preferences::DeleteKey("music");
        Resources::ClearRoots();
        Storage::DropInstance();
    }

    Save& save() { return Storage::instance().save(); }
    void Run(float seconds) {
        // Counts whole frames of 0.02 and rounds to the nearest, so that a product such as 0.34 *
        // 50 that lands a hair under 17 does not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) world.Frame(0.02f);
    }

    // Members are destroyed in reverse order, so the world goes before the folder and the
    // documents it was loaded from.
    std::map<std::string, std::string> docs;
    SampleSaves::Folder folder{"run-scene"};
    World world;
    // Not an owner: a reload destroys the scene, and a test that reloads must look it up again
    // before using it.
    MainScene* scene = nullptr;
};

TEST_F(RunScene, TheSpawnedHeroIsWiredToTheRunAndTheFirstHopStartsIt) {
    Player* hero = scene->player();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->transform().position(), Vec3(0, 0, 0));
    Lifebar* bar = scene->lifebar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(hero->lifebar(), bar);
    ASSERT_EQ(scene->cameraFollow->targets.size(), 1u);
    EXPECT_EQ(scene->cameraFollow->targets[0].get(), &hero->gameObject()) << "the camera follows the hero";
    EXPECT_TRUE(bar->paused()) << "nothing drains before the first hop";
    EXPECT_FALSE(scene->running());
    EXPECT_EQ(BaseScene::currentScene(), BaseScene::Scene::Main);

    // Raises the hero's own event, so the run starts without any input or board movement.
    hero->onMoveStart.Raise(Index2{1, 1});
    EXPECT_TRUE(scene->running());
    EXPECT_FALSE(bar->paused());
    Run(0.5f);
    // The tolerance is a little more than one frame, so it does not matter whether the frame of
    // the first hop counts.
    EXPECT_NEAR(scene->runTime, 0.5f, 0.03f);
    EXPECT_LT(bar->progress(), 1) << "the bar drains once the run runs";
}

TEST_F(RunScene, ARetryFramesAtOnceWhileARunFromCharacterSelectPlaysTheIntroFirst) {
    EXPECT_TRUE(scene->cameraController->enabled()) << "a reload of the run is a retry";

    // The constructor loaded the scene as a retry. Changing the recorded scene before the second
    // load makes the same scene start as a fresh run.
    BaseScene::SetCurrentScene(BaseScene::Scene::CharacterSelect);
    world.LoadScene("main");
    // Two frames, as in the constructor: one to load the scene at its end, one to start it.
    Run(0.04f);
    scene = World::Current().FindWithTag("scene controller")->GetComponent<MainScene>();
    EXPECT_FALSE(scene->cameraController->enabled()) << "the intro clip plays first";
    Run(0.3f);
    EXPECT_TRUE(scene->cameraController->enabled());
}

TEST_F(RunScene, GoldIsDepositedAsItIsCollected) {
    int before = save().currency;
    // The run has not started and nobody has died, so the gold must reach the save from the event
    // itself and not from the booking at the death.
    scene->player()->onCollectCurrecy.Raise(25, Vec3(0), false);
    EXPECT_EQ(save().currency, before + 25);
}

TEST_F(RunScene, ADeathBooksTheRunAndTheScoreStaysAfterTheHeroHasGone) {
    Player* hero = scene->player();
    hero->onMoveStart.Raise(Index2{1, 1});
    hero->points = 101;
    hero->coins = 7;
    hero->bestKillStreak = 3;
    std::int64_t xp = save().GetCurrentCharacter()->xp;
    EXPECT_FALSE(save().HasHighScores());

    // Without a killer, and with the bar not empty, the death is filed as unknown.
    scene->OnPlayerKilled(nullptr);
    EXPECT_FALSE(scene->running());
    EXPECT_EQ(save().GetHighScore(Save::ScoreType::Score()).amount, 101);
    EXPECT_EQ(save().GetHighScore(Save::ScoreType::KillStreak()).amount, 3);
    EXPECT_EQ(save().GetCurrentCharacter()->xp, xp + 101) << "no boosts: the points alone";
    EXPECT_EQ(save().deathTypeCount["unknown"], 1);
    EXPECT_TRUE(save().hasSignificantChanges());

    // Removes the hero while the death screen is still waiting, so the score shown later cannot be
    // read from it.
    Destroy(hero->gameObject());
    Run(0.5f);
    EXPECT_FALSE(scene->deathScreen->activeSelf()) << "the death screen waits for the delay";
    Run(0.6f);
    EXPECT_TRUE(scene->deathScreen->activeSelf());
    const GameObject* score = GameObject::Find("score");
    EXPECT_EQ(score->GetComponent<Text>()->text, "101") << "kept from the hero that has gone";
    EXPECT_EQ(score->GetComponent<ScoreView>(), nullptr) << "and counted no further";
}

TEST_F(RunScene, AnEmptyBarKillsTheHeroAndTheRunIsBookedOnce) {
    scene->player()->onMoveStart.Raise(Index2{1, 1});
    // The death follows inside this call: the checks below run before any further frame.
    scene->lifebar->SetAmount(0);
    EXPECT_FALSE(scene->running());
    EXPECT_EQ(save().deathTypeCount["lifebar_depleted"], 1);
    EXPECT_FALSE(scene->cameraController->enabled()) << "the camera stops framing at the death";
    // Takes from a bar that is already empty, which must not count as a second death.
    scene->lifebar->AddAmount(-1);
    Run(0.1f);
    EXPECT_EQ(save().deathCount(), 1);
}

TEST_F(RunScene, OneSkipEndsTheWaitAfterDeathButNotWithinItsCooldown) {
    // A delay of 10 is far beyond the 1.6 seconds this test lasts, so only the skip can bring up
    // the screen.
    scene->deathUiDelay = 10;
    scene->OnPlayerKilled(nullptr);
    Run(1.4f);
    scene->SkipScoreAnimations();
    EXPECT_FALSE(scene->deathScreen->activeSelf()) << "refused within 1.5 of the death";
    Run(0.2f);
    scene->SkipScoreAnimations();
    EXPECT_TRUE(scene->deathScreen->activeSelf()) << "the wait ends at once";
    EXPECT_TRUE(scene->skipDeathUiSlideDown);
}

TEST_F(RunScene, TheDepthSetsTheBarsDifficultyReleasesMusicLayersAndCountsLevelsReached) {
    Player* hero = scene->player();
    auto* music = World::Current().FindWithTag("music")->GetComponent<SimpleMusicStepper>();
    EXPECT_EQ(scene->loopableAudioPlayers, (std::vector<int>{0, 1, 2}));

    // The distance is one more than the skipped rows, as the hero stands on its first row. A loop
    // count of -1 means the layer still loops, 0 that it has been released.
    hero->skippedRows = 14;  // distance 15
    Run(0.04f);
    EXPECT_EQ(music->GetAudioPlayer(0).loopCount, -1) << "the first layer holds up to row 15";
    EXPECT_EQ(music->GetAudioPlayer(1).loopCount, 0) << "the look-ahead releases the second at once";
    EXPECT_EQ(music->GetAudioPlayer(2).loopCount, -1) << "no layer of its own";
    hero->skippedRows = 15;
    Run(0.04f);
    EXPECT_EQ(music->GetAudioPlayer(0).loopCount, 0);

    // With levels of ten rows, 35 / 10 gives level 3 and a remainder of 5 rows, hence a progress
    // of 0.5.
    hero->skippedRows = 34;  // distance 35: half way through level 3
    Run(0.04f);
    EXPECT_EQ(scene->lifebar->level(), 3);
    EXPECT_FLOAT_EQ(scene->lifebar->levelProgress(), 0.5f);

    scene->OnPlayerKilled(nullptr);
    // The hero jumped from distance 16 to 35 and never stood in level 2, yet that level is counted
    // too. Every level up to the one reached counts once.
    for (int level : {1, 2, 3}) EXPECT_EQ(save().GetLevelReachedCount(level), 1) << "level " << level;
    EXPECT_EQ(save().GetLevelReachedCount(4), 0);
    EXPECT_EQ(music->GetAudioPlayer(0).loopCount, -1) << "the music keeps looping the layer it reached";
}

TEST_F(RunScene, AFinishedTutorialGivesTheControlsToTheHeroAtOnce) {
    auto* keys = dynamic_cast<PlayerControllerKeys*>(scene->playerControllers.at(0).get());
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->controllable(), scene->player());
    EXPECT_FALSE(scene->tutorial->gameObject().activeSelf());
    auto* board = World::Current().FindWithTag("board")->GetComponent<GameBoardInfinite>();
    EXPECT_NE(board->GetLevelAtRow(0)->name, LevelV2::TUTORIAL_LEVEL_NAME);
}

/// The first run: the save has not done the tutorial, and the run comes from character select.
class FirstRun : public RunScene {
protected:
    // The base constructor has already loaded and started the scene when this body runs, so both
    // references can be resolved here.
    FirstRun() : RunScene(false) {
        keys = dynamic_cast<PlayerControllerKeys*>(scene->playerControllers.at(0).get());
        tutorial = scene->tutorial.get();
    }
    PlayerControllerKeys* keys = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(FirstRun, TheTutorialTakesTheControlsAfterItsCameraClipAndItsEndBooksIt) {
    auto* board = World::Current().FindWithTag("board")->GetComponent<GameBoardInfinite>();
    EXPECT_EQ(board->GetLevelAtRow(0)->name, LevelV2::TUTORIAL_LEVEL_NAME) << "the tutorial's board comes first";
    EXPECT_EQ(keys->controllable(), nullptr) << "no control during the camera clip";
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    // The tutorial's camera clip lasts 0.3 seconds, and 17 frames of 0.02 go just past it.
    Run(0.34f);
    EXPECT_TRUE(tutorial->gameObject().activeSelf());
    EXPECT_EQ(tutorial->step, 1);
    EXPECT_EQ(keys->controllable(), tutorial);
    EXPECT_FALSE(scene->cameraController->enabled()) << "the camera keeps its tutorial pose";

    // Booking the tutorial and handing over the controls happen inside this call, while the camera
    // waits for the end clip of 0.2 seconds.
    tutorial->Complete();
    EXPECT_TRUE(save().completedTutorial);
    EXPECT_EQ(keys->controllable(), scene->player());
    EXPECT_FALSE(scene->cameraController->enabled()) << "until the end clip has played";
    Run(0.24f);
    EXPECT_TRUE(scene->cameraController->enabled());

    // The run after the tutorial is booked like any other.
    scene->player()->points = 12;
    // The tutorial is done by now, so this death is booked. The same death before Complete would
    // leave the save alone.
    scene->OnPlayerKilled(nullptr);
    EXPECT_EQ(save().deathCount(), 1);
    EXPECT_TRUE(save().hasSignificantChanges());
}

TEST_F(FirstRun, ADeathInTheTutorialBooksNothingAndStartsTheRunAgainWithIt) {
    Run(0.34f);
    Player* hero = scene->player();
    hero->onMoveStart.Raise(Index2{1, 1});
    hero->points = 40;
    // Clears the mark for significant changes left by the setup, so that the check below sees only
    // what the death does.
    save().OnPersist();
    hero->GetComponent<HasHealth>()->Kill(nullptr, false);
    EXPECT_FALSE(scene->running());
    EXPECT_EQ(save().deathCount(), 0);
    EXPECT_FALSE(save().HasHighScores());
    EXPECT_FALSE(save().hasSignificantChanges());
    // The reference turns null when the scene is destroyed, which a plain pointer cannot show.
    // Comparing addresses would not do, since the new scene could take the old one's place in
    // memory.
    Ref<MainScene> first(scene);
    Run(0.5f);
    EXPECT_EQ(first.get(), scene) << "the reload waits for the delay";
    // Together with the 0.5 before, 1.1 seconds have passed, just beyond the delay of 1.
    Run(0.6f);
    MainScene* again = World::Current().FindWithTag("scene controller")->GetComponent<MainScene>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(first.get(), nullptr) << "the run has started again, in a new scene";
    EXPECT_FALSE(again->deathScreen->activeSelf());
    EXPECT_FALSE(save().completedTutorial);
}

TEST(RunBooking, KillerNamesAndBoostExperience) {
    // The killer is a game object and needs a world to be created in. The functions tested are
    // static and need no scene.
    World world;
    // The suffix that cloning adds is cut from the name, so all copies of one template count as
    // the same killer.
    GameObject& spikes = GameObject::Create("spikes(Clone)");
    EXPECT_EQ(MainScene::KillerName(&spikes, true), "spikes") << "a killer wins over the bar";
    EXPECT_EQ(MainScene::KillerName(nullptr, true), "lifebar_depleted");
    EXPECT_EQ(MainScene::KillerName(nullptr, false), "unknown");

    std::vector<Boost> boosts{{Boost::Type::XP, TimeSpan{0, 1, 0, 0}, 0.5f},
                              {Boost::Type::XP, TimeSpan{0, 1, 0, 0}, 0.25f},
                              {Boost::Type::XP, TimeSpan{0, 1, 0, 0}, 0.1f}};
    // The shares are added before rounding: 0.5 + 0.25 + 0.1 = 0.85, and 101 * 0.85 = 85.85 goes
    // up to 86. Rounding each boost up on its own would give 51 + 26 + 11 = 88.
    EXPECT_EQ(MainScene::BoostXp(boosts, 101), 86) << "the ceiling of 85.85";
    EXPECT_EQ(MainScene::BoostXp({}, 101), 0);
}

}  // namespace
