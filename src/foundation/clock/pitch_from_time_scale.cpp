#include "foundation/clock/pitch_from_time_scale.h"

#include "foundation/clock/stepper.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void PitchFromTimeScale::Describe(Type<PitchFromTimeScale>& type) {
    type.Base<Component>()
        .Field("audioSource", &PitchFromTimeScale::audioSource)
        .Field("ratio", &PitchFromTimeScale::ratio);
}

void PitchFromTimeScale::Frame() {
    AudioSource* source = audioSource.get();
    if (!source) return;
    float scale = Time::timeScale();
    if (scale > 0) {
        source->pitch = 1 - (1 - scale) * ratio;
        // Only a clock already found is asked: looking one up where there is none would log every frame.
        source->mute = Stepper::stepperExists() && Stepper::defaultStepper()->fastForwarding();
    } else {
        source->pitch = 0;
    }
}
