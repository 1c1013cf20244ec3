/*
 * Carries one run from the hero's spawn to the results. Created makes the hero and SetPlayer hands
 * it to the board, the effects and the HUD; Started then chooses between an immediate start, the
 * intro and the tutorial. The first move starts the run time, and Frame feeds the life bar and the
 * music. A death freezes the figures, books them in the save and prepares the result panels, which
 * open after a delay that the player can cut short. A death before the tutorial is done only
 * reloads the scene.
 */
#include "screens/scenes/main_scene.h"

#include "board/view/ambience.h"
#include "board/view/game_board_view.h"
#include "effects/juice.h"
#include "run/buffs/buffs_view.h"
#include "run/input/player_controller.h"
#include "run/items/inventory.h"
#include "run/items/inventory_panel.h"
#include "run/items/item_button.h"
#include "run/player/restrict_player_to_x.h"
#include "run/view/death_blood.h"
#include "run/view/player_view.h"
#include "screens/scenes/hud/points_emitter.h"
#include "screens/scenes/hud/score_view.h"

#include <cmath>

#include "board/level/level_generator.h"
#include "effects/blob_shadow_renderer.h"
#include "foundation/core/app.h"
#include "foundation/core/follow_multi.h"
#include "foundation/core/x_animation.h"
#include "foundation/sound/audio_player.h"
#include "foundation/sound/simple_music_stepper.h"
#include "foundation/sound/sound_effects.h"
#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/host/games_service.h"
#include "platform/render/camera.h"
#include "platform/scene/content.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "progression/characters/character_prefabs.h"
#include "progression/save/social_ids.h"
#include "progression/save/storage.h"
#include "run/camera/main_scene_camera.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/hud/charge_bar.h"
#include "run/hud/lifebar.h"
#include "run/hud/lifebar_audio.h"
#include "run/input/tutorial.h"
#include "run/player/player.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"
#include "screens/results/boost_panel_simple.h"
#include "screens/results/high_score_breakdown.h"
#include "screens/settings/settings_panel.h"
#include "services/analytics/analytics.h"

namespace {

/// The music layers: the track released while its condition on the row d and the level index k plus the look-ahead
/// holds. A released track plays out its pass and the music moves on.
void ReleaseMusicLayers(SimpleMusicStepper& music, int distance, int k) {
    // Each pair is a level and the track it releases. At k = 3 the tracks 1, 3 and 5 are released,
    // and track 0 as well once the distance is past 15.
    static constexpr std::pair<int, int> byLevel[] = {{1, 1},  {2, 3},  {3, 5},  {4, 6},  {5, 9},
                                                      {6, 11}, {7, 13}, {8, 15}, {9, 17}, {10, 18}};
    auto& tracks = music.GetAudioPlayers();
    auto release = [&](int index) {
        // A track list shorter than the table is fine: indices beyond its end are skipped.
        if (index < static_cast<int>(tracks.size()))
            if (AudioPlayer* track = tracks[index].get()) track->loopCount = 0;
    };
    if (distance > 15) release(0);
    for (auto [level, track] : byLevel)
        if (k >= level) release(track);
}

// The search begins at the front again after each removal, so a match formed by a removal goes
// too. The part must not be empty: an empty one is found every time and the loop would not end.
void RemoveAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

}  // namespace

