/*
 * Chains numbered music tracks into one clock: the beats of the current track reach the base clock
 * through AudioStep, and frame time takes over before the first track starts and after the last
 * completes. PlayCurrent and Unhook add and remove the three handlers that tie a track to the
 * clock, and TrackComplete passes the role to the next track. Frame queues that next track ahead
 * of time, during the current one's last pass. Two totals run alongside: beatsStepped_ holds the
 * beats that tracks gave the clock, passBeats_ the beats of finished passes.
 */
#include "foundation/sound/simple_music_stepper.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

/// A track's place in the order: its object's name as a decimal integer.
int TrackNumber(const AudioPlayer& track) {
    const std::string& name = track.gameObject().name;
    int number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // from_chars stops at the first character that does not fit, so "12b" gives 12 with end short
    // of the name's end. A number too large for int reports an error.
    if (name.empty() || error != std::errc() || end != name.data() + name.size())
        throw std::runtime_error(track.gameObject().path() + ": a music track's name must be an integer, not \"" +
                                 name + "\"");
    return number;
}

}  // namespace

void SimpleMusicStepper::Describe(Type<SimpleMusicStepper>& type) {
    type.Base<Stepper>()
        .Field("beatsPerMinute", &SimpleMusicStepper::beatsPerMinute)
        .Field("playOnStart", &SimpleMusicStepper::playOnStart)
        .Field("useTimescale", &SimpleMusicStepper::useTimescale)
        .Field("currentIndex", &SimpleMusicStepper::currentIndex)
        .Property("beatsPerSecond", [](const SimpleMusicStepper& c) { return c.beatsPerSecond; })
        .Property("isPlaying", &SimpleMusicStepper::isPlaying)
        .Property("isAudioStepping", &SimpleMusicStepper::isAudioStepping)
        .Property("duration", &SimpleMusicStepper::GetDuration)
        .Property("trackCount", [](const SimpleMusicStepper& c) { return static_cast<int>(c.audioPlayers.size()); })
        .Property("beatsStepped", &SimpleMusicStepper::beatsStepped)
        .Property("musicBeat", &SimpleMusicStepper::musicBeat)
        .Property("drift", [](const SimpleMusicStepper& c) { return c.musicBeat() - c.beatsStepped(); })
        .Action("Play", &SimpleMusicStepper::Play)
        .Action("Stop", &SimpleMusicStepper::Stop)
        .Action("Reset", &SimpleMusicStepper::Reset)
        .Action("SetVolume", &SimpleMusicStepper::SetVolume);
}

void SimpleMusicStepper::Created() {
    Stepper::Created();
    beatsPerSecond = beatsPerMinute / 60;
    std::vector<AudioPlayer*> found;
    gameObject().GetComponentsInChildren<AudioPlayer>(found);
    std::vector<std::pair<int, AudioPlayer*>> numbered;
    // The names are parsed before audioPlayers is touched, so a bad name throws with that list
    // unchanged. Sorting by number puts "2" before "10".
    for (AudioPlayer* track : found) numbered.emplace_back(TrackNumber(*track), track);
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    audioPlayers.clear();
    for (auto& [number, track] : numbered) audioPlayers.emplace_back(track);
}

void SimpleMusicStepper::Started() {
    // Subscribed before Play, so that the start of the first track is not missed.
    if (!audioPlayers.empty())
        if (AudioPlayer* first = audioPlayers.front().get())
            first->onStart.Add(this, &SimpleMusicStepper::FirstTrackStarted);
    if (playOnStart) Play();
}

AudioPlayer* SimpleMusicStepper::currentAudio() const {
    // A bad index gives null here, while GetAudioPlayer throws for it.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(audioPlayers.size())) return nullptr;
    return audioPlayers[static_cast<size_t>(currentIndex)].get();
}

AudioPlayer* SimpleMusicStepper::lastAudioPlayer() const {
    return audioPlayers.empty() ? nullptr : audioPlayers.back().get();
}

AudioPlayer& SimpleMusicStepper::GetAudioPlayer(int atIndex) const {
    if (atIndex < 0 || atIndex >= static_cast<int>(audioPlayers.size()))
        throw std::out_of_range(gameObject().path() + ": there is no music track " + std::to_string(atIndex));
    return *audioPlayers[static_cast<size_t>(atIndex)];
}

