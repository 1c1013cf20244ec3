#pragma once
// The sound of the game: voices that play clips, the mixer's groups and parameters, the listener pause and the
// clock, on one of three outputs. With a device the mix runs in the device's thread; the main thread sends it
// commands through a queue and reads back what it published after each block (positions, states, the clock), so no
// lock is held across the mix. Without a device the engine warns once and runs silent, mixing on the main thread by
// the game's frame time (given to Update), so playback positions, and the music that reads them, still advance as the
// game does. Offline, nothing moves until RenderOffline
// mixes a given time (the drive tool's frame time); that mode is also what tests use. Offline and silent mixes can be
// recorded to a wav file.
//
// A command takes effect at the start of the next block. Until then a voice reports the state and position that the
// main thread asked for, so that reading `time` right after setting it gives the new value.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/command_queue.h"
#include "platform/audio/mix_core.h"

class AudioClip;
class AudioDevice;
class AudioMixer;
class ClipStream;
class WavWriter;

class AudioEngine {
public:
    static constexpr int kRate = 48000;
    enum class Mode { Device, Silent, Offline };

    struct Options {
        Mode mode = Mode::Offline;
        /// Frames in each device buffer: 512 is 10.7 ms. A sound asked for waits up to one buffer for the next mix
        /// and then plays out of one, so a key's sound leaves the device at most some 22 ms after the frame that
        /// read the key (the latency bench measures it); larger buffers would put the 50 ms from a key to its sound
        /// at risk, smaller ones underruns on a busy machine.
        int bufferFrames = 512;
    };

    struct VoiceId {
        uint32_t engine = 0, generation = 0;
        uint16_t index = 0;
        explicit operator bool() const { return engine != 0; }
    };
    struct VoiceStart {
        std::shared_ptr<AudioClip> clip;
        VoiceParams params;
        double position = 0;  ///< clip frame to start at
        bool paused = false;
        int priority = 128;  ///< 0 is the most important; a voice may take the place of one with a larger number
        /// A voice to follow: this one waits, queued, until `after` reaches clip frame `afterFrame` (its end when
        /// negative), then starts on that frame of the mix with a short crossfade. It starts at once when `after`
        /// has ended or stops.
        VoiceId after;
        double afterFrame = -1;
    };
    using VoiceState = MixCore::VoiceState;
    struct VoiceStatus {
        VoiceState state = VoiceState::Idle;
        double position = 0;  ///< clip frames; 0 once the voice has ended
    };

    /// The engine in use; an offline one is made on first use when none was opened.
    static AudioEngine& Current();
    /// Replaces the engine in use (the old one stops). Asking for the device falls back to the silent mode, with one
    /// warning, when there is none.
    static AudioEngine& Open(const Options& options);

    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    Mode mode() const { return mode_; }
    /// Frames in each device buffer (0 without a device).
    int bufferFrames() const;

    // Voices.
    /// Starts a voice; an empty id when the clip is empty, or when every voice is busy with a more important sound.
    /// A voice is forgotten once it ends or stops: its id then reports Idle.
    VoiceId Play(const VoiceStart& start);
    void Stop(VoiceId voice);
    void SetParams(VoiceId voice, const VoiceParams& params);
    void SetPaused(VoiceId voice, bool paused);
    /// Moves a voice to a clip frame.
    void Seek(VoiceId voice, double frame);
    VoiceStatus Status(VoiceId voice);
    int voicesInUse();

