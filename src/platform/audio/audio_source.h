#pragma once
// A sound on a scene object: one clip played at a volume and pitch (pitch 0 holds the position), looped or not,
// into a mixer group by name, panned in stereo or placed in space relative to the listener (spatialBlend 1: fully
// placed, quieter beyond minDistance), plus one-shot sounds that play over it. Fields may be written at any time;
// a change reaches the sound by the end of the frame, and at once through Play and PlayOneShot. Disabling the
// source stops it; `playOnAwake` starts it whenever it is enabled.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_engine.h"
#include "platform/scene/component.h"

class AudioClip;

class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    /// The mixer group, by name; empty plays into the root group.
    std::string mixerGroup;
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< speed, 0..3; 0 holds the position and sounds nothing
    bool loop = false;
    bool mute = false;  ///< silent, but playing on
    bool playOnAwake = true;
    float stereoPan = 0;      ///< -1 left .. 1 right
    float spatialBlend = 0;   ///< 0: plain stereo; 1: placed relative to the listener
    float minDistance = 1;    ///< metres within which a placed sound is at full volume
    float maxDistance = 500;  ///< metres beyond which it grows no quieter
    int priority = 128;       ///< 0 most important .. 256 least, when voices run short
    bool ignoreListenerPause = false;

    /// Plays the clip from its start (or from where `time` was set while stopped).
    void Play();
    /// Plays from the clip's start once `previous` has played `seconds` of its clip (all of it when negative), on
    /// that very frame of the mix and with a crossfade of a few milliseconds, so that one pass of music follows
    /// another without a gap or a click. Until then the source is queued; it plays at once when `previous` is not
    /// playing, and as soon as `previous` ends or stops.
    void PlayAfter(const AudioSource& previous, float seconds = -1);
    /// Stops the clip and the one-shots; the position goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip over whatever plays, with this source's settings; it stops with Stop.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale);
    void PlayOneShot(std::shared_ptr<AudioClip> shot) { PlayOneShot(std::move(shot), 1); }

    /// Playing and not paused (a listener pause does not count).
    bool isPlaying() const;
    /// Waiting to follow another source (PlayAfter).
    bool isQueued() const;
    /// Playback position in seconds.
    float time() const;
    void SetTime(float seconds);
    /// Playback position in frames of the clip.
    int timeSamples() const;
    void SetTimeSamples(int frames);

    void Enabled() override;
    void Disabled() override;
    void AfterFrame() override;

private:
    struct Shot {
        AudioEngine::VoiceId voice;
        float volumeScale;
    };

    VoiceParams Params(float volumeScale = 1);
    int Group();
    /// Clip frames: where the voice is, or where the next Play starts.
    double Position() const;
    void Start(const AudioSource* previous, float seconds);
    void Seek(double frame);

    AudioEngine::VoiceId voice_;
    std::vector<Shot> shots_;
    VoiceParams sent_;
    double startFrame_ = 0;  // where the next Play starts, set through `time` while stopped
    // The group looked up for `mixerGroup` under the engine's tree of this generation.
    std::string groupName_;
    uint32_t groupGeneration_ = 0;
    int group_ = 0;
};
