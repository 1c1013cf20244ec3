/*
 * Pairs a float updater with a setter that holds a Ref to the source, and hands both to
 * Tween::Make. volumeFromTo does that wiring; the other factories fill in an end from the source's
 * present volume and go through it. The fades add playback control: fadeIn starts the source
 * before its tween is made, while fadeOut hooks a stop onto the tween's completion.
 */
#include "foundation/tween/x_audio_tween.h"

#include "platform/audio/audio_source.h"

namespace LumoTween::XAudioTween {

TweenPtr volumeFromTo(AudioSource& audio, float fromVolume, float toVolume, float duration, Ease ease,
                      Action onComplete, bool autoStep) {
    // The Ref is resolved at every write rather than once, since the source may be destroyed while
    // the tween runs.
    auto setter = [target = Ref<AudioSource>(&audio)](float volume) {
        if (AudioSource* source = target.get()) source->volume = volume;
    };
    auto updater = std::make_shared<FloatValueUpdater>(fromVolume, toVolume, std::move(setter));
    return Tween::Make(std::move(updater), duration, ease, std::move(onComplete), autoStep);
}

TweenPtr volumeFrom(AudioSource& audio, float fromVolume, float duration, Ease ease, Action onComplete, bool autoStep) {
    return volumeFromTo(audio, fromVolume, audio.volume, duration, ease, std::move(onComplete), autoStep);
}

TweenPtr volumeTo(AudioSource& audio, float toVolume, float duration, Ease ease, Action onComplete, bool autoStep) {
    return volumeFromTo(audio, audio.volume, toVolume, duration, ease, std::move(onComplete), autoStep);
}

TweenPtr fadeOut(AudioSource& audio, float duration, Ease ease, Action onComplete, bool autoStep) {
    TweenPtr tween = volumeFromTo(audio, audio.volume, 0, duration, ease, std::move(onComplete), autoStep);
    // Subscribed after the caller's action, so the source stops after it has run; a tween that completed while it
    // was made has already raised its completion and stops nothing.
    tween->OnComplete.Add(nullptr, [target = Ref<AudioSource>(&audio)] {
        if (AudioSource* source = target.get()) source->Stop();
    });
    return tween;
}

TweenPtr fadeIn(AudioSource& audio, float duration, Ease ease, Action onComplete, bool autoStep) {
    // Read before it is zeroed: a source at 0.7 fades from 0 to 0.7, where a later read would give
    // 0 to 0. Play follows the zeroing so that the source does not start at its old volume.
    float volume = audio.volume;
    audio.volume = 0;
    audio.Play();
    return volumeFromTo(audio, 0, volume, duration, ease, std::move(onComplete), autoStep);
}

}  // namespace LumoTween::XAudioTween
