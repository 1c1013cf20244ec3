#pragma once
// A pattern of beat markers on its object and below that a song steps with the music's beats: it waits startBeat
// beats of its own count, announces its first marker once in its life (onStart), and plays the pattern loopCount
// times, each play closed by its last marker; the next play starts from that marker's overshoot, so no beat is lost.
// The last marker must lie after beat 0: a looping sequence whose last marker is at beat 0 or before would restart
// inside its own restart without end, and is refused when it is made.

#include <vector>

#include "foundation/clock/steppable.h"
#include "foundation/sound/simple_beat.h"

class SimpleBeatSequence : public Component, public Steppable {
public:
    static void Describe(Type<SimpleBeatSequence>& type);

    void Step(float deltaBeat) override;
    bool IsComplete() const override { return complete; }
    bool dontRemoveOnLoad() const override { return dontRemoveOnLoad_; }
    void SetDontRemoveOnLoad(bool keep) override { dontRemoveOnLoad_ = keep; }

    /// Count 0, not complete, every marker rewound; the spent loops stay spent.
    void Restart();
    /// The last marker fired: the next play, or the end.
    void Loop(SimpleBeat& last);
    template <class O>
    void AddBeatListener(O* owner, void (O::*onBeat)(SimpleBeat&), bool includeLastBeat) {
        for (size_t i = 0; i < beats.size(); ++i)
            if (SimpleBeat* marker = beats[i].get(); marker && (includeLastBeat || i + 1 < beats.size()))
                marker->onBeat.Add(owner, onBeat);
    }
    /// Throws std::logic_error when there are no markers.
    SimpleBeat& lastBeat() const;

    /// Throws std::runtime_error, naming the object, for a sequence without markers or one that loops with its last
    /// marker at beat 0 or before; such a sequence stays complete and is never stepped.
    void Created() override;

    /// Beats of the sequence's own count before its markers are stepped.
    float startBeat = 0;
    /// Plays in all; 0 plays once like 1; negative is endless. Counts down and is not restored.
    int loopCount = 1;
    Event<SimpleBeatSequence&> onStart, onComplete;
    std::vector<Ref<SimpleBeat>> beats;
    float currentBeat = 0;
    bool started = false;
    bool complete = false;

private:
    void FirstBeat(SimpleBeat&);

    bool dontRemoveOnLoad_ = false;
};