// The strings are the names that content uses for these members, so changing one also means
// changing the scenes that refer to it.
void MainScene::Describe(Type<MainScene>& type) {
    type.Base<BaseScene>()
        .Field("cameraAnimation", &MainScene::cameraAnimation)
        .Field("chargeBar", &MainScene::chargeBar)
        .Field("cameraFollow", &MainScene::cameraFollow)
        .Field("uiAnimation", &MainScene::uiAnimation)
        .Field("ambienceAnimation", &MainScene::ambienceAnimation)
        .Field("levelGenerator", &MainScene::levelGenerator)
        .Field("gameBoardView", &MainScene::gameBoardView)
        .Field("ambience", &MainScene::ambience)
        .Field("juice", &MainScene::juice)
        .Field("pointsEmitter", &MainScene::pointsEmitter)
        .Field("coinTextEmitter", &MainScene::coinTextEmitter)
        .Field("keyTextEmitter", &MainScene::keyTextEmitter)
        .Field("playerControllers", &MainScene::playerControllers)
        .Field("weaponButton", &MainScene::weaponButton)
        .Field("specialButton", &MainScene::specialButton)
        .Field("buffsView", &MainScene::buffsView)
        .Field("inventoryPanel", &MainScene::inventoryPanel)
        .Field("deathBlood", &MainScene::deathBlood)
        .Field("scoreView", &MainScene::scoreView)
        .Field("lifebar", &MainScene::lifebar)
        .Field("cameraController", &MainScene::cameraController)
        .Field("deathUiDelay", &MainScene::deathUiDelay)
        .Field("deathUiSkipper", &MainScene::deathUiSkipper)
        .Field("deathPillar", &MainScene::deathPillar)
        .Field("deathScreen", &MainScene::deathScreen)
        .Field("statsBreakdown", &MainScene::statsBreakdown)
        .Field("boostPanel", &MainScene::boostPanel)
        .Field("highScores", &MainScene::highScores)
        .Field("fallbackCharacter", &MainScene::fallbackCharacter)
        .Field("tutorial", &MainScene::tutorial)
        .Field("devModePanel", &MainScene::devModePanel)
        .Field("dailyChallengeNotification", &MainScene::dailyChallengeNotification)
        .Property("running", &MainScene::running)
        .Field("runTime", &MainScene::runTime)
        .Action("Reload", &MainScene::Reload)
        .Action("LoadCharacterSelect", &MainScene::LoadCharacterSelect)
        .Action("LoadShopScene", &MainScene::LoadShopScene)
        .Action("SkipScoreAnimations", &MainScene::SkipScoreAnimations)
        .Action("ShowLeaderboards", &MainScene::ShowLeaderboards)
        .Action("ShowScore", &MainScene::ShowScore)
        .Action("StartMusic", &MainScene::StartMusic)
        .Action("StartTutorial", &MainScene::StartTutorial)
        .Action("OnIntroCameraComplete", &MainScene::OnIntroCameraComplete)
        .Action("OnTutorialIntroCameraComplete", &MainScene::OnTutorialIntroCameraComplete)
        .Action("OnTutorialEndCameraComplete", &MainScene::OnTutorialEndCameraComplete)
        .Action("OnStatsBreakdownComplete", &MainScene::OnStatsBreakdownComplete);
}

void MainScene::Created() {
    Save& save = Storage::instance().save();
    // With no character to play, the scene hands over to character select at once. No hero is
    // made, so player() stays null for whatever still runs here.
    if (!save.HasACharacter()) {
        SetCurrentScene(Scene::Splash);
        App::LoadScene(Scene::CharacterSelect);
        return;
    }
    const CharacterPrefabs::CharacterRequirements* entry = CharacterPrefabs::GetCharacter(save.currentCharacter);
    // The fallback template serves both a character without an entry and an entry without a model.
    const GameObject* prefab = entry && entry->model ? entry->model.get() : fallbackCharacter.get();
    if (!prefab) {
        Log::Error("the run scene has no template for the character {}", static_cast<int>(save.currentCharacter));
        return;
    }
    GameObject& hero = Content::Instantiate(*prefab, Vec3{0, 0, 0}, Quat{1, 0, 0, 0});
    if (Player* spawned = hero.GetComponent<Player>())
        SetPlayer(spawned);
    else
        Log::Error("the character template {} has no Player", prefab->name);
    // The shadows' renderer keeps to the camera rig, so that the shadows near the camera are the ones drawn.
    if (BlobShadowRenderer* shadows = BlobShadowRenderer::instance())
        if (FollowMulti* follow = shadows->GetComponent<FollowMulti>())
            if (Camera* camera = Camera::main()) follow->targets = {&camera->transform().root().gameObject()};
    SetCurrentScene(Scene::Main);
    if (Ambience* air = ambience.get())
        if (GameBoardView* view = gameBoardView.get(); view && !view->environments.empty())
            air->ChangeEnvironment(view->environments.front());
    // The developer panel follows the settings panel's developer mode.
    OnDevModeSet(SettingsPanel::isDevMode());
    // The event is static and outlives the scene, so Destroyed has to take this handler off again.
    SettingsPanel::onDevModeSet.Add(this, &MainScene::OnDevModeSet);
}

