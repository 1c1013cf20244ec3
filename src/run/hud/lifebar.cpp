/*
 * Moves a bar by a rate each frame and raises it on gains, with every change passing through
 * SetAmount. That one place clamps the fill, sets the heart's speed and the warning flash, and
 * starts the depletion at 0. Level, level progress and poison shape the rate, while level and the
 * shown fill shape what a kill is worth. Enabled and Disabled tie the bar to the shared enemy kill
 * event, and HeartAnimationTrigger passes heartbeats on to it.
 */
#include "run/hud/lifebar.h"

#include "foundation/clock/stepper.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/value_updater.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_image.h"
#include "run/enemies/enemy.h"
#include "run/hud/lifebar_audio.h"
#include "screens/widgets/progress_bar.h"

void Lifebar::Describe(Type<Lifebar>& type) {
    type.Base<Component>()
        .Field("minRate", &Lifebar::minRate)
        .Field("maxRate", &Lifebar::maxRate)
        .Field("ratePerDifficulty", &Lifebar::ratePerDifficulty)
        .Field("amountPerKillCurve", &Lifebar::amountPerKillCurve)
        .Field("amountPerKillDifficultyMax", &Lifebar::amountPerKillDifficultyMax)
        .Field("kickback", &Lifebar::kickback)
        .Field("warningCurve", &Lifebar::warningCurve)
        .Field("beatSpeedMin", &Lifebar::beatSpeedMin)
        .Field("beatSpeedMax", &Lifebar::beatSpeedMax)
        .Field("progressBar", &Lifebar::progressBar)
        .Field("poisonedRateMultiplier", &Lifebar::poisonedRateMultiplier)
        .Field("poisonedBackground", &Lifebar::poisonedBackground)
        .Field("lifebarAudio", &Lifebar::lifebarAudio)
        .Field("warningFlashGradient", &Lifebar::warningFlashGradient)
        .Field("foreground", &Lifebar::foreground)
        .Field("foregroundPulseColor", &Lifebar::foregroundPulseColor)
        .Field("heartAnimator", &Lifebar::heartAnimator)
        .Field("warningFlashAnimator", &Lifebar::warningFlashAnimator)
        .Field("warningFlashImage", &Lifebar::warningFlashImage)
        .Field("heartPopAnimator", &Lifebar::heartPopAnimator)
        .Field("poisoned", &Lifebar::poisoned)
        .Field("depletionDuration", &Lifebar::depletionDuration)
        .Field("highlight", &Lifebar::highlight)
        .Property("paused", &Lifebar::paused, &Lifebar::SetPaused)
        .Property("level", &Lifebar::level, &Lifebar::SetLevel)
        .Property("levelProgress", &Lifebar::levelProgress, &Lifebar::SetLevelProgress)
        .Property("progress", &Lifebar::progress)
        .Action("Refill", &Lifebar::Refill)
        .Action("AddAmount", &Lifebar::AddAmount)
        .Action("SetAmount", &Lifebar::SetAmount)
        .Action("OnBeat", &Lifebar::OnBeat)
        .Action("OnBeatDown", &Lifebar::OnBeatDown);
}

float Lifebar::progress() const { return progressBar ? progressBar->progress() : 0; }

// Frame adds this to the fill, so a negative rate drains. With ratePerDifficulty -0.01, level 3,
// minRate -0.02, maxRate -0.04 and half the level done, it is -0.03 - 0.03 = -0.06; a poison
// multiplier of 2 makes it -0.12. More stacks do not strengthen it.
float Lifebar::rate() const {
    float rate = ratePerDifficulty * static_cast<float>(level_) + Math::Lerp(minRate, maxRate, levelProgress_);
    return poisoned > 0 ? rate * poisonedRateMultiplier : rate;
}

float Lifebar::amountPerKillLevelProgress() const {
    // A maximum of 0 leaves no span to divide by, so the curve is read at its start. With a
    // maximum of 10, level 4 gives 0.4, and levels past 10 stay at 1.
    if (amountPerKillDifficultyMax == 0) return 0;
    return Math::Clamp01(Math::InverseLerp(0, amountPerKillDifficultyMax, static_cast<float>(level_)));
}

float Lifebar::amountPerKill() const {
    float full = amountPerKillCurve.Evaluate(amountPerKillLevelProgress());
    float shown = progressBar ? progressBar->easedProgress() : 0;
    // The fuller the bar, the less a kill gives: a curve value of 0.3 yields 0.3 on an empty bar,
    // about 0.2 at half and 0.099 on a full one. The eased fill is used, not the one progress()
    // returns.
    return Math::Lerp(0.33f * full, full, 1 - shown);
}

void Lifebar::AddAmount(float amount) {
    // A gain worth at least one kill at the present fill counts as big, so OnKill's own amount
    // qualifies. The test comes before SetAmount, which would shift the threshold. Frame's steady
    // change calls SetAmount directly and skips these effects.
    if (amount >= amountPerKill()) {
        if (kickback) kickback->Play();
        if (foregroundPulse_) foregroundPulse_->Reset();
        if (heartAnimator) heartAnimator->SetTrigger("big beat");
    }
    SetAmount(progress() + amount);
}