    // Mixer.
    /// Installs a tree of groups with their names (group 0 first); the groups' parameters start from their initial
    /// values. `owner` is the mixer asset that it comes from, or null.
    void SetGraph(const MixGraph& graph, std::vector<std::string> names, std::shared_ptr<AudioMixer> owner);
    /// The group of a name; the empty name is the root. -1 when there is none.
    int FindGroup(std::string_view name) const;
    /// Changes whenever SetGraph installs a new tree, so that callers can keep the groups they looked up.
    uint32_t graphGeneration() const { return graphGeneration_; }
    /// The mixer asset whose groups are installed, or null.
    const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }
    /// Moves a group's parameter to `value` (in its units) over `seconds` of the mix.
    void SetGroupParam(int group, MixParam param, float value, double seconds = 0);

    /// Holds every voice that does not ignore the listener pause.
    void SetListenerPause(bool paused);
    bool listenerPaused() const { return listenerPaused_; }

    /// Frames mixed so far, as last published by the mix.
    int64_t clockFrames() const { return clock_.load(std::memory_order_relaxed); }

    /// Offline mode: mixes `seconds` more (kept to whole frames, without drift over many calls), records it when
    /// recording, and returns the mix as interleaved stereo, valid until the next call.
    std::span<const float> RenderOffline(double seconds);
    /// Records the mix from now on into a 16-bit stereo wav file (offline and silent modes). Throws AudioError.
    void StartRecording(const std::filesystem::path& path);
    void StopRecording();
    bool recording() const { return recorder_ != nullptr; }

    /// Once a frame on the main thread, with the frame's length in seconds of real time as the world was given it.
    /// Silent mode mixes that much (at most kSilentMostFrame of it: the clock moves no further in one frame). Every
    /// mode then forgets voices that ended and the clips and streams that the mix no longer uses, which the other
    /// calls do as well.
    void Update(double frameSeconds = 0);
    static constexpr double kSilentMostFrame = 2;

private:
    struct Slot {
        uint32_t generation = 1;
        bool used = false;
        int priority = 128;
        uint64_t started = 0;
        std::shared_ptr<AudioClip> clip;
        std::unique_ptr<ClipStream> stream;
        // What the main thread last asked for, reported until the mix has applied it.
        uint64_t pendingSeq = 0;
        VoiceState commandedState = VoiceState::Idle;
        double commandedPosition = 0;
    };
    struct Published {
        std::atomic<double> position{0};
        std::atomic<uint8_t> state{0};
    };
    struct Retired {
        uint64_t seq;
        std::shared_ptr<AudioClip> clip;
        std::unique_ptr<ClipStream> stream;
    };

    explicit AudioEngine(const Options& options);

    /// The mix of one device buffer: the commands, the block, the publication. Runs on whichever thread mixes.
    void Mix(float* out, int frames);
    /// Makes the mix's voice states, positions and clock visible to the main thread, the applied commands last.
    void Publish();
    /// Offline and silent modes: fills the streams and mixes `frames`, recording them; `keep` collects them.
    void MixOnMainThread(int64_t frames, std::vector<float>* keep);
    void FillStreams();
    void StreamLoop();
    uint64_t Send(MixCommand command);
    Slot* Find(VoiceId voice);
    int TakeSlot(int priority);
    void Free(int index, uint64_t seq);
    void Service();

    Mode mode_;
    uint32_t serial_;
    double offlineSeconds_ = 0;  // play time given to RenderOffline or, silent, to Update

    MixCore core_;  // owned by the thread that mixes
    CommandQueue<MixCommand, 4096> queue_;
    uint64_t sentSeq_ = 0;
    bool queueFullLogged_ = false;
    std::array<Published, MixCore::kMaxVoices> published_;
    std::atomic<uint64_t> appliedSeq_{0};
    std::atomic<int64_t> clock_{0};
    int64_t reapedAt_ = -1;

    std::array<Slot, MixCore::kMaxVoices> slots_;
    uint64_t playCount_ = 0;
    std::vector<Retired> retired_;

    std::vector<std::string> groupNames_{"Master"};
    uint32_t graphGeneration_ = 1;
    std::shared_ptr<AudioMixer> mixer_;
    bool listenerPaused_ = false;

    // Streams being decoded: the main thread adds and removes them, the filling thread (or the main thread when it
    // mixes) fills them, both under the lock. The mixing thread never takes it.
    std::mutex streamsLock_;
    std::vector<ClipStream*> streams_;
    std::string streamFailure_;
    std::condition_variable streamsWake_;
    bool stopping_ = false;
    std::thread streamer_;

    std::unique_ptr<WavWriter> recorder_;
    std::vector<float> scratch_, offline_;
    std::unique_ptr<AudioDevice> device_;  // last, so that it stops first
};
