/*
 * Turns the life bar's warning amount into heartbeat volume and pitch and into the mixer's
 * low-pass cutoff and volume. A fade and the per-frame update share the cutoff, so Frame stands
 * aside while a fade runs. Started, OnPlayerKilled and Destroyed each begin a fade, and the last
 * one has to outlive this component.
 */
#include "run/hud/lifebar_audio.h"

#include "foundation/core/app.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/value_updater.h"
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/hud/lifebar.h"

void LifebarAudio::Describe(Type<LifebarAudio>& type) {
    type.Base<Component>()
        .Field("lowpassCutoffHealthy", &LifebarAudio::lowpassCutoffHealthy)
        .Field("lowpassCutoffNearDeath", &LifebarAudio::lowpassCutoffNearDeath)
        .Field("lowpassVolumeHealthy", &LifebarAudio::lowpassVolumeHealthy)
        .Field("lowpassVolumeNearDeath", &LifebarAudio::lowpassVolumeNearDeath)
        .Field("lifebar", &LifebarAudio::lifebar)
        .Field("minPitch", &LifebarAudio::minPitch)
        .Field("maxPitch", &LifebarAudio::maxPitch)
        .Field("minVolume", &LifebarAudio::minVolume)
        .Field("maxVolume", &LifebarAudio::maxVolume)
        .Field("mainMixer", &LifebarAudio::mainMixer)
        .Field("heartBeat", &LifebarAudio::heartBeat)
        .Action("Beat", &LifebarAudio::Beat);
}

void LifebarAudio::SetMixer(const char* parameter, float value) const {
    if (mainMixer) mainMixer->SetFloat(parameter, value);
}

void LifebarAudio::Beat() {
    if (heartBeat) heartBeat->Play();
}

void LifebarAudio::FadeLowpassTo(float cutoff, float duration) {
    // A mixer without the parameter fades from 0.
    float from = mainMixer ? mainMixer->GetFloat("lowpass cutoff").value_or(0) : 0;
    // The updater captures its own pointer to the mixer instead of this component, so the fade
    // Destroyed starts can go on writing after the component is gone.
    std::shared_ptr<AudioMixer> mixer = mainMixer;
    lowpassFade_ = LumoTween::Tween::Make(
        std::make_shared<LumoTween::FloatValueUpdater>(from, cutoff,
                                                       [mixer](const float& value) {
                                                           if (mixer) mixer->SetFloat("lowpass cutoff", value);
                                                       }),
        duration, EaseFunctions::easeOut);
}

void LifebarAudio::Started() { FadeLowpassTo(lowpassCutoffHealthy, 2); }

void LifebarAudio::Frame() {
    if (lowpassFade_ && lowpassFade_->isRunning()) return;
    if (lifebar && lifebar->isWarning()) {
        float warn = lifebar->warnAmount();
        if (heartBeat) {
            heartBeat->volume = Math::Lerp(minVolume, maxVolume, warn);
            // The ends are swapped on purpose, so pitch falls as the warning grows: with the
            // defaults a warning of 0.5 gives pitch 0.9, volume 0.75 and a cutoff of 11750 Hz.
            heartBeat->pitch = Math::Lerp(maxPitch, minPitch, warn);
        }
        SetMixer("lowpass cutoff", Math::Lerp(lowpassCutoffHealthy, lowpassCutoffNearDeath, warn));
        SetMixer("lowpass volume", Math::Lerp(lowpassVolumeHealthy, lowpassVolumeNearDeath, warn));
    } else {
        SetMixer("lowpass cutoff", lowpassCutoffHealthy);
        SetMixer("lowpass volume", lowpassVolumeHealthy);
    }
}

void LifebarAudio::OnPlayerKilled() {
    // Otherwise Frame would write the bar's values over the closed filter as soon as the fade
    // below ended.
    SetEnabled(false);
    if (heartBeat) heartBeat->Stop();
    // A death with some fill left closes the filter without the pop.
    if (lifebar && lifebar->depleted())
        if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound("heart pop", transform().position());
    FadeLowpassTo(lowpassCutoffNearDeath, 3);
}

void LifebarAudio::Destroyed() {
    if (App::quiting()) return;
    if (lowpassFade_) lowpassFade_->Stop(true);
    // The next scene starts with the filter opening again.
    FadeLowpassTo(lowpassCutoffHealthy, 3);
    if (lowpassFade_) lowpassFade_->SetDontRemoveOnLoad(true);
    // Must follow FadeLowpassTo, which reads its starting cutoff from the mixer; written earlier,
    // the fade would start at its own target.
    SetMixer("lowpass cutoff", lowpassCutoffHealthy);
}
