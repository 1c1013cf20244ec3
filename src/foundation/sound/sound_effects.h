#pragma once
// The library of one-shot sounds: hops, hits, pick-ups, traps, clicks. Callers name an effect and a position; the
// library picks one of the effect's clips at random, varies its volume and pitch within the record's bounds, routes it
// to the record's mixer group and plays it on a source borrowed from its pool. A timer on the default clock gives the
// source back when the clip has had time to end, so a pause holds the release too. A single-instance effect cuts its
// previous play off when it plays again.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/core/prefab_pool.h"
#include "foundation/core/singleton.h"
#include "foundation/tween/delay.h"
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"

class AudioClip;

/// Lends the audio sources that effects play on.
class AudioSourcePool : public PrefabPool<AudioSource> {
public:
    static void Describe(Type<AudioSourcePool>& type);
};

class SoundEffects : public Singleton<SoundEffects> {
public:
    /// One effect: its clips and the ranges its plays are drawn from. Records are shared: a change through
    /// GetSoundEffect holds for every later play.
    struct SoundEffect {
        static void Describe(Type<SoundEffect>& type);

        std::string name;
        float volume = 0.9f;  ///< centre of the volume range, 0..1
        float pitch = 1;      ///< centre of the pitch range; 1 is the clip's own speed
        float volumeRandomness = 0.1f;
        float pitchRandomness = 0.1f;
        /// The mixer group, by name; empty keeps the source's own.
        std::string mixerGroup;
        std::vector<std::shared_ptr<AudioClip>> clips;
        /// At most one play sounds at a time.
        bool singleInstance = false;

        float minVolume() const { return volume - volumeRandomness; }
        float maxVolume() const { return volume + volumeRandomness; }
        float minPitch() const { return pitch - pitchRandomness; }
        float maxPitch() const { return pitch + pitchRandomness; }
    };

    static void Describe(Type<SoundEffects>& type);

    /// Plays the effect of that name; a name without a record does nothing. With `useTimeScale` the pitch is
    /// multiplied by the global time scale once, at the start. With a parent the sound moves with it.
    void PlaySound(const std::string& sound, Vec3 position, Transform* parent = nullptr, bool useTimeScale = true);
    void PlaySound(SoundEffect* sound, Vec3 position, Transform* parent = nullptr, bool useTimeScale = true);
    /// The library's own record of that name, or null.
    SoundEffect* GetSoundEffect(const std::string& sound);
    /// Ends the current play of a single-instance effect at once. Throws std::logic_error for any other effect.
    void StopSound(const std::string& sound);

    /// Plays at the library's own position; for bindings in content.
    void PlayNamed(std::string sound) { PlaySound(sound, transform().position()); }
    /// Sources lent out now.
    int playing() const { return lent_; }
    /// Single-instance effects sounding now.
    int singlePlaying() const { return static_cast<int>(playingSounds.size()); }

    void Created() override;

    std::vector<SoundEffect> sounds;
    Ref<AudioSourcePool> audioSourcePool;

private:
    /// What one play needs to give its source back.
    struct Release {
        SoundEffect* effect;
        Ref<AudioSource> source;
        std::string formerGroup;
    };
    void ReleaseSoundSource(const Release& release);

    std::unordered_map<std::string, SoundEffect*> soundsMap;
    std::unordered_map<std::string, std::shared_ptr<LumoTween::Delay>> playingSounds;
    int lent_ = 0;
};
