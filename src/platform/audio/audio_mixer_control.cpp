/*
 * Connects a component in the scene to a shared mixer asset. Enabling it makes the mixer active,
 * and the value and snapshot calls pass straight to that mixer, so two controls with the same
 * asset act on the same parameters.
 */
#include "platform/audio/audio_mixer_control.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void AudioMixerControl::Describe(Type<AudioMixerControl>& type) {
    type.Base<Component>()
        .Field("mixer", &AudioMixerControl::mixer)
        .Field("parameter", &AudioMixerControl::parameter)
        .Field("transitionSeconds", &AudioMixerControl::transitionSeconds)
        .Property("value", &AudioMixerControl::value, &AudioMixerControl::SetValue)
        .Property("active", [](const AudioMixerControl& c) { return c.mixer && c.mixer->active(); })
        .Action("TransitionTo", &AudioMixerControl::TransitionTo);
}

// Skips a mixer that is already active, so its graph is not sent again. Among controls with
// different mixers, the last one enabled wins; nothing here takes the mixer out on disabling.
void AudioMixerControl::Enabled() {
    if (mixer && !mixer->active()) mixer->Activate();
}

float AudioMixerControl::value() const {
    if (!mixer) return 0;
    return mixer->GetFloat(parameter).value_or(0.0f);
}

void AudioMixerControl::SetValue(float value) {
    if (!mixer) {
        Log::Error("{}: AudioMixerControl has no mixer to set {} on", gameObject().path(), parameter);
        return;
    }
    mixer->SetFloat(parameter, value);
}

void AudioMixerControl::TransitionTo(const std::string& snapshot) {
    if (!mixer) {
        Log::Error("{}: AudioMixerControl has no mixer to move to {}", gameObject().path(), snapshot);
        return;
    }
    mixer->TransitionToSnapshot(snapshot, transitionSeconds);
}
