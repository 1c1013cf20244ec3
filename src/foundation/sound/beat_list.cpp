/*
 * Gathers the beat markers under an object, keeps them sorted by beat number, and forwards a
 * track's beats to them once a countdown has run out. Two clocks act on the markers: Step is
 * driven by the track's events, while the timers made in OnStart run on tween delays and only
 * rewind. The two subclasses differ just in the kind of track that they look for on the parent
 * object and subscribe to. Created has to run first, since it fills the list and loads the
 * countdown.
 */
#include "foundation/sound/beat_list.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/sound/audio_player.h"
#include "foundation/sound/rhythm_player.h"
#include "foundation/tween/delay.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void BeatList::Describe(Type<BeatList>& type) {
    type.Base<Component>()
        .Field("startBeat", &BeatList::startBeat)
        .Field("loopCount", &BeatList::loopCount)
        .Field("loopLength", &BeatList::loopLength)
        .Field("startIn", &BeatList::startIn)
        .Property("beatCount", [](const BeatList& list) { return static_cast<int>(list.beats.size()); })
        .Action("Restart", &BeatList::Restart)
        .Action("RestartBeats", &BeatList::RestartBeats);
}

void BeatList::Created() {
    startIn = startBeat;
    std::vector<SimpleBeat*> found;
    gameObject().GetComponentsInChildren<SimpleBeat>(found);
    // Initialize reads the beat number from the object's name, so it has to come before the sort
    // that compares those numbers.
    for (SimpleBeat* marker : found) marker->Initialize();
    std::stable_sort(found.begin(), found.end(),
                     [](const SimpleBeat* a, const SimpleBeat* b) { return a->CompareTo(*b) < 0; });
    beats.assign(found.begin(), found.end());
}

SimpleBeat& BeatList::firstBeat() const {
    if (beats.empty() || !beats.front()) throw std::logic_error(gameObject().path() + ": the beat list is empty");
    return *beats.front();
}

SimpleBeat& BeatList::finalBeat() const {
    if (beats.empty() || !beats.back()) throw std::logic_error(gameObject().path() + ": the beat list is empty");
    return *beats.back();
}

void BeatList::Step(float deltaBeat) {
    // With startBeat 1 and steps of 0.25, the fourth step brings startIn to 0 and is the first to
    // reach the markers, with its full 0.25.
    startIn -= deltaBeat;
    if (startIn > 0) return;
    for (const Ref<SimpleBeat>& b : beats)
        if (SimpleBeat* marker = b.get()) marker->Step(deltaBeat);
}

void BeatList::OnStart() {
    if (loopCount == 0) return;
    // The delays can outlast the list, so they hold a Ref and look the list up again when they
    // fire.
    Ref<BeatList> self(this);
    // With startBeat 4, loopLength 8 and loopCount 2, the rewinds come 12 and 20 units after this
    // call.
    LumoTween::Delay::Make(startBeat, [self] {
        BeatList* list = self.get();
        if (!list) return;
        LumoTween::Delay::Make(
            list->loopLength,
            [self] {
                if (BeatList* l = self.get()) l->RestartBeats();
            },
            LumoTween::LoopType::Loop, list->loopCount);
    });
}

void BeatList::RestartBeats() {
    for (const Ref<SimpleBeat>& b : beats)
        if (SimpleBeat* marker = b.get()) marker->Restart();
}

void BeatList::Restart() {
    OnStart();
    RestartBeats();
}

namespace {

template <class Track>
Track& TrackOfParent(const Component& list, const char* kind) {
    // Only the direct parent is searched. Throwing on a missing track lets the callers use the
    // returned reference without a check.
    const Transform* parent = list.transform().parent();
    Track* track = parent ? parent->gameObject().GetComponent<Track>() : nullptr;
    if (!track) throw std::runtime_error(list.gameObject().path() + ": a beat list's parent has no " + kind);
    return *track;
}

}  // namespace

void AudioPlayerBeatList::Describe(Type<AudioPlayerBeatList>& type) { type.Base<BeatList>(); }

void AudioPlayerBeatList::Created() {
    BeatList::Created();
    AudioPlayer& track = TrackOfParent<AudioPlayer>(*this, "music track");
    audioPlayer_ = &track;
    BeatList* list = this;
    track.onStep.Add(list, &BeatList::Step);
    track.onStart.Add(list, &BeatList::OnStart);
    track.onLoop.Add(list, &BeatList::Restart);
}

void RhythmPlayerBeatList::Describe(Type<RhythmPlayerBeatList>& type) { type.Base<BeatList>(); }

void RhythmPlayerBeatList::Created() {
    BeatList::Created();
    RhythmPlayer& track = TrackOfParent<RhythmPlayer>(*this, "rhythm track");
    rhythmPlayer_ = &track;
    BeatList* list = this;
    track.onStep.Add(list, &BeatList::Step);
    track.onStart.Add(list, &BeatList::OnStart);
    track.onLoop.Add(list, &BeatList::Restart);
}
