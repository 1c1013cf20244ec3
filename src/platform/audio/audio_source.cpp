/*
 * Plays a clip through one main voice and any number of overlapping one-shots, all held as ids of
 * AudioEngine voices. Params works out gain, pan and group from the fields and the listener; Start
 * and PlayOneShot send the result with a new voice, and AfterFrame sends it again when it has
 * changed. A position set while the main voice is idle waits in startFrame_ for the next Start.
 * Stop ends the main voice and the shots together.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>()
        .Field("clip", &AudioSource::clip)
        .Field("mixerGroup", &AudioSource::mixerGroup)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("stereoPan", &AudioSource::stereoPan)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("priority", &AudioSource::priority)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Property("isPlaying", &AudioSource::isPlaying)
        .Property("time", &AudioSource::time, &AudioSource::SetTime)
        .Property("timeSamples", &AudioSource::timeSamples, &AudioSource::SetTimeSamples)
        .Action("Play", &AudioSource::Play)
        .Action("Stop", &AudioSource::Stop)
        .Action("Pause", &AudioSource::Pause)
        .Action("UnPause", &AudioSource::UnPause)
        .Action("PlayOneShot",
                static_cast<void (AudioSource::*)(std::shared_ptr<AudioClip>)>(&AudioSource::PlayOneShot));
}

// The engine is not touched by a source that has nothing started, so such a source never asks for
// AudioEngine::Current() here.
AudioSource::~AudioSource() {
    if (voice_ || !shots_.empty()) Stop();
}

// Looks the name up again only when it or the engine's graph has changed. Params calls this every
// time, so the cache also keeps a wrong name from logging an error on each frame.
int AudioSource::Group() {
    AudioEngine& engine = AudioEngine::Current();
    if (groupGeneration_ == engine.graphGeneration() && groupName_ == mixerGroup) return group_;
    groupName_ = mixerGroup;
    groupGeneration_ = engine.graphGeneration();
    group_ = engine.FindGroup(mixerGroup);
    if (group_ < 0) {
        Log::Error("{}: the audio source's mixer group \"{}\" is not in the mixer; it plays into the root",
                   gameObject().path(), mixerGroup);
        // Group 0 is the root; storing it makes the fallback part of the cached answer.
        group_ = 0;
    }
    return group_;
}

VoiceParams AudioSource::Params(float volumeScale) {
    VoiceParams p;
    float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * volumeScale;
    float pan = std::clamp(stereoPan, -1.0f, 1.0f);
    float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend > 0) {
        float attenuation = 1, placedPan = 0;
        if (const AudioListener* listener = AudioListener::current()) {
            const Transform& ear = listener->transform();
            Vec3 offset = transform().position() - ear.position();
            float distance = glm::length(offset);
            // The floor keeps `near` above zero, and `far` is never below it, as std::clamp
            // requires.
            float near = std::max(minDistance, 1e-3f), far = std::max(maxDistance, near);
            // Inverse distance beyond `near`, no quieter than at `far`.
            attenuation = near / std::clamp(distance, near, far);
            // A source practically at the ear has no direction; skipping it avoids a division by
            // zero.
            if (distance > 1e-4f)
                placedPan = std::clamp(ear.InverseTransformDirection(offset).x / distance, -1.0f, 1.0f);
        }
        gain *= 1 + (attenuation - 1) * blend;
        // For a source fully to the right, a stereoPan of 0 and a blend of 0.5 give a pan of 0.5:
        // the left gain is halved and the right stays.
        pan += (placedPan - pan) * blend;
    }
    // Balance: the far side is turned down, the near side stays.
    p.gainLeft = gain * (pan > 0 ? 1 - pan : 1);
    p.gainRight = gain * (pan < 0 ? 1 + pan : 1);
    p.pitch = std::clamp(pitch, 0.0f, 3.0f);
    p.group = static_cast<int16_t>(Group());
    p.loop = loop;
    p.ignoreListenerPause = ignoreListenerPause;
    return p;
}

void AudioSource::Play() { Start(nullptr, -1); }

void AudioSource::PlayAfter(const AudioSource& previous, float seconds) { Start(&previous, seconds); }

// Replaces the main voice and leaves the one-shots playing. The waiting start position is used up
// even when there is no clip to play.
void AudioSource::Start(const AudioSource* previous, float seconds) {
    AudioEngine& engine = AudioEngine::Current();
    engine.Stop(voice_);
    voice_ = {};
    double start = startFrame_;
    startFrame_ = 0;
    if (!clip) return;
    sent_ = Params();
    AudioEngine::VoiceStart s;
    s.clip = clip;
    s.params = sent_;
    s.position = start;
    s.priority = priority;
    // A source cannot follow itself, because its old voice was stopped above; it then simply
    // plays.
    if (previous && previous != this && previous->clip) {
        s.after = previous->voice_;
        // Seconds become frames of the previous clip, not of this one: 1.5 seconds at 44100 is
        // frame 66150. Any negative time is passed as -1.
        s.afterFrame = seconds < 0 ? -1 : static_cast<double>(seconds) * previous->clip->frequency();
    }
    voice_ = engine.Play(s);
}

void AudioSource::Stop() {
    AudioEngine& engine = AudioEngine::Current();
    engine.Stop(voice_);
    voice_ = {};
    for (const Shot& shot : shots_) engine.Stop(shot.voice);
    shots_.clear();
    startFrame_ = 0;
}

void AudioSource::Pause() {
    AudioEngine& engine = AudioEngine::Current();
    engine.SetPaused(voice_, true);
    for (const Shot& shot : shots_) engine.SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    AudioEngine& engine = AudioEngine::Current();
    engine.SetPaused(voice_, false);
    for (const Shot& shot : shots_) engine.SetPaused(shot.voice, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot) return;
    AudioEngine& engine = AudioEngine::Current();
    // Finished shots are dropped only here and in Stop, which keeps the list from growing with
    // each call.
    std::erase_if(shots_, [&](const Shot& s) { return engine.Status(s.voice).state == AudioEngine::VoiceState::Idle; });
    AudioEngine::VoiceStart s;
    s.clip = std::move(shot);
    s.params = Params(volumeScale);
    // Params copies the source's loop flag; a looping shot would not end by itself.
    s.params.loop = false;
    s.priority = priority;
    if (AudioEngine::VoiceId voice = engine.Play(s)) shots_.push_back({voice, volumeScale});
}

// Asks about the main voice only; one-shots do not count.
bool AudioSource::isPlaying() const {
    return AudioEngine::Current().Status(voice_).state == AudioEngine::VoiceState::Playing;
}

bool AudioSource::isQueued() const {
    return AudioEngine::Current().Status(voice_).state == AudioEngine::VoiceState::Queued;
}

// When idle, this is where the next Start will begin, so a time set before Play reads back.
double AudioSource::Position() const {
    AudioEngine::VoiceStatus status = AudioEngine::Current().Status(voice_);
    return status.state == AudioEngine::VoiceState::Idle ? startFrame_ : status.position;
}

float AudioSource::time() const { return clip ? static_cast<float>(Position() / clip->frequency()) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (clip) Seek(static_cast<double>(seconds) * clip->frequency());
}

int AudioSource::timeSamples() const { return static_cast<int>(Position()); }

void AudioSource::SetTimeSamples(int frames) { Seek(frames); }

// Limits the frame to the clip: with 1000 samples, 0 to 999; an empty clip gives 0.
void AudioSource::Seek(double frame) {
    if (!clip) return;
    double clamped = std::clamp(frame, 0.0, static_cast<double>(std::max<int64_t>(clip->samples() - 1, 0)));
    AudioEngine& engine = AudioEngine::Current();
    if (engine.Status(voice_).state == AudioEngine::VoiceState::Idle)
        startFrame_ = clamped;
    else
        engine.Seek(voice_, clamped);
}

void AudioSource::Enabled() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Disabled() { Stop(); }

void AudioSource::AfterFrame() {
    if (!voice_ && shots_.empty()) return;
    VoiceParams now = Params();
    // A shot differs from the main voice only in its volume scale and loop flag, so if the main
    // parameters are unchanged the shots need no update either.
    if (now == sent_) return;
    sent_ = now;
    AudioEngine& engine = AudioEngine::Current();
    engine.SetParams(voice_, now);
    for (const Shot& shot : shots_) {
        VoiceParams p = Params(shot.volumeScale);
        p.loop = false;
        engine.SetParams(shot.voice, p);
    }
}
