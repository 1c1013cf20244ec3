/*
 * Gathers the sequences below the object once, in Created, and hands them each beat step the clock
 * delivers. A sequence added later is not picked up here.
 */
#include "foundation/sound/simple_song.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void SimpleSong::Describe(Type<SimpleSong>& type) {
    type.Base<Component>()
        .Field("stepper", &SimpleSong::stepper)
        .Field("dontRemoveOnLoad", &SimpleSong::dontRemoveOnLoad_)
        .Property("isComplete", &SimpleSong::IsComplete);
}

void SimpleSong::Created() {
    std::vector<SimpleBeatSequence*> found;
    gameObject().GetComponentsInChildren<SimpleBeatSequence>(found);
    beatSequences.assign(found.begin(), found.end());
    if (SimpleMusicStepper* clock = stepper.get()) clock->Add(*this);
}

void SimpleSong::Step(float deltaBeat) {
    SimpleMusicStepper* clock = stepper.get();
    // The clock also steps its members on frame time, before the first track and after the last;
    // those steps must not advance the sequences.
    if (!clock || !clock->isAudioStepping()) return;
    for (const Ref<SimpleBeatSequence>& ref : beatSequences)
        if (SimpleBeatSequence* sequence = ref.get()) sequence->Step(deltaBeat);
}

bool SimpleSong::IsComplete() const {
    // A reference whose sequence is gone counts as complete, so it cannot hold the song open.
    for (const Ref<SimpleBeatSequence>& ref : beatSequences)
        if (const SimpleBeatSequence* sequence = ref.get(); sequence && !sequence->IsComplete()) return false;
    return true;
}
