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
    second.playOnAwake = false;
    second.loop = false;
    if (alternateAudioClip) second.clip = alternateAudioClip;
    audio2_ = &second;
    return &second;
}

float AudioPlayer::audioBeat() const {
    const AudioSource* source = loopToggle ? audio2_.get() : audio();
    return source ? source->time() * beatsPerSecond : 0;
}

void AudioPlayer::Play(float rate) {
    beatsPerSecond = rate;
    if (AudioSource* source = toggledAudio()) source->Play();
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
    if (AudioSource* source = toggledAudio()) source->pitch = Time::timeScale() * timeScale;
}

LumoTween::TweenPtr AudioPlayer::VolumeTo(float volume, float duration, Ease ease, Action onComplete) {
    AudioSource* source = toggledAudio();
    float from = source ? source->volume : volume;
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
    if (beat > 0 && !started) {
        started = true;
        onStart.Raise();
    }
    onStep.Raise(beats);
}

void AudioPlayer::Toggle() {
    AudioSource* current = toggledAudio();
    AudioSource* other = loopToggle ? audio() : audio2();
    if (current && other) XAudio::CopySettings(*other, *current, false);
    loopToggle = !loopToggle;
    if (other) other->Play();
}

void AudioPlayer::Frame() {
    if (complete) return;
    AudioSource* source = toggledAudio();
    if (!source) return;
    bool sounding = source->isPlaying();
    if (!sounding && !started) return;

    source->pitch = musicHeld && musicHeld() ? 0 : 1 - (1 - Time::timeScale()) * pitchFromTimescaleRatio;
    Stepper* clock = Stepper::stepperExists() ? Stepper::defaultStepper() : nullptr;
    source->mute = clock && clock->fastForwarding();

    const float frameBeats = Time::deltaTime() * beatsPerSecond;
    const float d = source->time() * beatsPerSecond - beat;
    float s = frameBeats;
    if (d > MAX_VARIANCE)
        s = d;  // the audio ran ahead: catch up at once
    else if (d < -MAX_VARIANCE && sounding)
        s = 0;  // the audio lags: wait for it
    Advance(s);
}

void AudioPlayer::Advance(float s) {
    if (beat + s <= beatDuration) {
        Step(s);
        return;
    }
    const float toEnd = beatDuration - beat;
    Step(toEnd);
    if (loopCount != 0) {
        if (loopCount > 0) --loopCount;
        Toggle();
        beat = 0;
        Step(s - toEnd);
        onLoop.Raise();
    } else {
        complete = true;
        onComplete.Raise();
    }
}
