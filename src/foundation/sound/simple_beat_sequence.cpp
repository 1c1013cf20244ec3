/*
 * Steps a sorted set of markers and lets the markers' own events run the pattern: the first one
 * announces the start, and the last one ends the play or begins another. Control therefore comes
 * back in while Step is still walking the markers, as the last marker's event calls Loop, which
 * can call Restart and then Step again.
 */
#include "foundation/sound/simple_beat_sequence.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void SimpleBeatSequence::Describe(Type<SimpleBeatSequence>& type) {
    type.Base<Component>()
        .Field("startBeat", &SimpleBeatSequence::startBeat)
        .Field("loopCount", &SimpleBeatSequence::loopCount)
        .Field("dontRemoveOnLoad", &SimpleBeatSequence::dontRemoveOnLoad_)
        .Field("currentBeat", &SimpleBeatSequence::currentBeat)
        .Field("started", &SimpleBeatSequence::started)
        .Field("complete", &SimpleBeatSequence::complete)
        .Action("Restart", &SimpleBeatSequence::Restart);
}

void SimpleBeatSequence::Created() {
    std::vector<SimpleBeat*> found;
    gameObject().GetComponentsInChildren<SimpleBeat>(found);
    for (SimpleBeat* marker : found) marker->Initialize();
    std::stable_sort(found.begin(), found.end(),
                     [](const SimpleBeat* a, const SimpleBeat* b) { return a->CompareTo(*b) < 0; });
    beats.assign(found.begin(), found.end());

    const bool loops = loopCount < 0 || loopCount > 1;
    if (found.empty() || (loops && found.back()->beat <= 0)) {
        beats.clear();
        // Set before the throw, so that whoever still holds the sequence sees it as complete.
        complete = true;
        throw std::runtime_error(gameObject().path() +
                                 (found.empty() ? ": a beat sequence needs at least one marker"
                                                : ": a looping beat sequence needs its last marker after beat 0"));
    }
    found.front()->onBeat.Add(this, &SimpleBeatSequence::FirstBeat);
    found.back()->onBeat.Add(this, &SimpleBeatSequence::Loop);
}

SimpleBeat& SimpleBeatSequence::lastBeat() const {
    if (beats.empty() || !beats.back()) throw std::logic_error(gameObject().path() + ": the beat sequence is empty");
    return *beats.back();
}

void SimpleBeatSequence::FirstBeat(SimpleBeat&) {
    // Restart leaves started alone, so later plays do not raise onStart again.
    if (started) return;
    started = true;
    onStart.Raise(*this);
}

void SimpleBeatSequence::Step(float deltaBeat) {
    currentBeat += deltaBeat;
    if (startBeat > currentBeat) return;
    // The last marker is stepped after the others, so when its event makes Loop rewind them, they
    // have already had this step.
    for (size_t i = 0; i < beats.size(); ++i)
        if (SimpleBeat* marker = beats[i].get()) marker->Step(deltaBeat);
}

void SimpleBeatSequence::Loop(SimpleBeat& last) {
    // loopCount 3 goes to 2, 1 and 0 as the last marker fires, which makes three plays; a negative
    // count never reaches 0.
    if (loopCount > 0) --loopCount;
    if (loopCount != 0) {
        // Read before Restart sets the marker's count to 0. A last marker at 8 that was stepped to
        // 8.25 carries 0.25 into the next play.
        const float overshoot = last.currentBeat - last.beat;
        Restart();
        Step(overshoot);
    } else {
        complete = true;
        onComplete.Raise(*this);
    }
}

void SimpleBeatSequence::Restart() {
    currentBeat = 0;
    complete = false;
    for (const Ref<SimpleBeat>& b : beats)
        if (SimpleBeat* marker = b.get()) marker->Restart();
}
