/*
 * Plays named effects on pooled audio sources and takes each source back through a timer.
 * PlaySound borrows and sets up a source, then starts it with a delay whose action is
 * ReleaseSoundSource. For single-instance effects that delay is also kept by name, so StopSound
 * can finish it early and go through the same release. Created has to run first, since it builds
 * the name index that lookups use.
 */
#include "foundation/sound/sound_effects.h"

#include <stdexcept>

#include "foundation/core/x_audio.h"
#include "foundation/tween/delay.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"
#include "platform/scene/world.h"

void AudioSourcePool::Describe(Type<AudioSourcePool>& type) { type.Base<PrefabPool<AudioSource>>(); }

void SoundEffects::SoundEffect::Describe(Type<SoundEffect>& type) {
    type.Field("name", &SoundEffect::name)
        .Field("volume", &SoundEffect::volume)
        .Field("pitch", &SoundEffect::pitch)
        .Field("volumeRandomness", &SoundEffect::volumeRandomness)
        .Field("pitchRandomness", &SoundEffect::pitchRandomness)
        .Field("mixerGroup", &SoundEffect::mixerGroup)
        .Field("clips", &SoundEffect::clips)
        .Field("singleInstance", &SoundEffect::singleInstance);
}

void SoundEffects::Describe(Type<SoundEffects>& type) {
    type.Base<Singleton<SoundEffects>>()
        .Field("sounds", &SoundEffects::sounds)
        .Field("audioSourcePool", &SoundEffects::audioSourcePool)
        .Property("playing", &SoundEffects::playing)
        .Property("singlePlaying", &SoundEffects::singlePlaying)
        .Action("PlaySound", &SoundEffects::PlayNamed)
        .Action("StopSound", &SoundEffects::StopSound);
}

void SoundEffects::Created() {
    Singleton::Created();
    soundsMap.clear();
    playingSounds.clear();
    // The map points into the `sounds` vector, so adding or removing records after this leaves its
    // pointers dangling until the map is built again.
    for (SoundEffect& effect : sounds) {
        if (!soundsMap.emplace(effect.name, &effect).second)
            throw std::runtime_error(gameObject().path() + ": the sound effect \"" + effect.name + "\" comes twice");
    }
}

SoundEffects::SoundEffect* SoundEffects::GetSoundEffect(const std::string& sound) {
    auto it = soundsMap.find(sound);
    return it == soundsMap.end() ? nullptr : it->second;
}

void SoundEffects::PlaySound(const std::string& sound, Vec3 position, Transform* parent, bool useTimeScale) {
    if (SoundEffect* effect = GetSoundEffect(sound)) PlaySound(effect, position, parent, useTimeScale);
}

void SoundEffects::PlaySound(SoundEffect* sound, Vec3 position, Transform* parent, bool useTimeScale) {
    if (!sound) return;
    // Comes before a source is taken, so the previous play has given its own back and cleared its
    // entry by then.
    if (sound->singleInstance) StopSound(sound->name);
    if (!audioSourcePool) throw std::logic_error(gameObject().path() + ": the sound library has no source pool");
    if (sound->clips.empty()) {
        Log::Error("{}: the sound effect \"{}\" has no clips", gameObject().path(), sound->name);
        return;
    }

    Ref<AudioSource> taken = audioSourcePool->Take(true, true);
    AudioSource& source = *taken;
    source.transform().SetPosition(position);
    if (parent) source.transform().SetParent(parent, true);
    // The upper bound is the clip count itself, so this relies on the integer Range leaving it
    // out: three clips give index 0, 1 or 2.
    source.clip = sound->clips[static_cast<size_t>(Random::Range(0, static_cast<int>(sound->clips.size())))];
    source.volume = Random::Range(sound->minVolume(), sound->maxVolume());
    // With the default pitch 1 and randomness 0.1 the draw lies between 0.9 and 1.1; at time scale
    // 0.5 a draw of 1.1 plays at 0.55.
    float pitch = Random::Range(sound->minPitch(), sound->maxPitch());
    source.pitch = useTimeScale ? pitch * Time::timeScale() : pitch;

    // Remembers the source's own mixer group before the next line may replace it, so the pool gets
    // the source back as it was lent.
    Release release{sound, taken, source.mixerGroup};
    if (!sound->mixerGroup.empty()) source.mixerGroup = sound->mixerGroup;

    // The release waits for the clip's nominal length on the default clock, in its time; a pause holds it.
    ++lent_;
    // The action holds a Ref and checks it, because the delay can outlast this library.
    Ref<SoundEffects> self(this);
    auto delay = XAudio::Play(
        source,
        [self, release] {
            if (SoundEffects* library = self.get()) library->ReleaseSoundSource(release);
        },
        0);
    delay->SetDontRemoveOnLoad(true);
    // A delay that is already complete has nothing left to stop, and no later release would erase
    // its entry.
    if (sound->singleInstance && !delay->complete) playingSounds[sound->name] = delay;
}

void SoundEffects::ReleaseSoundSource(const Release& release) {
    // The source may be gone by now, for example destroyed with the parent it was attached to. The
    // count and the entry below are still cleared.
    if (AudioSource* source = release.source.get()) {
        // Moved back under the pool first, so that it no longer shares the fate of the play's
        // parent.
        if (audioSourcePool) source->transform().SetParent(&audioSourcePool->transform(), true);
        source->mixerGroup = release.formerGroup;
        if (audioSourcePool) audioSourcePool->Release(release.source, true);
    }
    --lent_;
    if (release.effect->singleInstance) playingSounds.erase(release.effect->name);
}

void SoundEffects::StopSound(const std::string& sound) {
    SoundEffect* effect = GetSoundEffect(sound);
    if (!effect) return;
    if (!effect->singleInstance) throw std::logic_error("Can't manually stop a non-singleInstance sound");
    auto it = playingSounds.find(sound);
    if (it == playingSounds.end()) return;
    // This copy keeps the delay alive while Stop is still running in it.
    std::shared_ptr<LumoTween::Delay> delay = it->second;  // the release below erases the entry
    delay->Stop(true);
}
