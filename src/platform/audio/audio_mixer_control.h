#pragma once
// A mixer put to work from content: the mixer asset becomes the one that sources play into when the component is
// enabled, and one of its exposed parameters and its snapshots are offered to scripts and animation. `value` reads
// and sets the parameter named by `parameter` (held where it is set, as AudioMixer::SetFloat holds it);
// TransitionTo moves to a snapshot over `transitionSeconds`.

#include <memory>
#include <string>

#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

class AudioMixerControl : public Component {
public:
    static void Describe(Type<AudioMixerControl>& type);

    std::shared_ptr<AudioMixer> mixer;
    /// An exposed name, such as "lowpass cutoff".
    std::string parameter;
    float transitionSeconds = 0;

    /// The parameter's value in its units (dB, Hz, Q); 0 without a mixer or such a parameter.
    float value() const;
    /// Sets the parameter at once; an error is logged when there is no mixer or no such parameter.
    void SetValue(float value);
    void TransitionTo(const std::string& snapshot);

    void Enabled() override;
};
