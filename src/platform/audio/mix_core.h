#pragma once
// The mixing core, apart from any device: voices that play clips at a pitch (by resampling: cubic when slower than
// the mix's rate or barely faster, a band-limited windowed sinc when faster, so that nothing folds back into the
// audible band), summed into the mixer
// groups, each group filtered (high-pass, low-pass), scaled and passed to its parent, with reverb sends into the
// reverb return, then the limiter at the root. It runs on one thread at a time, the device's or the main thread's,
// and takes its orders as commands applied at the start of each Render. It allocates nothing after construction.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/biquad.h"
#include "platform/audio/limiter.h"
#include "platform/audio/mix_types.h"
#include "platform/audio/reverb.h"
#include "platform/audio/sinc_table.h"

class MixCore {
public:
    static constexpr int kMaxVoices = 128;
    static constexpr int kBlock = 256;  ///< Frames mixed at a time.
    /// Band-limited tables: voices at this many different steps above SincKernel::kCubicUpTo read fast.
    static constexpr int kSincTables = 16;

    enum class VoiceState : uint8_t { Idle, Playing, Paused, Queued };
    /// A handover's crossfade: a queued voice fades in over these frames from the frame where it starts, and a
    /// leader that ends there plays on from its start as it fades out, so that neither side steps.
    static constexpr int kHandoverFrames = 256;

    explicit MixCore(int rate);

    void Apply(const MixCommand& command);
    /// Mixes `frames` frames of interleaved stereo into `out` (written, not added to).
    void Render(float* out, int frames);

    int rate() const { return rate_; }
    /// Frames rendered so far.
    int64_t clock() const { return clock_; }
    /// The sequence number of the last command applied.
    uint64_t appliedSeq() const { return appliedSeq_; }
    VoiceState state(int voice) const;
    /// The voice's position in its clip, in frames (with the fraction).
    double position(int voice) const;
    /// The value a group's parameter has now, in its own units.
    float param(int group, MixParam param) const;
    int activeVoices() const;

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        ClipStream* stream = nullptr;
        bool active = false, paused = false, sounding = false;
        VoiceParams params;
        double pos = 0;  // clip frames, or stream frames for a streamed clip
        double rateRatio = 1;
        int64_t frames = 0;
        int channels = 1;
        float gainLeft = 0, gainRight = 0;  // as applied at the end of the last block
        float lastLeft = 0, lastRight = 0;  // the last frame it added, for the declick
        int table = -1;                     // the band-limited table it reads with, or -1
        int16_t leader = -1;                // a queued voice: the voice whose position it waits for
        int16_t follower = -1;              // the voice queued on this one, or -1
        double leaderFrame = 0;             // queued: the leader's clip frame to start at
        float fade = 1, fadeStep = 0;       // a handover's fade, and its change per frame
        bool wrap = false;                  // a leader that ends at its handover plays on from its start
        int64_t mixedAt = -1;               // the clock of the block it was last mixed in
    };
    struct Ramp {
        float value = 0, from = 0, to = 0;
        int64_t start = 0, length = 0;
    };
    struct Group {
        std::array<Ramp, static_cast<size_t>(MixParam::Count)> params;
        float volume = 1, send = 0;              // linear, as applied at the end of the last block
        float volumeTarget = 1, sendTarget = 0;  // linear, for this block
        Biquad lowpass, highpass;
        bool lowOn = false, highOn = false;
        float lowSet[2] = {0, 0}, highSet[2] = {0, 0};  // cutoff and Q the filters were set for
        float residual[2] = {0, 0};                     // the declick of voices that stopped in this group
    };

    void Start(const MixCommand& c);
    void Stop(Voice& v);
    void RenderBlock(float* left, float* right, int frames);
    void UpdateGroup(Group& g, int64_t at);
    /// Mixes frames `offset` to `frames` of the block, starting the voice's follower on the frame it asked for.
    void MixVoice(Voice& v, int offset, int frames);
    /// A voice's position in its clip, not wrapped for a looping stream.
    static double ClipPosition(const Voice& v);
    /// Starts the voice queued on `leader` from now, fading in; `leaderEnds` fades the leader out as it wraps.
    Voice* StartFollower(Voice& leader, bool leaderEnds);
    /// Lets the voice go: a queued voice leaves its leader, and its follower starts at once.
    void Unlink(Voice& v);
    /// Adds `frames` of the voice to the bus, by the reading its pitch and clip call for; false once it has ended.
    bool MixSegment(Voice& v, float* left, float* right, int frames, double step, float gl, float gr, float dgl,
                    float dgr);
    /// Adds the voice's frames to the bus; returns false when a clip that does not loop has ended.
    template <int Channels>
    bool MixDecoded(Voice& v, float* left, float* right, int frames, double step, float gl, float gr, float dgl,
                    float dgr);
    /// The same for a step above SincKernel::kCubicUpTo, through the band-limited kernel.
    template <int Channels>
    bool MixDecodedSinc(Voice& v, float* left, float* right, int frames, double step, float gl, float gr, float dgl,
                        float dgr);
    bool MixStreamed(Voice& v, float* left, float* right, int frames, double step, float gl, float gr, float dgl,
                     float dgr);
    /// The table for the voice's step, shared with other voices where one has the cutoff, else rebuilt from a free
    /// one; null when the step is too wide or every table is taken (the voice then reads through the kernel).
    const SincTable* TableFor(Voice& v, double step);
    void ReleaseTable(Voice& v);
    void ProcessGroup(int index, int frames);
    void Declick(Voice& v);

    int rate_;
    int64_t clock_ = 0;
    uint64_t appliedSeq_ = 0;
    bool listenerPaused_ = false;
    MixGraph graph_;
    std::array<Voice, kMaxVoices> voices_;
    std::array<Group, MixGraph::kMaxGroups> groups_;
    // Buses: two channels of one block for each group, and the reverb's input.
    std::vector<float> buses_;
    std::vector<float> sendLeft_, sendRight_;
    std::vector<SincTable> tables_;
    Reverb reverb_;
    Limiter limiter_;
};
