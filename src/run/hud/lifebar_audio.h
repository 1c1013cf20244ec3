#pragma once
// The life bar's sound: a heartbeat that grows louder and slower as the bar warns, and a low-pass filter over the mix
// (the mixer's exposed "lowpass cutoff" and "lowpass volume") that closes in as the bar empties. At the player's death
// it pops the heart when the bar ran dry and closes the filter; when the run scene goes it fades the filter open again
// over the next scene's first seconds.

#include <memory>

#include "foundation/tween/tween.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class AudioSource;
class Lifebar;

class LifebarAudio : public Component {
public:
    static void Describe(Type<LifebarAudio>& type);

    /// Cutoffs in Hz and volumes (0..1) of the muffled group, healthy and at full warning.
    float lowpassCutoffHealthy = 22000;
    float lowpassCutoffNearDeath = 1500;
    float lowpassVolumeHealthy = 1;
    float lowpassVolumeNearDeath = 0.5f;
    Ref<Lifebar> lifebar;
    /// The heartbeat's pitch and volume range: the pitch falls and the volume rises with the warning.
    float minPitch = 0.5f;
    float maxPitch = 1.3f;
    float minVolume = 0.5f;
    float maxVolume = 1;
    std::shared_ptr<AudioMixer> mainMixer;
    Ref<AudioSource> heartBeat;

    void Beat();
    void OnPlayerKilled();
    /// Fades "lowpass cutoff" from where it stands to `cutoff` Hz over `duration` of the default clock.
    void FadeLowpassTo(float cutoff, float duration);
    const LumoTween::TweenPtr& lowpassFade() const { return lowpassFade_; }

    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    void SetMixer(const char* parameter, float value) const;

    LumoTween::TweenPtr lowpassFade_;
};
