#pragma once
// The run scene's controller, where a run begins and ends. It spawns the selected character and wires it to the run
// (life bar, charge bar, level generator, board, camera), plays the intro camera clip or, on a retry, starts at once,
// or, until the saved game records it done, plays the first-run tutorial before it gives the controls over; it
// releases the music's layers as the player gets deeper, times the run, and at the player's death books the run into
// the saved game (best scores, deaths, experience, levels reached, challenges) and shows the death screen, whose
// button starts the next run. Its object carries the tag "scene controller".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/base_scene.h"
#include "foundation/core/index.h"
#include "foundation/tween/delay.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "progression/save/boost.h"
#include "run/player/player.h"
#include "screens/results/stats_breakdown.h"

class Ambience;
class Animation;
class BoostPanelSimple;
class BuffsView;
class CoinTextEmitter;
class DeathBlood;
class InventoryPanel;
class ItemButton;
class Juice;
class KeyTextEmitter;
class PlayerController;
class PlayerView;
class PointsEmitter;
class ScoreView;
class ChargeBar;
class FollowMulti;
class HealthEffector;
class HighScoreBreakdown;
class GameBoardView;
class LevelGenerator;
class Lifebar;
class MainSceneCamera;
class Save;
class SimpleMusicStepper;
class Text;
class Tutorial;

class MainScene : public BaseScene {
public:
    static void Describe(Type<MainScene>& type);

    /// Rows of look-ahead for the music layers.
    static constexpr int audioEnvOffset = 8;
    /// Default-clock time during which a second skip request after death is refused.
    static constexpr float skipCooldownTime = 1.5f;

    /// Clips "camera_start", "camera_start_tutorial", "camera_tutorial_end", "camera_end".
    Ref<Animation> cameraAnimation;
    Ref<ChargeBar> chargeBar;
    /// The camera rig's follow; the player joins its targets.
    Ref<FollowMulti> cameraFollow;
    /// Clips "scene_ui_off", "main_scene_ui_slide_in", "main_scene_ui_top_slide_in", "main_scene_ui_bottom_slide_in",
    /// "main_scene_ui_slide_out", "death_ui_buttons_slide_in".
    Ref<Animation> uiAnimation;
    /// Fog clips "fog_start", "fog_start_slow".
    Ref<Animation> ambienceAnimation;
    Ref<LevelGenerator> levelGenerator;
    /// Builds the rows ahead of the player; its first environment is the starting ambience.
    Ref<GameBoardView> gameBoardView;
    /// The air and light of the place; it starts in the board view's first environment.
    Ref<Ambience> ambience;
    Ref<Lifebar> lifebar;
    /// Enabled once the intro is over.
    Ref<MainSceneCamera> cameraController;
    /// Default-clock time between the death and the death screen.
    float deathUiDelay = 1;
    /// The full-screen control that skips the death sequence.
    Ref<GameObject> deathUiSkipper;
    /// Spawned where the player died.
    Ref<GameObject> deathPillar;
    /// What shows after a death, inactive until then: the results, the best scores and the buttons to go on.
    Ref<GameObject> deathScreen;
    /// The results screen, its boost countdown and the best-scores panel, set up at the death.
    Ref<StatsBreakdown> statsBreakdown;
    Ref<BoostPanelSimple> boostPanel;
    Ref<HighScoreBreakdown> highScores;
    /// Spawned when the save names a character that the roster lacks (or there is no roster).
    Ref<GameObject> fallbackCharacter;
    /// Kill feedback, the floating numbers, the input, the item buttons and the buff bar: each gets the player.
    Ref<Juice> juice;
    Ref<PointsEmitter> pointsEmitter;
    Ref<CoinTextEmitter> coinTextEmitter;
    Ref<KeyTextEmitter> keyTextEmitter;
    std::vector<Ref<PlayerController>> playerControllers;
    Ref<ItemButton> weaponButton;
    Ref<ItemButton> specialButton;
    Ref<BuffsView> buffsView;
    /// Takes the player view's interface colours for the buttons and the charge cells.
    Ref<InventoryPanel> inventoryPanel;
    Ref<DeathBlood> deathBlood;
    /// The in-run score and kill streak.
    Ref<ScoreView> scoreView;
    /// The first-run tutorial's overlay, inactive until the tutorial starts.
    Ref<Tutorial> tutorial;
    /// The developer panel, shown while the developer mode is on.
    Ref<GameObject> devModePanel;
    /// The card that tells of a new daily challenge, queued at the start when one has begun unseen.
    Ref<GameObject> dailyChallengeNotification;

