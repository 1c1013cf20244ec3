#pragma once
// A sequence of judged beats, one on each direct child object, counted from a lead-in: the count starts at minus
// leadInBeats, reaches 0 at musicStartBeat of the music and ends lengthInBeats later, when every beat not yet judged
// gets its lead-in, exact time and miss at once. onStart comes when the count reaches 0, or at the first step when
// fireStartAfterLeadIn is false.

#include <vector>

#include "foundation/sound/beat.h"

class BeatSequence : public Component {
public:
    /// The step that flushes the remaining beats at the end.
    static constexpr float CLEANUP_BEATS_STEP = 100000000.0f;

    static void Describe(Type<BeatSequence>& type);

    void SongStep(float deltaBeat);
    bool isComplete() const { return complete; }
    float beatsRemaining() const { return lengthInBeats - currentBeat; }
    float currentMusicBeat() const { return currentBeat + musicStartBeat; }
    /// The difference of the start beats, truncated toward zero.
    int CompareTo(const BeatSequence& other) const { return static_cast<int>(musicStartBeat - other.musicStartBeat); }

    void Created() override;

    float musicStartBeat = 0;
    float musicEndBeat = 0;
    float leadInBeats = 0;
    bool fireStartAfterLeadIn = true;
    std::vector<Ref<Beat>> beats;
    Event<BeatSequence&> onComplete, onStart;
    float currentBeat = 0;
    float lengthInBeats = 0;
    bool complete = false;
    bool leadInStarted = false;
    bool started = false;
};
