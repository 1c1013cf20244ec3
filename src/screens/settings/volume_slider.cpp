/*
 * Keeps the slider, the stored step and the mixer on the same volume. Created pushes the stored
 * step out to the other two, and OnValueChange carries the slider's moves back to the mixer and
 * the store.
 */
#include "screens/settings/volume_slider.h"

#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/scene/type.h"
#include "platform/storage/preferences.h"
#include "platform/ui/slider.h"

namespace {
bool InTable(int step) { return step >= 0 && step < VolumeSlider::STEPS; }
}  // namespace

void VolumeSlider::Describe(Type<VolumeSlider>& type) {
    type.Base<Component>()
        .Field("mixer", &VolumeSlider::mixer)
        .Field("slider", &VolumeSlider::slider)
        .Property("step", [](const VolumeSlider&) { return VolumeSlider::GetVolumeSetting(); })
        .Action("OnValueChange", &VolumeSlider::OnValueChange);
}

int VolumeSlider::GetVolumeSetting() {
    const int step = Preferences::GetInt("master volume", DEFAULT_STEP);
    return InTable(step) ? step : DEFAULT_STEP;
}

void VolumeSlider::SaveVolumeSetting(int step) {
    Preferences::SetInt("master volume", step);
    Preferences::Save();
}

void VolumeSlider::SetMixerVolume(int step) {
    // Guards the table lookup: step 7 would read past the five entries, so it becomes step 4,
    // which is 2 decibels.
    if (!InTable(step)) step = DEFAULT_STEP;
    if (mixer) mixer->SetFloat("master volume", DECIBELS[static_cast<size_t>(step)]);
}

void VolumeSlider::Created() {
    const int step = GetVolumeSetting();
    SetMixerVolume(step);
    if (Slider* control = slider.get()) {
        // Set quietly, and before the listener is added, so showing the stored step does not count
        // as a change.
        control->SetValueWithoutNotify(static_cast<float>(step));
        control->valueChanged.Add(this, &VolumeSlider::OnValueChange);
    }
}

void VolumeSlider::OnValueChange(float value) {
    const int step = static_cast<int>(std::lround(value));
    // The key test lets a first choice equal to the default still be stored.
    if (step == GetVolumeSetting() && Preferences::HasKey("master volume")) return;
    SetMixerVolume(step);
    SaveVolumeSetting(step);
}
