/*
 * Keeps a beat counter in step with playing audio and carries it from pass to pass by alternating
 * two sources. Frame sets pitch and mute, picks a step from the frame time and the drift, and
 * hands it to Advance, which moves the counter through Step and, at the end of a pass, calls
 * Toggle or marks the track complete. CueNextPass then queues the idle source. The methods share
 * loopToggle, which says which source is current. Play or PlayAfter has to supply the rate first,
 * since it converts audio seconds into beats.
 */
#include "foundation/sound/audio_player.h"

#include "foundation/clock/stepper.h"
#include "foundation/core/x_audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void AudioPlayer::Describe(Type<AudioPlayer>& type) {
    type.Base<Component>()
        .Field("beatDuration", &AudioPlayer::beatDuration)
        .Field("loopCount", &AudioPlayer::loopCount)
        .Field("pitchFromTimescaleRatio", &AudioPlayer::pitchFromTimescaleRatio)
        .Field("alternateAudioClip", &AudioPlayer::alternateAudioClip)
        .Field("beat", &AudioPlayer::beat)
        .Field("started", &AudioPlayer::started)
        .Field("complete", &AudioPlayer::complete)
        .Field("loopToggle", &AudioPlayer::loopToggle)
        .Field("beatsPerSecond", &AudioPlayer::beatsPerSecond)
        .Property("isPlaying", &AudioPlayer::isPlaying)
        .Property("audioBeat", &AudioPlayer::audioBeat)
        .Property("drift", &AudioPlayer::drift)
        .Action("Reset", &AudioPlayer::Reset)
        .Action("SetComplete", &AudioPlayer::SetComplete);
}

// Advance counts loopCount down, so the starting value is kept here for Reset to restore.
void AudioPlayer::Created() { originalLoopCount = loopCount; }

AudioSource* AudioPlayer::audio() const {
    if (!audio_) audio_ = GetComponent<AudioSource>();
    return audio_.get();
}

AudioSource* AudioPlayer::audio2() {
    if (AudioSource* made = audio2_.get()) return made;
    AudioSource* first = audio();
    // Added with no clip, so that being enabled starts nothing; the settings follow.
    AudioSource& second = gameObject().AddComponent<AudioSource>();
    if (first) XAudio::CopySettings(second, *first, true);
    // Both flags were just copied from the first source. The passes are repeated by alternating
    // sources, so neither source may loop by itself.
    second.playOnAwake = false;
    second.loop = false;
    if (alternateAudioClip) second.clip = alternateAudioClip;
    audio2_ = &second;
    return &second;
}

float AudioPlayer::audioBeat() const {
    // Reads audio2_ directly so that asking for the position does not create the second source, as
    // toggledAudio could.
    const AudioSource* source = loopToggle ? audio2_.get() : audio();
    return source ? source->time() * beatsPerSecond : 0;
}

void AudioPlayer::Play(float rate) {
    beatsPerSecond = rate;
    if (AudioSource* source = toggledAudio()) source->Play();
}

void AudioPlayer::PlayAfter(AudioPlayer& previous, float rate) {
    beatsPerSecond = rate;
    AudioSource* source = toggledAudio();
    AudioSource* before = previous.toggledAudio();
    if (!source || !before) return;
    source->pitch = before->pitch;
    // The delay is the length of the previous pass in seconds: 16 beats at 2 per second give 8.
    // The previous track must therefore already have a nonzero rate.
    source->PlayAfter(*before, previous.beatDuration / previous.beatsPerSecond);
}

bool AudioPlayer::isCued() {
    AudioSource* source = toggledAudio();
    return source && (source->isPlaying() || source->isQueued());
}

bool AudioPlayer::isNextPassQueued() {
    AudioSource* other = otherAudio();
    return other && other->isQueued();
}

void AudioPlayer::CueNextPass() {
    AudioSource* current = toggledAudio();
    if (!current) return;
    if (loopCount == 0) {
        // The loop count can drop to 0 after a pass was queued, for example when an endless loop
        // is released; the queued source would then sound after completion.
        if (AudioSource* other = otherAudio(); other && other->isQueued()) other->Stop();
        return;
    }
    if (!current->isPlaying() || beatsPerSecond <= 0) return;
    // Uses audio2() and not otherAudio(), because the second source may have to be made here for
    // the first repeat.
    AudioSource* other = loopToggle ? audio() : audio2();
    // A source still ringing out its last pass is queued once it has ended.
    if (!other || other->isPlaying() || other->isQueued()) return;
    // Brings over the present volume, pitch and mute but leaves the clip, so an alternate clip
    // survives.
    XAudio::CopySettings(*other, *current, false);
    other->PlayAfter(*current, beatDuration / beatsPerSecond);
}

