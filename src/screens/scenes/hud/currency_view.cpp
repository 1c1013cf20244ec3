/*
 * Shows the saved gold and follows the save's currency events. Created subscribes, and Started
 * writes the first balance and builds one paused tween that later count-ups reuse. A transaction
 * either aims that tween at the new balance and restarts it, or writes the balance at once. While
 * the tween runs, CountStep writes the number and spaces the coin sounds through soundCooldown,
 * which Frame runs down.
 */
#include "screens/scenes/hud/currency_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "effects/transform_pulser.h"
#include "foundation/clock/stepper.h"
#include "foundation/core/app.h"
#include "foundation/sound/sound_effects.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/save/save.h"
#include "progression/save/storage.h"

void CurrencyView::Describe(Type<CurrencyView>& type) {
    type.Base<Component>()
        .Field("text", &CurrencyView::text)
        .Field("animateDurationMin", &CurrencyView::animateDurationMin)
        .Field("animateDurationMax", &CurrencyView::animateDurationMax)
        .Field("minSoundCooldown", &CurrencyView::minSoundCooldown)
        .Field("maxSoundCooldown", &CurrencyView::maxSoundCooldown)
        .Field("wideScreenX", &CurrencyView::wideScreenX)
        .Action("OnCreditCheckFail", &CurrencyView::OnCreditCheckFail);
}

void CurrencyView::Created() {
    Save::onCurrencyTransaction.Add(this, &CurrencyView::OnCurrencyTransaction);
    Save::onCreditCheckFail.Add(this, &CurrencyView::OnCreditCheckFail);
}

void CurrencyView::Started() {
    int gold = Storage::instanceExists() ? Storage::instance().save().currency : 0;
    if (Text* label = text.get()) label->SetText(std::to_string(gold));
    Ref<CurrencyView> self = this;
    // The callbacks hold a Ref and test it, so a step that comes after the view is gone does
    // nothing.
    tweenUpdater = std::make_shared<LumoTween::IntValueUpdater>(0, 0, [self](const int32_t& value) {
        if (CurrencyView* view = self.get()) view->CountStep(value);
    });
    tween = LumoTween::Tween::Make(tweenUpdater, animateDurationMax, EaseFunctions::easeOutQuart, [self] {
        if (CurrencyView* view = self.get()) view->PlayCoinSound();
    });
    tween->Pause();
    // The same tween is restarted for later gains, so the clock has to keep it after it completes.
    if (Stepper* clock = Stepper::stepperExists() ? Stepper::defaultStepper() : nullptr)
        clock->RetainAfterComplete(*tween);
    if (App::isWideScreen())
        if (RectTransform* rect = GetComponent<RectTransform>()) rect->anchoredPosition.x = wideScreenX;
}

void CurrencyView::Frame() { soundCooldown -= Time::deltaTime(); }

void CurrencyView::OnCurrencyTransaction(int previous, int balance, bool crit) {
    Text* label = text.get();
    // A transaction before Started is dropped without loss, since Started reads the balance from
    // the save itself.
    if (!tween || !label) return;
    int gain = balance - previous;
    if (gain >= animateCutoff) {
        // With the default durations a gain of 1025 gives f = 0.5 and a count-up of 3 + 9 * 0.5 =
        // 7.5.
        float f = std::clamp((gain - 50) / float(2000 - 50), 0.0f, 1.0f);
        tween->SetDuration(animateDurationMin + (animateDurationMax - animateDurationMin) * f, false);
        // The count starts from the balance before this gain, not from the number a running
        // count-up had reached.
        tweenUpdater->setFromValue(previous, false);
        tweenUpdater->toValue = balance;
        tween->Reset();
        tween->UnPause();
        return;
    }
    // A running count-up is finished before the label is written, so that its steps can't
    // overwrite the new balance.
    if (tween->isRunning()) tween->Finish();
    critStreak = crit ? critStreak + 1 : 0;
    PlayCoinSound(crit);
    label->SetText(std::to_string(balance));
}

void CurrencyView::CountStep(int value) {
    if (Text* label = text.get()) label->SetText(std::to_string(value));
    if (soundCooldown > 0) return;
    PlayCoinSound(false);
    // The gap stays short for most of the count: at progress 0.5 q is 0.0625, which gives 0.1125
    // seconds by default.
    float q = EaseFunctions::easeInQuart(tween ? tween->progress : 0);
    soundCooldown = minSoundCooldown + (maxSoundCooldown - minSoundCooldown) * q;
}

void CurrencyView::PlayCoinSound(bool crit) {
    SoundEffects* sounds = SoundEffects::instance();
    if (!sounds) return;
    Vec3 at = transform().position();
    if (tween && tween->isRunning()) {
        sounds->PlaySound("coins animated", at);
    } else if (crit) {
        if (SoundEffects::SoundEffect* ring = sounds->GetSoundEffect("coin crit")) {
            // The first critical pick-up rings at 0.95; from the sixth in a row the pitch stays at
            // 1.2.
            ring->pitch = std::min(critStreak * 0.05f + 0.9f, 1.2f);
            sounds->PlaySound(ring, at);
        }
    } else {
        sounds->PlaySound("coins", at);
    }
}

void CurrencyView::OnCreditCheckFail() {
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound("credit check fail", transform().position());
    Text* label = text.get();
    if (!label) return;
    std::vector<TransformPulser*> pulsers;
    label->gameObject().GetComponents(pulsers);
    for (TransformPulser* pulser : pulsers) pulser->Pulse();
}

void CurrencyView::Destroyed() {
    Save::onCurrencyTransaction.Remove(this, &CurrencyView::OnCurrencyTransaction);
    Save::onCreditCheckFail.Remove(this, &CurrencyView::OnCreditCheckFail);
    // The clock was told to retain this tween, so it must also be told to let it go.
    if (tween && Stepper::stepperExists()) Stepper::defaultStepper()->ScheduleRemoval(tween);
}
