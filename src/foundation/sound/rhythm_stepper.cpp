/*
 * Runs a chain of tempo tracks one after another and passes the beats of the current one to the
 * base clock. currentIndex marks the track in use: PlayCurrent hooks its step and completion
 * events and gives it the rate, and TrackComplete unhooks it and moves on to the next. Before the
 * first track starts and after the last one completes, Step feeds the base clock from frame time
 * instead.
 */
#include "foundation/sound/rhythm_stepper.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/type.h"
#include "platform/scene/world.h"

void RhythmStepper::Describe(Type<RhythmStepper>& type) {
    type.Base<Stepper>()
        .Field("beatsPerMinute", &RhythmStepper::beatsPerMinute)
        .Field("playOnStart", &RhythmStepper::playOnStart)
        .Field("currentIndex", &RhythmStepper::currentIndex)
        .Property("isPlaying", &RhythmStepper::isPlaying)
        .Property("isAudioStepping", &RhythmStepper::isAudioStepping)
        .Property("duration", &RhythmStepper::GetDuration)
        .Action("Play", &RhythmStepper::Play)
        .Action("Stop", &RhythmStepper::Stop);
}

void RhythmStepper::Created() {
    Stepper::Created();
    // 120 beats per minute give 2 beats per second, the rate that PlayCurrent hands to a track.
    beatsPerSecond = beatsPerMinute / 60;
    std::vector<RhythmPlayer*> found;
    gameObject().GetComponentsInChildren<RhythmPlayer>(found);
    std::stable_sort(found.begin(), found.end(), [](const RhythmPlayer* a, const RhythmPlayer* b) {
        return a->gameObject().name < b->gameObject().name;
    });
    rhythmPlayers.assign(found.begin(), found.end());
}

void RhythmStepper::Started() {
    // Subscribed before Play, so that the start of the first track is not missed.
    if (!rhythmPlayers.empty())
        if (RhythmPlayer* first = rhythmPlayers.front().get())
            first->onStart.Add(this, &RhythmStepper::FirstTrackStarted);
    if (playOnStart) Play();
}

RhythmPlayer* RhythmStepper::currentPlayer() const {
    // Null stands for an index outside the list as well as for an empty Ref; Play, Stop and
    // TrackComplete do nothing then.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(rhythmPlayers.size())) return nullptr;
    return rhythmPlayers[static_cast<size_t>(currentIndex)].get();
}

RhythmPlayer* RhythmStepper::lastRhythmPlayer() const {
    return rhythmPlayers.empty() ? nullptr : rhythmPlayers.back().get();
}

void RhythmStepper::RemoveAudioPlayers(int index, int count) {
    // The range is checked before anything changes, so a refused call leaves the list as it was.
    // With 3 tracks, index 1 and count 3 throw, because 4 exceeds 3.
    if (index < 0 || count <= 0 || index + count > static_cast<int>(rhythmPlayers.size()))
        throw std::out_of_range(gameObject().path() + ": no rhythm tracks " + std::to_string(index) + " to " +
                                std::to_string(index + count - 1));
    auto first = rhythmPlayers.begin() + index;
    for (auto it = first; it != first + count; ++it)
        if (RhythmPlayer* track = it->get()) track->gameObject().SetActive(false);
    rhythmPlayers.erase(first, first + count);
}

float RhythmStepper::GetDuration() const {
    // Tracks on inactive objects are left out. loopCount holds the further passes, so 8 beats with
    // loopCount 2 add 24.
    float beats = 0;
    for (const Ref<RhythmPlayer>& ref : rhythmPlayers)
        if (const RhythmPlayer* track = ref.get(); track && track->gameObject().activeInHierarchy())
            beats += track->beatDuration * static_cast<float>(track->loopCount + 1);
    return beats;
}

bool RhythmStepper::isPlaying() const {
    const RhythmPlayer* track = currentPlayer();
    return track && track->isPlaying();
}

bool RhythmStepper::isAudioStepping() const {
    if (rhythmPlayers.empty()) return false;
    const RhythmPlayer* first = rhythmPlayers.front().get();
    const RhythmPlayer* last = rhythmPlayers.back().get();
    // Looking at the two ends of the chain keeps this true while one track hands over to the next.
    return first && last && first->hasStarted() && !last->isComplete();
}

void RhythmStepper::Play() {
    RhythmPlayer* track = currentPlayer();
    if (!track || (track->hasStarted() && !track->isComplete())) return;
    PlayCurrent();
}

void RhythmStepper::PlayCurrent() {
    // There must be a current track, as the pointer is used without a check.
    RhythmPlayer& track = *currentPlayer();
    track.onStep.Add(this, &RhythmStepper::AudioStep);
    track.onComplete.Add(this, &RhythmStepper::TrackComplete);
    track.Play(beatsPerSecond);
}

void RhythmStepper::Unhook(RhythmPlayer& track) {
    track.onStep.Remove(this, &RhythmStepper::AudioStep);
    track.onComplete.Remove(this, &RhythmStepper::TrackComplete);
}

void RhythmStepper::Stop() {
    // Fetched before currentIndex goes back to 0, because the handlers sit on this track.
    RhythmPlayer* track = currentPlayer();
    if (!track) return;
    Unhook(*track);
    for (const Ref<RhythmPlayer>& ref : rhythmPlayers)
        if (RhythmPlayer* t = ref.get()) t->Reset();
    currentIndex = 0;
}

void RhythmStepper::TrackComplete() {
    RhythmPlayer* track = currentPlayer();
    if (!track) return;
    Unhook(*track);
    if (currentIndex + 1 < static_cast<int>(rhythmPlayers.size())) {
        // PlayCurrent finds its track through currentIndex, so the index moves first.
        ++currentIndex;
        PlayCurrent();
    } else {
        onAudioComplete.Raise();
    }
}

void RhythmStepper::Step(float) {
    // The tracks already deliver their beats through AudioStep; frame time on top would count the
    // same span twice.
    if (isAudioStepping()) return;
    Stepper::Step(Time::deltaTime() * beatsPerSecond, false);
}

void RhythmStepper::Destroyed() {
    // The handlers name this clock as their owner, so they must not stay on a track that outlives
    // it.
    for (const Ref<RhythmPlayer>& ref : rhythmPlayers)
        if (RhythmPlayer* track = ref.get()) Unhook(*track);
}
