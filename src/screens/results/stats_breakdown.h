#pragma once
// The end-of-run results: the run's score, gold, distance and best kill streak with their record marks, the
// experience bar with the score counting up beside it, the bonus gold of a character at its highest level, and, once
// the bar has finished, everything that follows a run: the end-of-run advert, the high-score bonus card, the
// challenge cards, the chests found, the skill-point card, the first daily challenge and the free-chest card. All
// cards go through the card panel's queue, one after the other.
//
// The run scene calls, in this order: Initialize at the death (after the run's bests were submitted and its
// experience added), then Play after its death-screen delay, and Finish from its skip control while `playing`.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/action.h"
#include "foundation/tween/delay.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "run/player/character.h"

class Challenge;
class CharacterStats;
class GameObject;
class Notification;
class ParticleSystem;
class Player;
class Save;
class Text;
class XpBar;
struct UiSprite;

class StatsBreakdown : public Component {
public:
    static void Describe(Type<StatsBreakdown>& type);

    /// Gold per point of run experience once the character is at its highest level.
    static constexpr float goldPerXp = 0.075f;
    /// Bonus gold per point by which the best score was beaten.
    static constexpr float bonusGoldMultiplier = 3.0f;

    /// What a run leaves for the results; taken from the player at its death.
    struct RunFigures {
        std::int64_t points = 0;
        std::int32_t coins = 0;
        std::int32_t distance = 0;
        std::int32_t bestKillStreak = 0;
        std::int32_t chestsCollected = 0;
        Character character = Character::Ninja;
        std::string characterName;
    };

    /// Services of higher floors and later parts of the game, installed by them; while one is empty its step is
    /// skipped as the comment says.
    struct Services {
        /// The advert rules for the end-of-run interstitial; none shows no advert.
        std::function<bool()> shouldShowInterstitial;
        std::function<void()> showInterstitial;
        /// The unlock prompt for chests found while adverts are on; none adds the chests and shows them at once.
        std::function<void(int chests, std::function<void()> onComplete)> promptToUnlockChests;
        /// Opens the character select on this character (the next load of it).
        std::function<void(Character)> requestCharacter;
        /// Lights the shop button when the character has a free skill slot.
        std::function<void(GameObject& shopButton, const CharacterStats& stats)> setShopButtonStats;
    };
    static inline Services services;

    float startDelay = 0;  ///< Default-clock time between Play and the bar.
    Ref<XpBar> xpBar;
    Ref<Text> runScoreText, runGoldText, runDistanceText, runKillStreakText;
    Ref<GameObject> scoreTrophyIcon, goldTrophyIcon, distanceTrophyIcon, killStreakTrophyIcon;
    Ref<GameObject> skillPointNotification, bonusGoldNotification, characterRevealNotification,
        characterRevealCheckNotification, freeChestNotification;
    Ref<GameObject> shopButton;
    /// Its object shows only while the bar stands at the character's maximum experience.
    Ref<Text> bonusGoldText;
    Ref<ParticleSystem> bonusGoldParticles;
    Color highScoreColor{1, 0.92f, 0, 1};
    /// The characters' small and medium icons, by the character's number; a missing one takes the first.
    std::vector<std::shared_ptr<UiSprite>> smallIcons, mediumIcons;

    /// Fills the screen from the run. `startXp` is the character's experience before the run's was added; `boostXp`
    /// the boosts' share; `firstPlay` that no best score was saved before; `highScoreDelta` the points minus the best
    /// score saved before (0 when none).
    void Initialize(std::shared_ptr<Save> save, CharacterStats& stats, std::int64_t startXp, const Player& player,
                    std::int64_t boostXp, bool firstPlay, std::int64_t highScoreDelta);
    void Initialize(std::shared_ptr<Save> save, CharacterStats& stats, std::int64_t startXp, const RunFigures& run,
                    std::int64_t boostXp, bool firstPlay, std::int64_t highScoreDelta);
    /// After the start delay plays the bar; `onComplete` runs when the bar has finished, before the cards.
    void Play(Action onComplete = {});
    /// Ends the delay and the bar at once.
    void Finish();

    bool playing = false;
    std::int64_t runXp = 0;
    std::int64_t highScoreDelta = 0;
    std::int32_t chestsCollected = 0;
    bool skillPointGained = false;
    /// The bonus gold paid after the bar (0 below the highest level).
    std::int32_t bonusGold = 0;
    std::string characterName;

    std::shared_ptr<UiSprite> SmallIcon(Character character) const;
    std::shared_ptr<UiSprite> MediumIcon(Character character) const;

    void Frame() override;
    void Destroyed() override;

private:
    void OnXpBarComplete();
    void TryShowSkillPointNotification();
    void TryDailyChallengeCompleteNotification();
    void TryShowFreeChestNotification();
    void PlayCoinBurst();
    Notification* MakeCard(const Ref<GameObject>& original) const;
    void PlayForTable() { Play(); }

    std::shared_ptr<Save> save_;
    std::shared_ptr<UiSprite> characterIcon_;
    std::vector<std::shared_ptr<Challenge>> completeChallenges_;
    std::shared_ptr<LumoTween::Delay> xpDelay_;
    Action onComplete_;
    bool completed_ = false;
};
