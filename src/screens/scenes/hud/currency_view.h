#pragma once
// The gold counter, wherever the saved gold shows: a gain of 10 or more counts up to the new balance with a run of
// coin sounds (3 units of the default clock up to a gain of 50, 12 from 2000, linearly between); smaller changes and
// spending show at once. Critical pick-ups in a row ring higher and higher; a refused purchase rings and pulses.

#include <cstdint>
#include <memory>

#include "foundation/tween/tween.h"
#include "foundation/tween/value_updater.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Text;

class CurrencyView : public Component {
public:
    static void Describe(Type<CurrencyView>& type);

    /// Gains of at least this much are counted up.
    static constexpr int animateCutoff = 10;

    Ref<Text> text;
    /// Default-clock time of a count-up, for gains up to 50 and from 2000.
    float animateDurationMin = 3;
    float animateDurationMax = 12;
    /// Seconds between the coin sounds of a count-up, at its start and towards its end.
    float minSoundCooldown = 0.1f;
    float maxSoundCooldown = 0.3f;
    /// The counter's horizontal anchored position on a wide screen.
    float wideScreenX = -18;

    LumoTween::TweenPtr tween;
    std::shared_ptr<LumoTween::IntValueUpdater> tweenUpdater;
    float soundCooldown = 0;
    int critStreak = 0;

    void OnCurrencyTransaction(int previous, int balance, bool crit);
    void OnCreditCheckFail();
    void PlayCoinSound(bool crit);
    void PlayCoinSound() { PlayCoinSound(false); }

    void Created() override;
    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    void CountStep(int value);
};