void Lifebar::SetAmount(float amount) {
    amount = Math::Clamp01(amount);
    if (progressBar) progressBar->SetProgress(amount);

    float warn = warnAmount();
    float speed = Math::Lerp(beatSpeedMin, beatSpeedMax, warn);
    if (heartAnimator) heartAnimator->SetFloat("speed", speed);
    // The flash object is active only while there is something to warn of, so its colour and speed
    // are set just in that case.
    if (warningFlashAnimator) warningFlashAnimator->gameObject().SetActive(warn > 0);
    if (warn > 0) {
        if (warningFlashImage)
            warningFlashImage->color = warningFlashGradient.Evaluate(EaseFunctions::easeInSine(warn));
        if (warningFlashAnimator) warningFlashAnimator->SetFloat("speed", speed);
    }
    // A disabled bar can still be written, but reaching 0 then does not deplete it.
    if (amount <= 0 && isActiveAndEnabled()) Deplete();
}

void Lifebar::Deplete() {
    // Disabled first, so that whatever the depletion sets off cannot empty the bar a second time.
    SetEnabled(false);
    onDepletion.Raise();
    // The beating heart gives way to the popping one; neither Refill nor SetAmount swaps them back
    // or enables the bar again.
    if (heartAnimator) heartAnimator->gameObject().SetActive(false);
    if (heartPopAnimator) heartPopAnimator->gameObject().SetActive(true);
}

// Clamped to a full bar by SetAmount; going through AddAmount lets it set off the big gain effects
// too.
void Lifebar::Refill() { AddAmount(100000); }

void Lifebar::OnKill(Enemy*, HealthEffector*) { AddAmount(amountPerKill()); }

void Lifebar::OnPlayerKilled() {
    SetPaused(true);
    // SetPaused(false) would enable the animator again but leaves this speed at 0, so the heart
    // stays still.
    if (heartAnimator) heartAnimator->speed = 0;
}

// Outside the warning a beat does nothing. This one sounds and flashes, whereas OnBeatDown only
// sounds.
void Lifebar::OnBeat() {
    if (!isWarning()) return;
    if (lifebarAudio) lifebarAudio->Beat();
    if (warningFlashAnimator) warningFlashAnimator->SetTrigger("flash");
}

void Lifebar::OnBeatDown() {
    if (isWarning() && lifebarAudio) lifebarAudio->Beat();
}

// Pausing stops Frame's change, not the gains: AddAmount and SetAmount still work.
void Lifebar::SetPaused(bool paused) {
    paused_ = paused;
    if (heartAnimator) heartAnimator->SetEnabled(!paused);
}

void Lifebar::SetPoisoned(int stacks) {
    poisoned = stacks;
    if (poisonedBackground) poisonedBackground->gameObject().SetActive(stacks > 0);
}

void Lifebar::Started() {
    // The pulse waits, paused, until a big gain rewinds and plays it.
    if (!foreground) return;
    // The setter holds a Ref and tests it at each step, so the pulse writes nothing once there is
    // no image.
    Ref<UiImage> image = foreground;
    // Runs from the pulse colour back to the colour the foreground has at this moment; a colour
    // given to it later is overwritten when the pulse plays.
    foregroundPulse_ =
        LumoTween::Tween::Make(std::make_shared<LumoTween::ColorValueUpdater>(foregroundPulseColor, foreground->color,
                                                                              [image](const Color& c) {
                                                                                  if (UiImage* target = image.get())
                                                                                      target->color = c;
                                                                              }),
                               2, EaseFunctions::easeOut);
    // The same tween is rewound with Reset at each big gain, so the clock has to keep it after it
    // completes.
    if (Stepper* clock = Stepper::defaultStepper()) clock->RetainAfterComplete(*foregroundPulse_);
    foregroundPulse_->Pause();
}

void Lifebar::Enabled() {
    Enemy::onKilled.Add(this, &Lifebar::OnKillEvent);
    if (heartAnimator) heartAnimator->SetTrigger("big beat");
}

// Undoes the subscription made in Enabled; the event is shared by all enemies, so a disabled bar
// would otherwise go on hearing kills.
void Lifebar::Disabled() { Enemy::onKilled.Remove(this, &Lifebar::OnKillEvent); }

void Lifebar::Frame() {
    // A pause also holds back the poison visuals below until the bar runs again.
    if (paused_) return;
    // This may empty the bar and hide the heart, which is why the animator is tested as active
    // only afterwards.
    SetAmount(progress() + rate() * World::Current().deltaTime());
    if (heartAnimator && heartAnimator->isActiveAndEnabled()) heartAnimator->SetBool("poisoned", poisoned > 0);
    // The poison debuff may write the stacks directly.
    if (poisonedBackground && poisonedBackground->gameObject().activeSelf() != (poisoned > 0))
        poisonedBackground->gameObject().SetActive(poisoned > 0);
}

// Exposes the two beats as actions on its own object and relays them to a bar that may sit on
// another; without a bar they are dropped.
void HeartAnimationTrigger::Describe(Type<HeartAnimationTrigger>& type) {
    type.Base<Component>()
        .Field("lifebar", &HeartAnimationTrigger::lifebar)
        .Action("OnBeat", &HeartAnimationTrigger::OnBeat)
        .Action("OnBeatDown", &HeartAnimationTrigger::OnBeatDown);
}

void HeartAnimationTrigger::OnBeat() {
    if (lifebar) lifebar->OnBeat();
}

void HeartAnimationTrigger::OnBeatDown() {
    if (lifebar) lifebar->OnBeatDown();
}