void MainScene::OnDevModeSet(bool devMode) {
    if (GameObject* panel = devModePanel.get()) panel->SetActive(devMode);
}

// Binds the hero to everything in the scene that follows it. Most scene references are optional
// and are tested before use, so a scene may leave out a panel or an emitter.
void MainScene::SetPlayer(Player* player) {
    player_ = player;
    if (!player) return;
    Save& save = Storage::instance().save();
    player->transform().SetPosition({0, 0, 0});
    player->CalculateIndex();
    if (const CharacterStats* stats = save.GetCurrentCharacter()) player->Initialize(*stats, Scene::Main);
    if (HasHealth* health = player->GetComponent<HasHealth>()) health->onKilled.Add(this, &MainScene::OnPlayerKilled);
    player->onCollectCurrecy.Add(this, &MainScene::OnCollectCurrency);
    player->SetLifebar(lifebar.get());
    player->SetChargeBar(chargeBar.get());
    // The timers stay off until OnPlayerFirstMove hears the first step, which also sets running_.
    player->SetTimersEnabled(false);
    player->onMoveStart.Add(this, &MainScene::OnPlayerFirstMove);
    // Tells Destroyed whether the first-move handler is still attached; the handler clears it when
    // it takes itself off.
    subscribedFirstMove_ = true;
    // Added only when the template doesn't bring one, so that the hero doesn't carry two.
    if (!player->GetComponent<RestrictPlayerToX>()) player->gameObject().AddComponent<RestrictPlayerToX>();
    player->levelGenerator = levelGenerator;
    // The tutorial's own start comes first until the tutorial is done.
    // Editor sections come with the settings panel's choice of folder; until then the built-in levels only.
    if (levelGenerator)
        levelGenerator->Initialize(player, !save.completedTutorial,
                                   SettingsPanel::GetUseEditorSections() ? SettingsPanel::GetEditorSectionsPath() : "");
    if (GameBoardView* view = gameBoardView.get()) view->SetPlayer(player);
    // The hero wears the skin chosen in character select.
    playerView = player->gameObject().GetComponentInChildren<PlayerView>(true);
    if (PlayerView* view = playerView.get())
        if (const CharacterStats* stats = save.GetCurrentCharacter())
            view->SetSkin(CharacterPrefabs::GetCharacterSkin(player->type, stats->selectedSkin()));
    if (Juice* feedback = juice.get()) feedback->SetPlayer(player);
    if (PointsEmitter* emitter = pointsEmitter.get()) emitter->SetPlayer(player);
    if (CoinTextEmitter* emitter = coinTextEmitter.get()) emitter->SetPlayer(player);
    if (KeyTextEmitter* emitter = keyTextEmitter.get()) emitter->SetPlayer(player);
    if (Inventory* inventory = player->inventory.get()) {
        if (ItemButton* button = weaponButton.get()) button->SetPlayer(player, inventory->weaponSlot());
        if (ItemButton* button = specialButton.get()) button->SetPlayer(player, inventory->specialSlot());
    }
    if (BuffsView* bar = buffsView.get()) bar->SetPlayer(player);
    // The panel takes its colours from the hero's view, so this must come after the lookup of
    // playerView above.
    if (InventoryPanel* panel = inventoryPanel.get())
        if (PlayerView* view = playerView.get())
            panel->SetColors(std::vector<Color>(view->uiColors().begin(), view->uiColors().end()));
    if (DeathBlood* blood = deathBlood.get()) blood->SetPlayer(player);
    if (ScoreView* score = scoreView.get()) score->SetPlayer(player);
    // The hero is added to the targets the camera already follows and replaces none of them.
    if (cameraFollow) cameraFollow->targets.push_back(&player->gameObject());
}

