#pragma once
// Tweens of an audio source's volume, and the fades that start or stop the source around them. The setter writes the
// source only while it exists. A duration of 0 or less completes at once and writes no volume: fadeIn then leaves the
// source playing at volume 0, and fadeOut runs its action but neither lowers the volume nor stops the source.

#include "foundation/tween/tween.h"

class AudioSource;

namespace LumoTween::XAudioTween {

TweenPtr volumeFromTo(AudioSource& audio, float fromVolume, float toVolume, float duration, Ease ease = nullptr,
                      Action onComplete = {}, bool autoStep = true);
TweenPtr volumeFrom(AudioSource& audio, float fromVolume, float duration, Ease ease = nullptr, Action onComplete = {},
                    bool autoStep = true);
TweenPtr volumeTo(AudioSource& audio, float toVolume, float duration, Ease ease = nullptr, Action onComplete = {},
                  bool autoStep = true);
/// To 0, then stops the source after `onComplete` has run.
TweenPtr fadeOut(AudioSource& audio, float duration, Ease ease = nullptr, Action onComplete = {}, bool autoStep = true);
/// Starts the source at volume 0 and brings it up to the volume it had.
TweenPtr fadeIn(AudioSource& audio, float duration, Ease ease = nullptr, Action onComplete = {}, bool autoStep = true);

}  // namespace LumoTween::XAudioTween
