#pragma once
// The rhythm clock: the silent sibling of the music clock. It counts beats and plays a chain of tempo tracks
// (RhythmPlayer components on its child objects, in the order of their names compared as text: "10" before "2"),
// which count from frame time alone. It gives content a beat to follow where no music drives the timing: the beat
// list of the rhythm traps hangs on one of its tracks, so the traps keep time with the music off.
//
// While its tracks play, their beats reach the clock's steppables without the clock's own time scale; outside that
// span it runs on scaled frame time at its tempo, times its time scale.

#include <vector>

#include "foundation/clock/stepper.h"
#include "foundation/sound/rhythm_player.h"

class RhythmStepper : public Stepper {
public:
    static void Describe(Type<RhythmStepper>& type);

    /// Plays the current track when there is one that has not started or has completed.
    void Play();
    /// With a current track: unhooks it, clears every track's beat and flags, rewinds to the first. Else nothing.
    void Stop();

    RhythmPlayer* currentPlayer() const;
    RhythmPlayer* lastRhythmPlayer() const;
    std::vector<Ref<RhythmPlayer>>& GetAudioPlayers() { return rhythmPlayers; }
    /// Deactivates the objects of `count` tracks from `index` on and drops them from the list.
    void RemoveAudioPlayers(int index, int count);
    float GetDuration() const;
    bool isPlaying() const;
    bool isAudioStepping() const;

    float SecondsToStepperTime(float seconds) const override { return seconds * beatsPerSecond; }
    float StepperTimeToSeconds(float time) const override { return time / beatsPerSecond; }

    using Stepper::Step;
    /// Nothing while the tracks drive the clock, else scaled frame time at the tempo; the time passed in is not used.
    void Step(float seconds) override;

    void Created() override;
    void Started() override;
    void Destroyed() override;

    Event<> onAudioStart, onAudioComplete;
    float beatsPerMinute = 120;
    bool playOnStart = false;
    int currentIndex = 0;
    std::vector<Ref<RhythmPlayer>> rhythmPlayers;
    float beatsPerSecond = 2;

private:
    void PlayCurrent();
    void AudioStep(float beats) { Stepper::Step(beats, true); }
    void TrackComplete();
    void FirstTrackStarted() { onAudioStart.Raise(); }
    void Unhook(RhythmPlayer& track);
};