void MainScene::Started() {
    if (GameObject* holder = World::Current().FindWithTag("music")) music_ = holder->GetComponent<SimpleMusicStepper>();
    if (SimpleMusicStepper* music = music_.get()) {
        music->VolumeTo(1, 3);
        // A stepper that already stands past its first track is stopped and rewound, so that the
        // run begins with track 0.
        if (music->currentIndex > 0) {
            music->Stop();
            music->Reset();
            music->currentIndex = 0;
        }
        auto& tracks = music->GetAudioPlayers();
        // The endless tracks are noted before the run starts, because Frame later sets loopCount
        // to 0 on released tracks and so wipes out the mark that tells them apart.
        loopableAudioPlayers.clear();
        for (int i = music->currentIndex; i < static_cast<int>(tracks.size()); ++i)
            if (tracks[i] && tracks[i]->loopCount < 0) loopableAudioPlayers.push_back(i);
    }

    Save& save = Storage::instance().save();
    if (save.completedTutorial) {
        // The hero answers the controls from here on, also while the intro clip plays.
        // A retry starts at once; a run entered from character select plays the intro first.
        BindControllersToPlayer();
        if (previousScene() != Scene::CharacterSelect) {
            StartMusic();
            if (ambienceAnimation) ambienceAnimation->Play("fog_start");
            // A retry has no camera clip to wait for, so the controller is enabled right here
            // instead of in OnIntroCameraComplete.
            EnableCameraController();
        } else {
            if (ambienceAnimation) ambienceAnimation->Play("fog_start_slow");
            if (uiAnimation) uiAnimation->Play("scene_ui_off");
            // Without a camera animation the handler is called directly. Otherwise the music, the
            // camera controller and the HUD, which was just switched off, would wait for a clip
            // that never ends.
            if (cameraAnimation)
                XAnimation::Play(*cameraAnimation, "camera_start", [this] { OnIntroCameraComplete(); });
            else
                OnIntroCameraComplete();
        }
    } else {
        // The first run: the controllers stay unbound until the tutorial takes them.
        if (ambienceAnimation) ambienceAnimation->Play("fog_start_slow");
        if (uiAnimation) uiAnimation->Play("scene_ui_off");
        // The same rule holds for the tutorial: with no clip to wait for, it starts at once.
        if (cameraAnimation)
            XAnimation::Play(*cameraAnimation, "camera_start_tutorial", [this] { OnTutorialIntroCameraComplete(); });
        else
            OnTutorialIntroCameraComplete();
    }

    // A daily challenge that has begun since the player last looked gets its card.
    if (auto daily = save.dailyChallenge();
        daily && !save.isFirstDailyChallenge() && daily->hasStarted() && !daily->viewed && dailyChallengeNotification)
        if (NotificationPanel* cards = NotificationPanel::instance())
            if (Notification* card = Content::Instantiate(*dailyChallengeNotification).GetComponent<Notification>())
                cards->QueueNotification(card);

    // Challenges that have not started yet are not told of the run; CallAfterRunEnd makes the same
    // test at its end.
    for (const auto& challenge : save.challenges())
        if (challenge->hasStarted()) challenge->BeforeRunStart(player(), save);
    if (auto daily = save.dailyChallenge(); daily && daily->hasStarted()) daily->BeforeRunStart(player(), save);
    // The active boosts are asked for once, at the start. BookRun computes the bonus from this
    // list and the boost panel shows the same one.
    xpBoosts = save.GetActiveBoosts(Boost::Type::XP);
}

