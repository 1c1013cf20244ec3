#pragma once
// The run's life bar: it drains faster as a level goes on and as the difficulty grows, refills with every kill, and
// kills the player when it runs dry. A beating heart and a flash warn when it runs low; poison makes it drain faster.
// HeartAnimationTrigger passes the heart animation's beat events on to the bar, which sounds the heartbeat through
// its LifebarAudio while it warns.

#include <memory>

#include "foundation/tween/tween.h"
#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Animation;
class Animator;
class Enemy;
class HealthEffector;
class LifebarAudio;
class ProgressBar;
class UiImage;

class Lifebar : public Component {
public:
    static void Describe(Type<Lifebar>& type);

    /// Drain per second at the start and at the end of a level, and added per difficulty level.
    float minRate = -0.07f;
    float maxRate = -0.15f;
    float ratePerDifficulty = -0.01f;
    /// The gain of one kill by difficulty, over 0..1 of the span up to amountPerKillDifficultyMax levels.
    Curve amountPerKillCurve = Curve::Constant(0.1f);
    float amountPerKillDifficultyMax = 0;
    /// Played on a big gain.
    Ref<Animation> kickback;
    /// Warning amount (0..1) by fill; 0 means no warning.
    Curve warningCurve = Curve::Linear(0, 1, 1, 1);
    /// The heart animation's speed with no warning and at full warning.
    float beatSpeedMin = 1;
    float beatSpeedMax = 3;
    /// Holds the fill: the target and the eased value that is drawn.
    Ref<ProgressBar> progressBar;
    float poisonedRateMultiplier = 1.5f;
    /// Shown while poisoned.
    Ref<UiImage> poisonedBackground;
    Ref<LifebarAudio> lifebarAudio;
    /// Colour of the warning flash by warning amount.
    Gradient warningFlashGradient;
    /// The fill's image, pulsed on a big gain from foregroundPulseColor back to its own colour.
    Ref<UiImage> foreground;
    Color foregroundPulseColor{1, 1, 1, 1};
    /// Parameters: float "speed", bool "poisoned", trigger "big beat".
    Ref<Animator> heartAnimator;
    /// Parameters: float "speed", trigger "flash". Its object shows only while the bar warns.
    Ref<Animator> warningFlashAnimator;
    Ref<UiImage> warningFlashImage;
    /// Its object shows when the bar runs dry.
    Ref<Animator> heartPopAnimator;
    /// Poison stacks, written by the poison debuff.
    int poisoned = 0;
    /// How long the player's death takes to play out, in default-clock time.
    float depletionDuration = 4;
    /// Laid over the bar and faded out by a heal potion; hidden otherwise.
    Ref<UiImage> highlight;

    /// The bar ran dry.
    Event<> onDepletion;

    /// The target fill, 0..1.
    float progress() const;
    bool depleted() const { return progress() == 0; }
    float warnAmount() const { return warningCurve.Evaluate(progress()); }
    bool isWarning() const { return warnAmount() > 0; }
    bool isPoisoned() const { return poisoned > 0; }
    /// The current drain per second, negative while draining.
    float rate() const;
    /// Where the level stands in the kill gain's difficulty span, 0..1.
    float amountPerKillLevelProgress() const;
    /// From a third of the curve's gain with the drawn fill full to all of it with the fill empty.
    float amountPerKill() const;

    /// A gain at least as big as a kill's kicks the bar back, pulses the fill and makes the heart beat hard.
    void AddAmount(float amount);
    /// Clamps to 0..1; reaching 0 while enabled empties the bar, once.
    void SetAmount(float amount);
    /// Fills up completely, with the big-gain effects.
    void Refill();
    /// The gain of one kill.
    void OnKill(Enemy* enemy, HealthEffector* killer);
    /// Freezes at the player's death.
    void OnPlayerKilled();
    /// The heart animation's beats; they sound the heartbeat (and the up-beat flashes) only while warning.
    void OnBeat();
    void OnBeatDown();

    bool paused() const { return paused_; }
    /// No drain while paused; gains still count. The heart stops with it.
    void SetPaused(bool paused);
    void SetPoisoned(int stacks);
    int level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    float levelProgress() const { return levelProgress_; }
    void SetLevelProgress(float progress) { levelProgress_ = progress; }

    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

private:
    void Deplete();
    void OnKillEvent(Enemy* enemy, HealthEffector* killer) { OnKill(enemy, killer); }

    bool paused_ = false;
    int level_ = 0;
    float levelProgress_ = 0;
    LumoTween::TweenPtr foregroundPulse_;
};

/// Sits on the heart's animated object; its clips call these at their beats.
class HeartAnimationTrigger : public Component {
public:
    static void Describe(Type<HeartAnimationTrigger>& type);

    Ref<Lifebar> lifebar;

    void OnBeat();
    void OnBeatDown();
};