void AudioPlayer::SetPaused(bool paused) {
    for (AudioSource* source : {audio(), audio2()}) {
        if (!source) continue;
        if (paused)
            source->Pause();
        else
            source->UnPause();
    }
}

void AudioPlayer::Reset() {
    for (AudioSource* source : {audio(), audio2()})
        if (source) source->Stop();
    beat = 0;
    started = complete = loopToggle = false;
    loopCount = originalLoopCount;
}

void AudioPlayer::SetPitch(float timeScale) {
    // Lasts until Frame next gets past its early returns, as it then sets the pitch of both
    // sources afresh.
    for (AudioSource* source : {audio(), audio2_.get()})
        if (source) source->pitch = Time::timeScale() * timeScale;
}

LumoTween::TweenPtr AudioPlayer::VolumeTo(float volume, float duration, Ease ease, Action onComplete) {
    AudioSource* source = toggledAudio();
    float from = source ? source->volume : volume;
    // The tween can outlive the track, so it holds a Ref and tests it at each update instead of
    // keeping a bare pointer.
    Ref<AudioPlayer> self(this);
    auto updater = std::make_shared<LumoTween::FloatValueUpdater>(from, volume, [self](float v) {
        if (AudioPlayer* track = self.get()) track->SetVolume(v);
    });
    return LumoTween::Tween::Make(std::move(updater), duration, ease, std::move(onComplete));
}

void AudioPlayer::SetVolume(float volume) {
    if (AudioSource* first = audio()) first->volume = volume;
    if (AudioSource* second = audio2_.get()) second->volume = volume;
}

void AudioPlayer::SetMuted(bool muted) {
    if (AudioSource* first = audio()) first->mute = muted;
    if (AudioSource* second = audio2_.get()) second->mute = muted;
}

void AudioPlayer::Step(float beats) {
    beat += beats;
    // The test is strict, so a counter set below zero can run up to 0 without starting the track.
    if (beat > 0 && !started) {
        started = true;
        onStart.Raise();
    }
    onStep.Raise(beats);
}

void AudioPlayer::Toggle() {
    AudioSource* current = toggledAudio();
    AudioSource* other = loopToggle ? audio() : audio2();
    loopToggle = !loopToggle;
    // Queued on the last pass, it has started on the pass's last frame or is about to.
    if (!other || other->isPlaying() || other->isQueued()) return;
    if (current) XAudio::CopySettings(*other, *current, false);
    other->Play();
}

void AudioPlayer::Frame() {
    if (complete) return;
    AudioSource* source = toggledAudio();
    if (!source) return;
    bool sounding = source->isPlaying();
    // Before the start, silence means there is nothing to follow yet. Once started, the counter
    // goes on even when the clip is shorter than the pass.
    if (!sounding && !started) return;

    // With a time scale of 0.5, ratio 1 gives pitch 0.5, ratio 0.5 gives 0.75 and ratio 0 leaves
    // it at 1.
    const float pitch = musicHeld && musicHeld() ? 0 : 1 - (1 - Time::timeScale()) * pitchFromTimescaleRatio;
    Stepper* clock = Stepper::stepperExists() ? Stepper::defaultStepper() : nullptr;
    const bool mute = clock && clock->fastForwarding();
    // Both sources, so that a queued pass starts as the current one plays.
    for (AudioSource* each : {audio(), audio2_.get()}) {
        if (!each) continue;
        each->pitch = pitch;
        each->mute = mute;
    }

    const float frameBeats = Time::deltaTime() * beatsPerSecond;
    // With the counter at 4, audio at 4.25 gives a step of 0.25 and audio at 3.8 gives 0; at 4.05
    // the frame's own beats are used. A silent source does not hold the counter back, or a
    // finished clip would stall the pass.
    const float d = source->time() * beatsPerSecond - beat;
    float s = frameBeats;
    if (d > MAX_VARIANCE)
        s = d;  // the audio ran ahead: catch up at once
    else if (d < -MAX_VARIANCE && sounding)
        s = 0;  // the audio lags: wait for it
    Advance(s);
    // Comes after Advance so that it sees the new loop count and the source that has just become
    // current.
    if (!complete) CueNextPass();
}

void AudioPlayer::Advance(float s) {
    if (beat + s <= beatDuration) {
        Step(s);
        return;
    }
    // A 16 beat pass at 15.9 with a step of 0.3 is split into 0.1 up to the end and 0.2 into the
    // next pass, so listeners receive the full 0.3.
    const float toEnd = beatDuration - beat;
    Step(toEnd);
    if (loopCount != 0) {
        // A negative count is left alone, which is what makes the loop endless.
        if (loopCount > 0) --loopCount;
        Toggle();
        beat = 0;
        Step(s - toEnd);
        onLoop.Raise();
    } else {
        // Set before the event, so that a handler calling Reset is not overruled afterwards.
        complete = true;
        onComplete.Raise();
    }
}