// A missing hero counts as dead, while a hero without a health component counts as alive.
bool MainScene::playerDead() const {
    Player* p = player();
    if (!p) return true;
    HasHealth* health = p->GetComponent<HasHealth>();
    return health && health->killed;
}

// The ends of camera clips lead here and can come after the hero's death. The test keeps them from
// turning on again the controller that OnPlayerKilled turned off.
void MainScene::EnableCameraController() {
    if (cameraController && !playerDead()) cameraController->SetEnabled(true);
}

void MainScene::BindControllersToPlayer() {
    Player* p = player();
    for (const auto& controller : playerControllers)
        if (PlayerController* c = controller.get()) c->SetPlayer(p, p);
}

// Ends the intro of a run entered from character select. The controls were bound in Started, so
// the hero may already have moved, or even died, by now.
void MainScene::OnIntroCameraComplete() {
    EnableCameraController();
    StartMusic();
    if (uiAnimation) uiAnimation->Play("main_scene_ui_slide_in");
}

// Only the top of the HUD slides in here. The bottom follows when the tutorial's hops are done,
// and the camera controller waits for the clip after the whole tutorial.
void MainScene::OnTutorialIntroCameraComplete() {
    StartTutorial();
    StartMusic();
    if (uiAnimation) uiAnimation->Play("main_scene_ui_top_slide_in");
}

void MainScene::StartTutorial() {
    Tutorial* guide = tutorial.get();
    if (!guide) {
        Log::Error("the run scene has no tutorial to start");
        return;
    }
    std::vector<PlayerController*> controllers;
    for (const auto& controller : playerControllers) controllers.push_back(controller.get());
    guide->Initialize(player(), controllers);
    // StartTutorial can also be called from content, so it may run twice. The earlier handlers go
    // first; otherwise each step of the tutorial would be answered twice.
    if (Tutorial* old = listenedTutorial_.get()) {
        old->onHopsComplete.Remove(this, &MainScene::OnTutorialHopsComplete);
        old->onComplete.Remove(this, &MainScene::OnFirstRunTutorialComplete);
    }
    guide->onHopsComplete.Add(this, &MainScene::OnTutorialHopsComplete);
    guide->onComplete.Add(this, &MainScene::OnFirstRunTutorialComplete);
    listenedTutorial_ = guide;
}

void MainScene::OnTutorialHopsComplete() {
    if (uiAnimation) uiAnimation->Play("main_scene_ui_bottom_slide_in");
}

// From here on a death is booked like that of a normal run, since OnPlayerKilled tests the flag
// set here.
void MainScene::OnFirstRunTutorialComplete() {
    // Booked with the rest of the run at its end, which marks the save changed.
    Storage::instance().save().completedTutorial = true;
    if (cameraAnimation)
        XAnimation::Play(*cameraAnimation, "camera_tutorial_end", [this] { OnTutorialEndCameraComplete(); });
    else
        OnTutorialEndCameraComplete();
}

void MainScene::OnTutorialEndCameraComplete() { EnableCameraController(); }

// Relies on Started having found the stepper; with music switched off in the settings it does
// nothing.
void MainScene::StartMusic() {
    if (SimpleMusicStepper* music = music_.get(); music && SettingsPanel::GetMusicEnabled()) music->Play();
}

// Works once per hero: it takes itself off the event, then starts the timers and the run time, so
// waiting before the first move doesn't count.
void MainScene::OnPlayerFirstMove(Index2) {
    if (Player* p = player()) p->onMoveStart.Remove(this, &MainScene::OnPlayerFirstMove);
    subscribedFirstMove_ = false;
    if (Player* p = player()) p->SetTimersEnabled(true);
    running_ = true;
}