    // Run state.
    Player* player() const { return player_.get(); }
    /// The player's view, found at wiring.
    Ref<PlayerView> playerView;
    /// Wires a player to the run; the scene's creation step calls it with the spawned character.
    void SetPlayer(Player* player);
    bool running() const override { return running_; }
    void SetRunning(bool running) { running_ = running; }
    /// Scaled seconds from the first hop to the death.
    float runTime = 0;
    bool skipDeathUiSlideDown = false;
    /// Indices of the music tracks that loop endlessly at scene start.
    std::vector<int> loopableAudioPlayers;
    /// The experience boosts active at scene start.
    std::vector<Boost> xpBoosts;

    /// Reloads the scene, which starts a new run.
    void Reload();
    void LoadCharacterSelect();
    void LoadShopScene();
    /// One tap skips the wait after death.
    void SkipScoreAnimations();
    /// The games service's leaderboards, through the settings panel.
    void ShowLeaderboards();
    void ShowScore();
    void StartMusic();
    /// Hands the controllers to the tutorial and listens to its two events.
    void StartTutorial();

    // Steps of the run, public for the clips and the tests.
    void OnPlayerKilled(HealthEffector* killer);
    void OnPlayerFirstMove(Index2 delta);
    void OnCollectCurrency(int amount, Vec3 position, bool buffed);
    /// The leaderboards' answer to a score report: a failure is logged, nothing more.
    void OnScoreReported(bool success);
    void OnDevModeSet(bool devMode);
    void OnIntroCameraComplete();
    void OnTutorialIntroCameraComplete();
    void OnTutorialHopsComplete();
    void OnFirstRunTutorialComplete();
    void OnTutorialEndCameraComplete();
    void OnDeathUiDelayElapsed();
    void OnStatsBreakdownComplete();

    /// The killer's name as the deaths are counted: the template name of its object, "lifebar_depleted" when the bar
    /// ran dry, else "unknown".
    static std::string KillerName(const GameObject* killer, bool lifebarDepleted);
    /// The experience that boosts add to a run's points: the ceiling of the multipliers' sum times the points.
    static std::int64_t BoostXp(std::span<const Boost> boosts, std::int64_t points);
    /// What the run scene keeps of a run: the player's object goes at its death, the figures stay.
    using RunFigures = StatsBreakdown::RunFigures;
    static RunFigures FiguresOf(const Player& player);
    const RunFigures& figures() const { return figures_; }

    /// What booking a run found out, for the results.
    struct Booking {
        bool hadBest = false;
        /// The hero's experience before the run, and what the boosts added to the run's points.
        std::int64_t startXp = 0, boostXp = 0;
        /// The run's points less the best score stored before it.
        std::int64_t delta = 0;
    };
    /// Books a finished run into the save: deaths, best scores, experience, levels reached, challenges.
    Booking BookRun(Save& save, const RunFigures& run, const std::string& killerName);

    const std::shared_ptr<LumoTween::Delay>& cameraEndDelay() const { return cameraEndDelay_; }
    /// The wait after a death in the tutorial, at whose end the run starts again.
    const std::shared_ptr<LumoTween::Delay>& reloadDelay() const { return reloadDelay_; }

    void Created() override;
    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    bool playerDead() const;
    void EnableCameraController();
    void BindControllersToPlayer();
    void CallAfterRunEnd(Player* player);

    Ref<Player> player_;
    /// The tutorial whose events this scene listens to.
    Ref<Tutorial> listenedTutorial_;
    RunFigures figures_;
    bool died_ = false;
    bool running_ = false;
    bool subscribedFirstMove_ = false;
    Ref<SimpleMusicStepper> music_;
    std::shared_ptr<LumoTween::Delay> cameraEndDelay_;
    std::shared_ptr<LumoTween::Delay> skipCooldown_;
    std::shared_ptr<LumoTween::Delay> reloadDelay_;
};