void SimpleMusicStepper::RemoveAudioPlayers(int index, int count) {
    // A count of 0 is refused as well. The check comes before the first change, so a refused call
    // deactivates nothing.
    if (index < 0 || count <= 0 || index + count > static_cast<int>(audioPlayers.size()))
        throw std::out_of_range(gameObject().path() + ": no music tracks " + std::to_string(index) + " to " +
                                std::to_string(index + count - 1));
    auto first = audioPlayers.begin() + index;
    for (auto it = first; it != first + count; ++it)
        if (AudioPlayer* track = it->get()) track->gameObject().SetActive(false);
    audioPlayers.erase(first, first + count);
}

float SimpleMusicStepper::GetDuration() const {
    // Tracks on inactive objects add nothing. A 16-beat track with loopCount 1 adds 32.
    float beats = 0;
    for (const Ref<AudioPlayer>& ref : audioPlayers)
        if (const AudioPlayer* track = ref.get(); track && track->gameObject().activeInHierarchy())
            beats += track->beatDuration * static_cast<float>(track->loopCount + 1);
    return beats;
}

bool SimpleMusicStepper::isPlaying() const {
    AudioPlayer* track = currentAudio();
    if (!track) return false;
    // Asks the audio source itself, while isAudioStepping goes by the started and complete state
    // of the tracks.
    AudioSource* source = track->toggledAudio();
    return source && source->isPlaying();
}

bool SimpleMusicStepper::isAudioStepping() const {
    if (audioPlayers.empty()) return false;
    const AudioPlayer* first = audioPlayers.front().get();
    const AudioPlayer* last = audioPlayers.back().get();
    // Stays true while one track hands over to the next, since just the two ends of the chain are
    // looked at.
    return first && last && first->hasStarted() && !last->isComplete();
}

float SimpleMusicStepper::musicBeat() const {
    AudioPlayer* track = currentAudio();
    // After one finished pass of 16 beats, an audioBeat of 3.5 gives 19.5. The drift property is
    // this value less beatsStepped.
    return passBeats_ + (track && track->isPlaying() ? track->audioBeat() : 0);
}

void SimpleMusicStepper::Play() {
    AudioPlayer* track = currentAudio();
    if (!track || track->isPlaying()) return;
    if (AudioSource* source = track->toggledAudio(); source && source->isPlaying()) return;
    // The totals start over just with the first track; playing from a later one keeps what the
    // earlier tracks added.
    if (currentIndex == 0) beatsStepped_ = passBeats_ = 0;
    PlayCurrent();
}

void SimpleMusicStepper::PlayCurrent() {
    // There must be a current track, as the pointer is used without a check.
    AudioPlayer& track = *currentAudio();
    // The handlers go on before Play, so that no step of the track passes unheard.
    track.onStep.Add(this, &SimpleMusicStepper::AudioStep);
    track.onLoop.Add(this, &SimpleMusicStepper::TrackLooped);
    track.onComplete.Add(this, &SimpleMusicStepper::TrackComplete);
    // Queued on the last pass of the track before, it has started on that pass's last frame or is about to; the
    // beats that it counted before it was hooked reach the clock now.
    if (!track.isCued())
        track.Play(beatsPerSecond);
    else if (track.beat > 0)
        AudioStep(track.beat);
}

void SimpleMusicStepper::CueNextTrack() {
    AudioPlayer* track = currentAudio();
    // The next track is due only in the last pass of the current one: with loops left, or another
    // pass already queued, it has to wait.
    if (!track || !track->isPlaying() || track->loopCount != 0 || track->isNextPassQueued()) return;
    if (currentIndex + 1 >= static_cast<int>(audioPlayers.size())) return;
    AudioPlayer* next = audioPlayers[static_cast<size_t>(currentIndex + 1)].get();
    // isCued keeps a later frame from queueing the track twice. PlayCurrent tests it too, so as
    // not to start a queued track again.
    if (next && !next->isCued()) next->PlayAfter(*track, beatsPerSecond);
}