// Gold goes into the save at each pick-up and not at the end of the run. The player's own coin
// count, which FiguresOf copies, serves the results and the scores.
void MainScene::OnCollectCurrency(int amount, Vec3, bool buffed) {
    Storage::instance().save().Deposit(amount, false, buffed);
}

void MainScene::Frame() {
    if (Player* p = player(); p && levelGenerator) {
        int distance = p->distance();
        int level = levelGenerator->GetLevelIndexForRow(distance);
        if (lifebar) {
            lifebar->SetLevel(level);
            lifebar->SetLevelProgress(levelGenerator->GetLevelProgressForRow(distance));
        }
        // The offset makes the music run ahead of the board: at level 2 with an offset of 1, the
        // layers for level 3 are released.
        if (SimpleMusicStepper* music = music_.get()) ReleaseMusicLayers(*music, distance, level + audioEnvOffset);
    }
    // Counts only between the first move and the death, which clears running_.
    if (running_) runTime += World::Current().deltaTime();
}

// A killer takes precedence over an empty life bar. An object called "Spikes(Clone)" is reported
// as "Spikes", so that copies share the name of their template.
std::string MainScene::KillerName(const GameObject* killer, bool lifebarDepleted) {
    if (killer) {
        std::string name = killer->name;
        RemoveAll(name, "(Clone)");
        return name;
    }
    return lifebarDepleted ? "lifebar_depleted" : "unknown";
}

// Gives the bonus alone, without the run's points, and rounds it up: a total multiplier of 0.5 on
// 101 points gives 51.
std::int64_t MainScene::BoostXp(std::span<const Boost> boosts, std::int64_t points) {
    return static_cast<std::int64_t>(std::ceil(Boost::GetMultiplierTotal(boosts) * static_cast<float>(points)));
}

// Taken once at the death, so that the booking, the results and the final score label all work
// from the same numbers.
MainScene::RunFigures MainScene::FiguresOf(const Player& player) {
    return {player.points,          player.coins, player.distance(),   player.bestKillStreak,
            player.chestsCollected, player.type,  player.characterName};
}

// Writes the finished run into the save and returns what the results need to know about the time
// before it. The order matters: whatever describes the old state is read before the call that
// changes it.
MainScene::Booking MainScene::BookRun(Save& save, const RunFigures& run, const std::string& killerName) {
    Booking booking;
    booking.hadBest = save.HasHighScores();
    save.OnDeath(killerName);
    GamesService& games = GamesService::Current();
    // Online reports need a signed-in player; the scores in the save are submitted below either
    // way.
    if (games.isSignedIn()) {
        auto report = [this](bool success) { OnScoreReported(success); };
        games.ReportScore(run.points, SocialIds::score(), report);
        games.ReportScore(run.distance, SocialIds::distance(), report);
        games.ReportScore(run.bestKillStreak, SocialIds::kill_streak(), report);
        games.ReportScore(run.coins, SocialIds::gold_collected(), report);
    }
    // Must come before SubmitHighScores, or the run could be compared with itself. With an old
    // best of 900 and 1000 points the delta is 100; read afterwards it could be 0. It is negative
    // when the run falls short.
    booking.delta = run.points - save.GetHighScore(Save::ScoreType::Score()).amount;
    save.SubmitHighScores(run.points, run.distance, run.coins, run.bestKillStreak);
    if (CharacterStats* stats = save.GetCurrentCharacter()) {
        // Kept before AddXp changes it, since the results count up from here. With 120 before the
        // run, 100 points and a bonus of 50, startXp is 120 and the character gains 150.
        booking.startXp = stats->xp;
        booking.boostXp = BoostXp(xpBoosts, run.points);
        stats->AddXp(run.points + booking.boostXp);
    }
    if (levelGenerator) {
        int reached = levelGenerator->GetLevelIndexForRow(run.distance);
        // Each level on the way counts, not just the last: reaching index 3 increments 1, 2 and 3.
        // Index 0 is never counted.
        for (int i = 1; i <= reached; ++i) save.IncrementLevelReached(i);
    }
    CallAfterRunEnd(player());
    // Comes last, after the challenges have had their turn with the save, so that it covers their
    // changes too.
    save.MarkSignificantChange();
    return booking;
}

