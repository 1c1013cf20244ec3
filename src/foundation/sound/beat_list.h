#pragma once
// A beat list: the beat markers on its object and below, sorted by beat, stepped with the beats of a track. It can
// wait a number of beats before its markers are stepped at all (once in its life), and can rewind its markers every
// loopLength units of the default clock, so that a short pattern repeats while the music runs. The track lists hang
// on a music track (AudioPlayerBeatList) or a silent rhythm track (RhythmPlayerBeatList), which also rewinds the
// markers at each of its loops, after stepping the rest of that frame's advance into the new pass.

#include <vector>

#include "foundation/sound/audio_player.h"
#include "foundation/sound/rhythm_player.h"
#include "foundation/sound/simple_beat.h"

class BeatList : public Component {
public:
    static void Describe(Type<BeatList>& type);

    const std::vector<Ref<SimpleBeat>>& allBeats() const { return beats; }
    /// Throw std::logic_error when the list is empty.
    SimpleBeat& firstBeat() const;
    SimpleBeat& finalBeat() const;

    /// Counts down the wait; once it has run out, steps every marker by the whole `deltaBeat`.
    void Step(float deltaBeat);
    /// Subscribes the handler to every marker's onBeat; Remove takes the same handler's owner and function.
    template <class O>
    void AddBeatListener(O* owner, void (O::*onBeat)(SimpleBeat&)) {
        for (const Ref<SimpleBeat>& b : beats)
            if (SimpleBeat* marker = b.get()) marker->onBeat.Add(owner, onBeat);
    }
    template <class O>
    void RemoveBeatListener(O* owner, void (O::*onBeat)(SimpleBeat&)) {
        for (const Ref<SimpleBeat>& b : beats)
            if (SimpleBeat* marker = b.get()) marker->onBeat.Remove(owner, onBeat);
    }
    /// Starts the repeat timers: after startBeat, a rewind every loopLength, loopCount times (negative: endless).
    void OnStart();
    void RestartBeats();
    /// OnStart, then RestartBeats.
    void Restart();

    void Created() override;

    /// Beats of the track to let pass before the markers are stepped; also the wait before the repeat timers.
    float startBeat = 0;
    /// Repeats driven by the timers; 0 none, negative endless.
    int loopCount = 0;
    /// One repeat, in units of the default clock.
    float loopLength = 8;
    std::vector<Ref<SimpleBeat>> beats;
    /// Beats still to wait.
    float startIn = 0;
};

class AudioPlayerBeatList : public BeatList {
public:
    static void Describe(Type<AudioPlayerBeatList>& type);
    /// Throws std::runtime_error when the parent object has no music track.
    void Created() override;
    AudioPlayer* audioPlayer() const { return audioPlayer_.get(); }

private:
    Ref<AudioPlayer> audioPlayer_;
};

class RhythmPlayerBeatList : public BeatList {
public:
    static void Describe(Type<RhythmPlayerBeatList>& type);
    /// Throws std::runtime_error when the parent object has no rhythm track.
    void Created() override;
    RhythmPlayer* rhythmPlayer() const { return rhythmPlayer_.get(); }

private:
    Ref<RhythmPlayer> rhythmPlayer_;
};
