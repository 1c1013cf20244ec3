#pragma once
// Conveniences on audio sources: copying one source's settings onto another, and playing with a timer on the game
// clock that fires when the clip has played.

#include <memory>

#include "foundation/core/action.h"

class AudioSource;
namespace LumoTween {
class Delay;
}

namespace XAudio {

/// Copies, in this order: the clip (only with `includeClip`), mixer group, mute, play when enabled, loop, priority,
/// volume, pitch, stereo pan, spatial blend, minimum and maximum distance, and whether it ignores the listener pause.
void CopySettings(AudioSource& target, const AudioSource& fromAudioSource, bool includeClip);
/// Plays the source and returns a timer on the default clock that runs `onComplete` after the clip's length plus
/// `offset` seconds (a negative offset fires before the clip ends).
std::shared_ptr<LumoTween::Delay> Play(AudioSource& source, Action onComplete, float offset);
/// Sets the volume, then the pitch, then plays.
void Play(AudioSource& source, float volume, float pitch);

}  // namespace XAudio