void MainScene::OnScoreReported(bool success) {
    if (!success) Log::Error("Error reporting score");
}

void MainScene::CallAfterRunEnd(Player* p) {
    Save& save = Storage::instance().save();
    for (const auto& challenge : save.challenges())
        if (challenge->hasStarted()) challenge->AfterRunEnd(p, save);
    if (auto daily = save.dailyChallenge(); daily && daily->hasStarted()) daily->AfterRunEnd(p, save);
}

void MainScene::OnPlayerKilled(HealthEffector* killer) {
    Player* p = player();
    if (!p) return;
    if (SimpleMusicStepper* music = music_.get()) {
        auto& tracks = music->GetAudioPlayers();
        for (int index : loopableAudioPlayers)
            if (index >= music->currentIndex && index < static_cast<int>(tracks.size()) && tracks[index]) {
                tracks[index]->loopCount = -1;
                break;
            }
    }
    running_ = false;
    // The figures are copied before the tutorial check, so ShowScore has them after either kind of
    // death.
    figures_ = FiguresOf(*p);
    died_ = true;
    // A death in the tutorial books nothing: the run starts again, tutorial and all.
    if (!Storage::instance().save().completedTutorial) {
        reloadDelay_ = LumoTween::Delay::Make(deathUiDelay, [this] { Reload(); });
        return;
    }

    Vec3 at = p->transform().position();
    // The pillar stands at the hero's x and z but at a fixed height of 0.1, whatever height the
    // hero died at.
    if (deathPillar) Content::Instantiate(*deathPillar, Vec3{at.x, 0.1f, at.z}, Math::Euler({90, 0, 0}));
    Save& save = Storage::instance().save();
    std::string killerName = KillerName(killer ? &killer->gameObject() : nullptr, lifebar && lifebar->depleted());
    // Booking comes before the panels are set up, because they show the values it returns.
    const Booking booking = BookRun(save, figures_, killerName);

    if (cameraController) cameraController->SetEnabled(false);
    if (lifebar)
        if (LifebarAudio* audio = lifebar->GetComponent<LifebarAudio>()) audio->OnPlayerKilled();
    // The character's stats already include this run's experience, so the experience before the
    // run is passed separately.
    if (StatsBreakdown* results = statsBreakdown.get())
        if (CharacterStats* stats = save.GetCurrentCharacter())
            results->Initialize(Storage::instance().shared(), *stats, booking.startXp, figures_, booking.boostXp,
                                !booking.hadBest, booking.delta);
    if (BoostPanelSimple* boosts = boostPanel.get()) boosts->Initialize(xpBoosts);
    // On a first ever run there is no earlier best to list and the panel stays as it is. Otherwise
    // it reads the save after this run's scores have been submitted.
    if (HighScoreBreakdown* best = highScores.get(); best && booking.hadBest) {
        best->Initialize(save);
        best->gameObject().SetActive(true);
    }

    if (cameraAnimation) XAnimation::Play(*cameraAnimation, "camera_end", {});
    if (deathUiSkipper) deathUiSkipper->SetActive(true);
    // Until this delay is over, SkipScoreAnimations ignores presses, so a press made in the moment
    // of death doesn't skip the results.
    skipCooldown_ = LumoTween::Delay::Make(skipCooldownTime);
    // Kept in a member because SkipScoreAnimations may finish it early and Destroyed stops it.
    cameraEndDelay_ = LumoTween::Delay::Make(deathUiDelay, [this] { OnDeathUiDelayElapsed(); });

    Analytics::LogDeath(figures_.characterName, runTime, "none", figures_.points, figures_.distance, figures_.coins,
                        figures_.chestsCollected, killerName, save.currency);
}

