#pragma once
// A mixer: the tree of groups that sources play into, each with a volume, a low-pass and a high-pass filter and a
// send to the reverb; parameters exposed under names for the game to set; and snapshots, sets of values that the
// mixer moves to over a time. It is an asset read from YAML ("mixers/main" is mixers/main.yaml among the resources):
//
//     groups:
//       - {name: Master}
//       - {name: music, parent: Master, volume: -6}
//       - {name: effects, parent: Master, reverbSend: -12}
//       - {name: reverb, parent: Master, reverbReturn: true}
//     reverb: {roomSize: 0.6, damping: 0.5}
//     exposed: {lowpass cutoff: music.lowpassCutoff, master volume: Master.volume}
//     snapshots:
//       - {name: muted, values: {Master.volume: -80}}
//
// A parameter is named GROUP.FIELD, in the group's units: dB for volume and reverbSend (-80 is silence), Hz for the
// cutoffs, Q for the resonances. The groups' own values are where the mixer starts. A snapshot gives values to some
// parameters, and moving to it takes the others back to the groups' own values. A parameter set with SetFloat stays
// where it was set, whatever the snapshots do, until ClearFloat. Transitions run on the mix's clock.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/mix_types.h"
#include "platform/scene/codec.h"

template <class T>
class Type;

struct AudioMixerGroup {
    static void Describe(Type<AudioMixerGroup>& type);

    std::string name;
    std::string parent;  ///< empty only for the first group, the root
    float volume = kMixParams[0].initial;
    float lowpassCutoff = kMixParams[1].initial;
    float lowpassResonance = kMixParams[2].initial;
    float highpassCutoff = kMixParams[3].initial;
    float highpassResonance = kMixParams[4].initial;
    float reverbSend = kMixParams[5].initial;
    /// This group's input is the reverb of every group's send (at most one group is the return).
    bool reverbReturn = false;

    float value(MixParam param) const;
};

struct AudioReverbSettings {
    static void Describe(Type<AudioReverbSettings>& type);

    float roomSize = 0.5f;  ///< 0..1: a larger room rings longer
    float damping = 0.5f;   ///< 0..1: more damping darkens the tail
    float width = 1;        ///< 0..1: stereo spread of the tail
};

/// Names with values, written as a YAML map and kept in the order written.
template <class V>
struct NamedValues {
    std::vector<std::pair<std::string, V>> items;
};

struct AudioMixerSnapshot {
    static void Describe(Type<AudioMixerSnapshot>& type);

    std::string name;
    NamedValues<float> values;  ///< GROUP.FIELD: value
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr std::string_view kAssetKind = "mixer";
    static void Describe(Type<AudioMixer>& type);

    /// The mixer of an asset name, read on first use and then kept; null when there is no such file. Throws
    /// ContentError, naming the file and line, for wrong content.
    static std::shared_ptr<AudioMixer> Asset(std::string_view name);
    /// Reads a mixer from YAML text; `file` is named in errors. Throws ContentError.
    static std::shared_ptr<AudioMixer> Parse(const std::string& text, const std::string& file);
    static void ForgetAssets();

    std::string name;
    std::vector<AudioMixerGroup> groups;
    AudioReverbSettings reverb;
    NamedValues<std::string> exposed;  ///< exposed name: GROUP.FIELD
    std::vector<AudioMixerSnapshot> snapshots;

    /// Makes this mixer's groups the ones that sources play into, with its parameters as they stand.
    void Activate();
    bool active() const;
    /// The group of a name, or -1.
    int FindGroup(std::string_view group) const;

    /// Sets an exposed parameter at once; false, with an error logged, when no parameter is exposed by that name.
    bool SetFloat(std::string_view exposedName, float value);
    /// The value an exposed parameter has now (part way through a transition, the value reached); nullopt when none
    /// is exposed by that name.
    std::optional<float> GetFloat(std::string_view exposedName) const;
    /// Gives an exposed parameter back to the snapshots; it keeps its value until the next transition.
    bool ClearFloat(std::string_view exposedName);
    bool HasSnapshot(std::string_view snapshot) const;
    /// Moves every parameter not held by SetFloat to the snapshot's values over `seconds`; false, with an error
    /// logged, when there is no such snapshot.
    bool TransitionToSnapshot(std::string_view snapshot, float seconds);

private:
    struct Param {
        float from = 0, to = 0;
        int64_t start = 0, length = 0;  // mix frames
        bool held = false;              // set through SetFloat
    };

    void Resolve(const YAML::Node& root, ReadContext& ctx);
    /// The parameter of GROUP.FIELD, or -1.
    int Address(std::string_view address) const;
    float Current(const Param& p) const;
    const Param* Exposed(std::string_view exposedName) const;

    std::vector<Param> params_;                                       // group * MixParam::Count + parameter
    std::vector<int> exposedParams_;                                  // by the index in `exposed`
    std::vector<std::vector<std::pair<int, float>>> snapshotValues_;  // by the index in `snapshots`
    MixGraph graph_;
};

template <class V>
struct Codec<NamedValues<V>> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, NamedValues<V>& value, ReadContext& ctx) {
        value.items.clear();
        if (node.IsNull()) return;
        if (!node.IsMap()) ctx.Fail(node, "expected a map of names and values");
        for (const auto& entry : node) {
            std::pair<std::string, V> item;
            item.first = detail::ScalarOf(entry.first, ctx);
            for (const auto& [name, unused] : value.items)
                if (name == item.first) ctx.Fail(entry.first, "the name " + name + " comes twice");
            Codec<V>::Read(entry.second, item.second, ctx);
            value.items.push_back(std::move(item));
        }
    }
    static std::string Print(const NamedValues<V>& value) {
        std::string text = "{";
        for (size_t i = 0; i < value.items.size(); ++i)
            text += (i ? ", " : "") + value.items[i].first + ": " + Codec<V>::Print(value.items[i].second);
        return text + "}";
    }
};

/// A mixer is written as its asset name, or none.
template <>
struct Codec<std::shared_ptr<AudioMixer>> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, std::shared_ptr<AudioMixer>& value, ReadContext& ctx);
    static std::string Print(const std::shared_ptr<AudioMixer>& value);
};
