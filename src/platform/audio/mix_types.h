#pragma once
// What the main thread tells the mixing core: each voice's settings, the parameters of the mixer groups, the tree of
// groups, and the commands that carry them across to the mixing thread.

#include <array>
#include <cstdint>
#include <string_view>

class AudioClip;
class ClipStream;

/// The parameters of a mixer group, in the units that content and SetFloat use.
enum class MixParam : uint8_t {
    Volume,             ///< dB; -80 and below is silence
    LowpassCutoff,      ///< Hz; 22000 and above leaves the sound alone
    LowpassResonance,   ///< Q
    HighpassCutoff,     ///< Hz; 10 and below leaves the sound alone
    HighpassResonance,  ///< Q
    ReverbSend,         ///< dB sent on to the reverb return; -80 and below sends nothing
    Count
};

struct MixParamInfo {
    std::string_view name;
    float initial, low, high;
};

inline constexpr std::array<MixParamInfo, static_cast<size_t>(MixParam::Count)> kMixParams = {{
    {"volume", 0, -80, 20},
    {"lowpassCutoff", 22000, 10, 22000},
    {"lowpassResonance", 0.707f, 0.1f, 10},
    {"highpassCutoff", 10, 10, 22000},
    {"highpassResonance", 0.707f, 0.1f, 10},
    {"reverbSend", -80, -80, 20},
}};

inline constexpr float kSilentDb = -80;

/// How one voice sounds; the main thread works these out from its source, listener and clip.
struct VoiceParams {
    float gainLeft = 1, gainRight = 1;  ///< volume, distance and pan together; 0 for a muted source
    float pitch = 1;                    ///< playback speed; 0 holds the position and sounds nothing
    int16_t group = 0;
    bool loop = false;
    bool ignoreListenerPause = false;

    bool operator==(const VoiceParams&) const = default;
};

/// The tree of mixer groups. Group 0 is the root, whose sound goes out; every other group's parent comes before it.
struct MixGraph {
    static constexpr int kMaxGroups = 32;

    int count = 1;
    std::array<int8_t, kMaxGroups> parent{};
    /// The reverb's return group, or -1: it takes the sum of every group's reverb send.
    int8_t reverbReturn = -1;
    float roomSize = 0.5f, damping = 0.5f, width = 1;

    /// Processing order: children before their parents, and the reverb return after every group that may send to
    /// it (those that are not above it). Filled by Sort.
    std::array<int8_t, kMaxGroups> order{};
    std::array<bool, kMaxGroups> canSend{};

    /// Works out `order` and `canSend` from `parent` and `reverbReturn`.
    void Sort();
};

struct MixCommand {
    enum class Kind : uint8_t { Start, Stop, SetParams, SetPaused, Seek, ListenerPause, SetGraph, SetParam };

    Kind kind = Kind::Stop;
    bool flag = false;  ///< Start: paused; SetPaused, ListenerPause: the new state
    uint16_t voice = 0;
    uint64_t seq = 0;
    const AudioClip* clip = nullptr;
    ClipStream* stream = nullptr;  ///< Start, Seek: the stream of a streamed clip
    double position = 0;           ///< Start, Seek: clip frame
    /// Start: the voice waits, queued, until voice `after` reaches clip frame `afterFrame` (its end when negative or
    /// beyond it), and starts on that very frame of the mix; -1 starts it at once.
    int16_t after = -1;
    double afterFrame = -1;
    VoiceParams params;
    // SetParam: the group's parameter moves to `value` over `rampFrames` (0: at once).
    int8_t group = 0;
    MixParam param = MixParam::Volume;
    float value = 0;
    int64_t rampFrames = 0;
    MixGraph graph;  ///< SetGraph
};