void MainScene::OnDeathUiDelayElapsed() {
    StatsBreakdown* results = statsBreakdown.get();
    if (!results) return;
    if (deathScreen) deathScreen->SetActive(true);
    // The completion is tested against a Ref, so results that finish after the scene is gone call
    // nothing.
    Ref<MainScene> self(this);
    results->Play([self] {
        if (MainScene* scene = self.get()) scene->OnStatsBreakdownComplete();
    });
    ShowScore();
}

// Nothing is left to skip once the results are done, so the skipper goes and the buttons come in.
void MainScene::OnStatsBreakdownComplete() {
    if (deathUiSkipper) deathUiSkipper->SetActive(false);
    if (uiAnimation) uiAnimation->Play("death_ui_buttons_slide_in");
}

void MainScene::ShowScore() {
    if (uiAnimation) {
        uiAnimation->Play("main_scene_ui_slide_out");
        // After a skipped delay the slide-out is set straight to its end instead of being played.
        if (skipDeathUiSlideDown) XAnimation::SetNormalizedTime(*uiAnimation, 1);
    }
    // The score stays as it ended: the view that counted it goes.
    ScoreView* view = scoreView.get();
    if (!view) return;
    // After a death, or without a hero, the label takes the frozen figures; a call during a run
    // takes the live points.
    if (Text* text = view->text.get())
        text->SetText(std::to_string(died_ || !player() ? figures_.points : player()->points));
    Destroy(*view);
}

// Works in two stages: a press during the delay opens the results at once, and a later press,
// while they count, finishes the counting.
void MainScene::SkipScoreAnimations() {
    if (skipCooldown_ && skipCooldown_->isRunning()) return;
    StatsBreakdown* results = statsBreakdown.get();
    if (SoundEffects* sounds = SoundEffects::instance())
        sounds->PlaySound("button click", results ? results->transform().position() : transform().position());
    if (cameraEndDelay_ && cameraEndDelay_->isRunning()) {
        // Set before Finish, since finishing the delay runs OnDeathUiDelayElapsed and with it
        // ShowScore, which reads this flag.
        skipDeathUiSlideDown = true;
        cameraEndDelay_->Finish();
        // A fresh cooldown keeps a quick second press from also ending the results that have only
        // just opened.
        skipCooldown_ = LumoTween::Delay::Make(skipCooldownTime);
    } else if (results && results->playing) {
        results->Finish();
    }
}

void MainScene::Reload() { App::ReloadScene(); }
void MainScene::LoadCharacterSelect() { App::LoadScene(Scene::CharacterSelect); }
void MainScene::LoadShopScene() { App::LoadScene(Scene::Shop); }

void MainScene::Destroyed() {
    Player* p = player();
    // The handler is removed only while it is still attached; after the first move it has already
    // taken itself off.
    if (p && subscribedFirstMove_) p->onMoveStart.Remove(this, &MainScene::OnPlayerFirstMove);
    // listenedTutorial_ is the tutorial that holds the handlers, even if the scene's tutorial
    // field has been changed since.
    if (Tutorial* guide = listenedTutorial_.get()) {
        guide->onHopsComplete.Remove(this, &MainScene::OnTutorialHopsComplete);
        guide->onComplete.Remove(this, &MainScene::OnFirstRunTutorialComplete);
    }
    SettingsPanel::onDevModeSet.Remove(this, &MainScene::OnDevModeSet);
    CallAfterRunEnd(p);
    // The delay's callback uses this scene without a Ref, so it must not run once the scene is
    // destroyed.
    if (cameraEndDelay_) cameraEndDelay_->Stop(false);
}

void MainScene::ShowLeaderboards() {
    if (SettingsPanel* panel = SettingsPanel::instance()) panel->ShowLeaderboards();
}
