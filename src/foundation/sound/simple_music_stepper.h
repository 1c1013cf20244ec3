#pragma once
// The music clock: a clock whose time unit is the beat, playing a chain of tracks (AudioPlayer components on its
// child objects, in the order of their names read as integers). While the tracks play, the clock takes its time from
// the playing track, whose beat follows its audio, so everything this clock steps keeps in step with the music; a
// track's beats reach the clock's steppables without the clock's own time scale. Before the first track starts and
// after the last one ends the clock runs on scaled frame time at its tempo, times its time scale.
//
// When a track completes the next one starts in the same frame; the finished track's tail rings on under it.

#include <vector>

#include "foundation/clock/stepper.h"
#include "foundation/sound/audio_player.h"

class SimpleMusicStepper : public Stepper {
public:
    static void Describe(Type<SimpleMusicStepper>& type);

    /// Starts the current track, unless there is none or it plays already.
    void Play();
    /// Unhooks the current track, rewinds to the first and resets every track.
    void Stop();
    /// Rewinds to the first track and resets every track, unhooking nothing.
    void Reset();
    /// Fades every track from the current track's volume over `duration` of the default clock; an earlier fade
    /// still running is completed first. Null without a current track.
    LumoTween::TweenPtr VolumeTo(float volume, float duration, Action onComplete = {});
    void SetVolume(float volume);

    /// The track at `currentIndex`, or null.
    AudioPlayer* currentAudio() const;
    AudioPlayer* lastAudioPlayer() const;
    /// Throws std::out_of_range for an index outside the list.
    AudioPlayer& GetAudioPlayer(int atIndex) const;
    std::vector<Ref<AudioPlayer>>& GetAudioPlayers() { return audioPlayers; }
    /// Deactivates the objects of `count` tracks from `index` on and drops them from the list.
    void RemoveAudioPlayers(int index, int count);
    /// Beats of the active tracks with their loops; an endless track counts 0.
    float GetDuration() const;
    /// The current track's source is sounding.
    bool isPlaying() const;
    /// The tracks drive the clock: the first has started and the last has not completed.
    bool isAudioStepping() const;

    /// Beats the tracks have handed to the clock since the music last started.
    float beatsStepped() const { return beatsStepped_; }
    /// Where the music's audio is, in beats since it last started: the passes that ended plus the current source's
    /// position. Against beatsStepped it shows how far the clock is from what sounds.
    float musicBeat() const;

    float SecondsToStepperTime(float seconds) const override { return seconds * beatsPerSecond; }
    float StepperTimeToSeconds(float time) const override { return time / beatsPerSecond; }

    using Stepper::Step;
    /// Its own per-frame step, or one from an outer clock: nothing while the tracks drive the clock, else scaled
    /// frame time at the tempo; the time passed in is not used.
    void Step(float seconds) override;

    void Created() override;
    void Started() override;
    void Frame() override;
    void Destroyed() override;

    Event<> onAudioStart, onAudioComplete;
    float beatsPerMinute = 120;
    bool playOnStart = false;
    /// Sets the current track's pitch every frame.
    bool useTimescale = true;
    /// The current track; other code writes it to choose where the music resumes.
    int currentIndex = 0;
    std::vector<Ref<AudioPlayer>> audioPlayers;
    float beatsPerSecond = 2;
    LumoTween::TweenPtr volumeTween;

private:
    /// On the last pass of the current track, queues the next one to follow it on the frame where the pass ends.
    void CueNextTrack();
    void PlayCurrent();
    void AudioStep(float beats);
    void TrackComplete();
    void TrackLooped();
    void FirstTrackStarted() { onAudioStart.Raise(); }
    void Unhook(AudioPlayer& track);

    float beatsStepped_ = 0;
    float passBeats_ = 0;  // beats of the passes that ended since the music started
};
