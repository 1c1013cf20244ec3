/*
 * Counts beats from the lead-in to the end of a sequence and passes each step on to the beats
 * found on the direct children. Created fills the list and sets the count; SongStep then advances
 * the count, steps the beats, checks for the end and last of all deals with the start event. The
 * flags keep later steps from repeating the events.
 */
#include "foundation/sound/beat_sequence.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void BeatSequence::Describe(Type<BeatSequence>& type) {
    type.Base<Component>()
        .Field("musicStartBeat", &BeatSequence::musicStartBeat)
        .Field("musicEndBeat", &BeatSequence::musicEndBeat)
        .Field("leadInBeats", &BeatSequence::leadInBeats)
        .Field("fireStartAfterLeadIn", &BeatSequence::fireStartAfterLeadIn)
        .Field("currentBeat", &BeatSequence::currentBeat)
        .Field("complete", &BeatSequence::complete)
        .Field("started", &BeatSequence::started)
        .Property("beatsRemaining", &BeatSequence::beatsRemaining)
        .Action("SongStep", &BeatSequence::SongStep);
}

void BeatSequence::Created() {
    beats.clear();
    const Transform& own = transform();
    // A child without a Beat adds an empty entry, which the first SongStep erases.
    for (size_t i = 0; i < own.childCount(); ++i) beats.emplace_back(own.GetChild(i).gameObject().GetComponent<Beat>());
    currentBeat = -leadInBeats;
    for (const Ref<Beat>& ref : beats)
        if (Beat* beat = ref.get()) beat->Initialize(leadInBeats);
    // With musicStartBeat 16, musicEndBeat 48 and leadInBeats 4, the count runs from -4 to 32.
    lengthInBeats = musicEndBeat - musicStartBeat;
}

void BeatSequence::SongStep(float deltaBeat) {
    currentBeat += deltaBeat;
    std::erase_if(beats, [](const Ref<Beat>& ref) { return !ref; });
    // A copy: a listener that destroys a beat cannot disturb the walk.
    std::vector<Ref<Beat>> walk = beats;
    for (const Ref<Beat>& ref : walk)
        if (Beat* beat = ref.get()) beat->SongStep(deltaBeat);
    if (!complete && lengthInBeats - currentBeat <= 0) {
        // Each beat is looked up again, because the step above may have led to its destruction.
        for (const Ref<Beat>& ref : walk)
            if (Beat* beat = ref.get()) beat->SongStep(CLEANUP_BEATS_STEP);
        complete = true;
        onComplete.Raise(*this);
    }
    if (!leadInStarted) {
        leadInStarted = true;
        if (!fireStartAfterLeadIn) onStart.Raise(*this);
    }
    if (!started && currentBeat >= 0) {
        started = true;
        if (fireStartAfterLeadIn) onStart.Raise(*this);
    }
}
