#pragma once
// The experience bar of the end-of-run results: the character's experience counts up from before the run through the
// run's points and then through the bonus of the active XP boosts. Two bars lie on top of each other: the base bar
// follows the run's experience, the bonus bar goes on through the boost part. It writes the level ("LVL 4"), the
// experience inside the level and the level's span ("120", " / 300"), ticks with a rising pitch while the numbers
// change and plays a level-up effect at every change of the level text.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/action.h"
#include "foundation/tween/tween.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "progression/characters/character_stats.h"

class AudioSource;
class GameObject;
class ProgressBar2;
class Text;
class TextChangeWatcher;
class UiImage;
struct UiSprite;

class XpBar : public Component {
public:
    static void Describe(Type<XpBar>& type);

    static constexpr const char* LVL_TXT_FORMAT = "LVL {0:0}";
    static constexpr const char* XP_CAP_FORMAT = " / {0:0}";
    static constexpr const char* MAX_TEXT = " - {0}";

    /// Fill durations in default-clock time: the smallest gain fills in minDuration, a gain of maxDurationXp or more
    /// in maxDuration.
    float minDuration = 4;
    float maxDuration = 10;
    std::int32_t maxDurationXp = 500;
    /// Seconds between two ticks at the least.
    float minSoundCooldown = 0.05f;
    float startSoundPitch = 1;
    float endSoundPitch = 2;
    Ref<ProgressBar2> progressBar, progressBarBonus;
    Ref<Text> lvlText, xpText, xpCapText;
    Ref<AudioSource> sound;
    Ref<TextChangeWatcher> soundTextChangeWatcher;
    Ref<UiImage> foreground, foregroundBonus;
    Ref<UiImage> characterIcon;
    /// Shown during the boost part; may be left empty.
    Ref<GameObject> boostPanel;

    /// The experience before the run, the run's points and the boost's experience; `stats` gives the level curve.
    void Initialize(std::int64_t startXp, std::int64_t runXp, std::int64_t boostXp, const CharacterStats& stats,
                    std::shared_ptr<UiSprite> icon);
    /// Starts the fill; with no run experience only writes the texts and completes at once.
    void Play(Action onComplete = {});
    /// Jumps a running fill to its end, which completes it.
    void Finish();
    void UpdateText();
    void OnLvlChange();

    bool playing() const { return fill_ && fill_->isRunning(); }
    float progress() const { return playing() ? fill_->progress : 0; }
    /// Where the shown experience stands between the start and the end of the run's own part, 0..1; 0 while no fill
    /// runs.
    float runXpProgress() const;
    bool AtMaxXp() const { return xp >= stats_.maxXp(); }

    std::int64_t xp = 0, startXp = 0, runXp = 0, boostXp = 0, endXp = 0;
    float soundCooldown = 0;
    std::string lvlString;

    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    void OnTick();

    CharacterStats stats_{true};
    LumoTween::TweenPtr fill_;
    Ref<TextChangeWatcher> lvlWatcher_;
};
