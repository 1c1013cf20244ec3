#pragma once
// One track of the music clock: an audio source on a child object of the clock, played for a length in beats, once,
// a number of times or until released. The track's beat follows its source's playback position: it moves on frame
// time while within 0.1 beat of the audio, jumps when the audio has run ahead and waits when the audio lags. A loop
// alternates between two sources, so that each pass starts on the beat while the last pass's tail still rings: the
// next pass's source is queued on the current one and starts on the very frame of the mix where the pass ends.
//
// Order within one advance: onStart (the first time the beat rises above 0), then onStep with the beats. At the end
// of a pass: the step to the end, then (looping) the step into the next pass and onLoop, or (done) onComplete.

#include <memory>

#include "foundation/tween/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/core/event.h"

class AudioClip;

class AudioPlayer : public Component {
public:
    static constexpr float MAX_VARIANCE = 0.1f;  ///< beats of drift tolerated between the counter and the audio

    static void Describe(Type<AudioPlayer>& type);

    /// Whether the settings panel holds the music (pitch 0); set by the panel, which stands above this layer.
    static inline bool (*musicHeld)() = nullptr;

    /// Stores the rate and starts the current source from the clip's start.
    void Play(float beatsPerSecond);
    /// Stores the rate and queues the current source to start where `previous` ends its pass, on that frame.
    void PlayAfter(AudioPlayer& previous, float beatsPerSecond);
    /// The current source plays or waits to follow another.
    bool isCued();
    /// The source of the next pass is queued on this one.
    bool isNextPassQueued();
    void SetPaused(bool paused);
    /// Stops both sources and rewinds: beat 0, not started, the loop count restored.
    void Reset();
    /// The current source's pitch: the global time scale times `timeScale`.
    void SetPitch(float timeScale);
    /// Fades both sources from the current one's volume over `duration` of the default clock.
    LumoTween::TweenPtr VolumeTo(float volume, float duration, Ease ease = nullptr, Action onComplete = {});
    void SetVolume(float volume);
    void SetMuted(bool muted);
    /// The track stops advancing and raises nothing more.
    void SetComplete() { complete = true; }
    /// Moves the beat on by `beats`, raising onStart and onStep.
    void Step(float beats);
    /// Starts the other source from the clip's start; the current one rings on.
    void Toggle();

    AudioSource* audio() const;
    /// The second source, made on first use as a copy of the first.
    AudioSource* audio2();
    /// The source of the current pass.
    AudioSource* toggledAudio() { return loopToggle ? audio2() : audio(); }
    bool isPlaying() const { return started && !complete; }
    bool isComplete() const { return complete; }
    bool hasStarted() const { return started; }
    /// The current source's playback position, in beats.
    float audioBeat() const;
    /// Beats that the audio is ahead of the counter.
    float drift() const { return audioBeat() - beat; }

    void Created() override;
    void Frame() override;

    /// Length of one pass, in beats.
    float beatDuration = 0;
    /// Further passes after this one; negative is endless, 0 completes at the end of this pass.
    int loopCount = 0;
    Event<float> onStep;
    Event<> onStart, onLoop, onComplete;
    /// How strongly the global time scale bends the pitch.
    float pitchFromTimescaleRatio = 1;
    /// The clip of the second source, or the first one's clip when none.
    std::shared_ptr<AudioClip> alternateAudioClip;
    /// Position in the current pass, in beats.
    float beat = 0;
    bool started = false;
    bool complete = false;
    /// False: the first source is current; true: the second.
    bool loopToggle = false;
    float beatsPerSecond = 0;
    int originalLoopCount = 0;

private:
    /// The beats of the current pass: a pass that ends gives two steps, the end and the rest into the next pass.
    void Advance(float beats);
    /// The source that is not current, if made.
    AudioSource* otherAudio() { return loopToggle ? audio() : audio2_.get(); }
    /// Queues the next pass while more follow, and takes it back once none does.
    void CueNextPass();

    mutable Ref<AudioSource> audio_;  // looked up on first use
    Ref<AudioSource> audio2_;
};