void SimpleMusicStepper::Unhook(AudioPlayer& track) {
    // Has to match what PlayCurrent adds; an onStep handler left behind would let a track that is
    // no longer current feed the clock.
    track.onStep.Remove(this, &SimpleMusicStepper::AudioStep);
    track.onLoop.Remove(this, &SimpleMusicStepper::TrackLooped);
    track.onComplete.Remove(this, &SimpleMusicStepper::TrackComplete);
}

void SimpleMusicStepper::Stop() {
    if (AudioPlayer* track = currentAudio()) {
        Unhook(*track);
        currentIndex = 0;
    }
    // Goes through the whole list, so a track queued ahead is reset along with the current one.
    for (const Ref<AudioPlayer>& ref : audioPlayers)
        if (AudioPlayer* t = ref.get()) t->Reset();
}

void SimpleMusicStepper::Reset() {
    currentIndex = 0;
    for (const Ref<AudioPlayer>& ref : audioPlayers)
        if (AudioPlayer* t = ref.get()) t->Reset();
}

LumoTween::TweenPtr SimpleMusicStepper::VolumeTo(float volume, float duration, Action onComplete) {
    // Two fades running at once would both keep writing the volume.
    if (volumeTween && volumeTween->isRunning()) volumeTween->Stop(true);
    AudioPlayer* track = currentAudio();
    AudioSource* source = track ? track->toggledAudio() : nullptr;
    // onComplete is not called in this case.
    if (!source) return nullptr;  // nothing to read the starting volume from; the callers check first
    Ref<SimpleMusicStepper> self(this);
    // The fade starts from the current track's volume, but SetVolume applies each value to all
    // tracks. The tween may outlast the clock, so the updater looks the clock up through a Ref.
    auto updater = std::make_shared<LumoTween::FloatValueUpdater>(source->volume, volume, [self](float v) {
        if (SimpleMusicStepper* clock = self.get()) clock->SetVolume(v);
    });
    volumeTween = LumoTween::Tween::Make(std::move(updater), duration, EaseFunctions::linear, std::move(onComplete));
    return volumeTween;
}

void SimpleMusicStepper::SetVolume(float volume) {
    for (const Ref<AudioPlayer>& ref : audioPlayers)
        if (AudioPlayer* t = ref.get()) t->SetVolume(volume);
}

void SimpleMusicStepper::AudioStep(float beats) {
    // Beats that Step takes from frame time are not counted here, which keeps the total comparable
    // with musicBeat.
    beatsStepped_ += beats;
    Stepper::Step(beats, true);
}

void SimpleMusicStepper::TrackLooped() {
    // A finished pass goes into passBeats_ as a whole, because musicBeat adds just the current
    // track's audioBeat to it.
    if (AudioPlayer* track = currentAudio()) passBeats_ += track->beatDuration;
}

void SimpleMusicStepper::TrackComplete() {
    AudioPlayer* track = currentAudio();
    if (!track) return;
    Unhook(*track);
    // Closes the track's last pass in the total, as TrackLooped does for the earlier ones.
    passBeats_ += track->beatDuration;
    if (currentIndex + 1 < static_cast<int>(audioPlayers.size())) {
        ++currentIndex;
        PlayCurrent();
    } else {
        onAudioComplete.Raise();
    }
}

void SimpleMusicStepper::Step(float) {
    // AudioStep drives the clock in that span; frame time on top would count it twice.
    if (isAudioStepping()) return;
    Stepper::Step(Time::deltaTime() * beatsPerSecond, false);
}

void SimpleMusicStepper::Frame() {
    Stepper::Frame();
    // Checked every frame, because the next track can be queued only while the current one still
    // plays its last pass.
    CueNextTrack();
    // Playback follows the clock's time scale: a timeScale of 0.5 sets the pitch to 0.5. Only the
    // current track is set, so after a change of track the new one gets its pitch here.
    if (AudioPlayer* track = currentAudio(); track && useTimescale) track->SetPitch(timeScale);
}

void SimpleMusicStepper::Destroyed() {
    // Covers the whole list, not just the current track, so that no step, loop or completion
    // handler still names this clock.
    for (const Ref<AudioPlayer>& ref : audioPlayers)
        if (AudioPlayer* track = ref.get()) Unhook(*track);
}
