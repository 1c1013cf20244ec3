/*
 * Copies playback settings between audio sources and starts sources, either with a new volume and
 * pitch or with a timer made from the clip's length.
 */
#include "foundation/core/x_audio.h"

#include "foundation/clock/stepper.h"
#include "foundation/tween/delay.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace XAudio {

void CopySettings(AudioSource& target, const AudioSource& from, bool includeClip) {
    // When this is skipped the target keeps its own clip, so two sources can share settings and
    // still play different sounds.
    if (includeClip) target.clip = from.clip;
    target.mixerGroup = from.mixerGroup;
    target.mute = from.mute;
    target.playOnAwake = from.playOnAwake;
    target.loop = from.loop;
    target.priority = from.priority;
    target.volume = from.volume;
    target.pitch = from.pitch;
    target.stereoPan = from.stereoPan;
    target.spatialBlend = from.spatialBlend;
    target.minDistance = from.minDistance;
    target.maxDistance = from.maxDistance;
    target.ignoreListenerPause = from.ignoreListenerPause;
}

std::shared_ptr<LumoTween::Delay> Play(AudioSource& source, Action onComplete, float offset) {
    source.Play();
    // A source with no clip counts as zero seconds long, which leaves the offset alone; a 4 second
    // clip with offset -0.5 gives 3.5.
    float seconds = (source.clip ? source.clip->length() : 0) + offset;
    Stepper* clock = Stepper::defaultStepper();
    // Without a default stepper the seconds are passed on unconverted.
    return LumoTween::Delay::Make(clock ? clock->SecondsToStepperTime(seconds) : seconds, std::move(onComplete), true);
}

void Play(AudioSource& source, float volume, float pitch) {
    source.volume = volume;
    source.pitch = pitch;
    source.Play();
}

}  // namespace XAudio
