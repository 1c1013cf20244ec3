#pragma once
// The master volume of the settings panel: a slider of five whole steps, from silent to full.
// The step is stored in the preference "master volume" and set on the mixer's exposed "master volume" in decibels.

#include <array>
#include <memory>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class AudioMixer;
class Slider;

class VolumeSlider : public Component {
public:
    static void Describe(Type<VolumeSlider>& type);

    static constexpr int STEPS = 5;
    static constexpr int DEFAULT_STEP = STEPS - 1;
    /// Decibels of each step.
    static constexpr std::array<float, STEPS> DECIBELS{-80, -20, -14, -8, 2};

    std::shared_ptr<AudioMixer> mixer;
    /// Its range is 0 to 4 in whole steps.
    Ref<Slider> slider;

    /// The stored step; the default for a missing one or one outside the table.
    static int GetVolumeSetting();
    static void SaveVolumeSetting(int step);
    /// Sets the mixer to a step's decibels; a step outside the table takes the default's.
    void SetMixerVolume(int step);
    void OnValueChange(float value);

    void Created() override;
};
