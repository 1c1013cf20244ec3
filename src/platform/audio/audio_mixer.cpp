/*
 * Turns mixer text into a checked tree of groups and runs its parameters over time. Parse reads
 * the members and hands them to Resolve, which turns the names of parents and parameters into
 * indices and fills graph_ and params_; the later methods rely on those indices. Activate passes
 * the graph and the values to AudioEngine. SetFloat and TransitionToSnapshot change params_ and,
 * while the mixer is active, send the same change to the engine. An inactive mixer still follows
 * the engine's clock, so it can be activated part way through a transition.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/audio/audio_engine.h"
#include "platform/core/log.h"
#include "platform/scene/content_error.h"
#include "platform/scene/type.h"
#include "platform/storage/resources.h"

namespace {

// The stride of params_: an index divided by it gives the group, and the remainder gives the
// parameter.
constexpr size_t kParams = static_cast<size_t>(MixParam::Count);

std::unordered_map<std::string, std::shared_ptr<AudioMixer>>& assets() {
    static std::unordered_map<std::string, std::shared_ptr<AudioMixer>> mixers;
    return mixers;
}

}  // namespace

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("name", &AudioMixerGroup::name)
        .Field("parent", &AudioMixerGroup::parent)
        .Field("volume", &AudioMixerGroup::volume)
        .Field("lowpassCutoff", &AudioMixerGroup::lowpassCutoff)
        .Field("lowpassResonance", &AudioMixerGroup::lowpassResonance)
        .Field("highpassCutoff", &AudioMixerGroup::highpassCutoff)
        .Field("highpassResonance", &AudioMixerGroup::highpassResonance)
        .Field("reverbSend", &AudioMixerGroup::reverbSend)
        .Field("reverbReturn", &AudioMixerGroup::reverbReturn);
}

// Lets the loops over kParams read the fields by number. A new MixParam needs a case here, or it
// reads as 0.
float AudioMixerGroup::value(MixParam param) const {
    switch (param) {
        case MixParam::Volume:
            return volume;
        case MixParam::LowpassCutoff:
            return lowpassCutoff;
        case MixParam::LowpassResonance:
            return lowpassResonance;
        case MixParam::HighpassCutoff:
            return highpassCutoff;
        case MixParam::HighpassResonance:
            return highpassResonance;
        case MixParam::ReverbSend:
            return reverbSend;
        case MixParam::Count:
            break;
    }
    return 0;
}

void AudioReverbSettings::Describe(Type<AudioReverbSettings>& type) {
    type.Field("roomSize", &AudioReverbSettings::roomSize)
        .Field("damping", &AudioReverbSettings::damping)
        .Field("width", &AudioReverbSettings::width);
}

void AudioMixerSnapshot::Describe(Type<AudioMixerSnapshot>& type) {
    type.Field("name", &AudioMixerSnapshot::name).Field("values", &AudioMixerSnapshot::values);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups)
        .Field("reverb", &AudioMixer::reverb)
        .Field("exposed", &AudioMixer::exposed)
        .Field("snapshots", &AudioMixer::snapshots);
}

// One object is shared by everyone who asks for the same name, so a SetFloat through one holder is
// seen by all. A missing file or a ContentError leaves nothing in the cache, and the next call
// tries again.
std::shared_ptr<AudioMixer> AudioMixer::Asset(std::string_view name) {
    std::string key(name);
    if (auto it = assets().find(key); it != assets().end()) return it->second;
    std::optional<std::string> text = Resources::LoadText(key, {".yaml"});
    if (!text) return nullptr;
    std::shared_ptr<AudioMixer> mixer = Parse(*text, key + ".yaml");
    // Parse named the mixer after the file, with its extension; the bare key is what Print must
    // write for Read to find the asset again.
    mixer->name = key;
    assets().emplace(key, mixer);
    return mixer;
}

// Drops only the cache's share: a mixer held elsewhere lives on, and the next Asset call reads a
// separate object.
void AudioMixer::ForgetAssets() { assets().clear(); }

std::shared_ptr<AudioMixer> AudioMixer::Parse(const std::string& text, const std::string& file) {
    ReadContext ctx;
    ctx.file = file;
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& error) {
        // YAML marks count lines from 0, hence the + 1.
        throw ContentError(file, error.mark.line + 1, error.msg);
    }
    auto mixer = std::make_shared<AudioMixer>();
    mixer->name = file;
    ReadMembers(TypeOf<AudioMixer>(), mixer.get(), root, ctx);
    mixer->Resolve(root, ctx);
    return mixer;
}

// Needs the members already read, and works in a fixed order: groups first, because Address finds
// parameters through them, then the values, the exposed names and the snapshots.
void AudioMixer::Resolve(const YAML::Node& root, ReadContext& ctx) {
    const YAML::Node groupNodes = root["groups"];
    auto groupNode = [&](size_t i) { return groupNodes ? YAML::Node(groupNodes[i]) : root; };
    if (groups.empty()) ctx.Fail(root, "a mixer needs at least one group");
    // Checked before the loop below fills graph_ by group index.
    if (groups.size() > MixGraph::kMaxGroups)
        ctx.Fail(groupNodes, "a mixer holds at most " + std::to_string(MixGraph::kMaxGroups) + " groups");

    graph_ = MixGraph{};
    graph_.count = static_cast<int>(groups.size());
    graph_.parent[0] = -1;
    for (size_t i = 0; i < groups.size(); ++i) {
        const AudioMixerGroup& g = groups[i];
        if (g.name.empty()) ctx.Fail(groupNode(i), "a mixer group needs a name");
        for (size_t j = 0; j < i; ++j)
            if (groups[j].name == g.name) ctx.Fail(groupNode(i), "the group name " + g.name + " comes twice");
        if (i == 0) {
            if (!g.parent.empty()) ctx.Fail(groupNode(i), "the first group, " + g.name + ", is the root: no parent");
        } else {
            int parent = FindGroup(g.parent);
            // A parent must stand earlier in the list, which rules out cycles and a group being
            // its own parent. It also catches an empty or unknown parent, for which FindGroup
            // finds no earlier group.
            if (parent < 0 || static_cast<size_t>(parent) >= i)
                ctx.Fail(groupNode(i), "the group " + g.name + " needs as parent a group listed before it (not \"" +
                                           g.parent + "\")");
            graph_.parent[i] = static_cast<int8_t>(parent);
        }
        if (g.reverbReturn) {
            if (graph_.reverbReturn >= 0) ctx.Fail(groupNode(i), "only one group can be the reverb return");
            graph_.reverbReturn = static_cast<int8_t>(i);
        }
    }
    graph_.roomSize = reverb.roomSize;
    graph_.damping = reverb.damping;
    graph_.width = reverb.width;
    graph_.Sort();
    // Reads canSend, so it has to follow Sort. Only a send above kSilentDb is refused; a group
    // that feeds the return may keep a silent one.
    for (size_t i = 0; i < groups.size(); ++i)
        if (!graph_.canSend[i] && groups[i].reverbSend > kSilentDb)
            ctx.Fail(groupNode(i), "the group " + groups[i].name + " feeds the reverb return, so it cannot send to it");

    params_.assign(groups.size() * kParams, Param{});
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t p = 0; p < kParams; ++p) {
            const MixParamInfo& info = kMixParams[p];
            float v = groups[g].value(static_cast<MixParam>(p));
            if (v < info.low || v > info.high)
                ctx.Fail(groupNode(g), fmt::format("{}.{} is {}, outside {} to {}", groups[g].name, info.name, v,
                                                   info.low, info.high));
            // With from equal to to and a length of 0, the parameter rests at the group's own
            // value.
            params_[g * kParams + p].from = params_[g * kParams + p].to = v;
        }

    const YAML::Node exposedNode = root["exposed"];
    exposedParams_.clear();
    // One index is pushed for each item, so exposedParams_[i] belongs to exposed.items[i]. Exposed
    // relies on this: changing `exposed` afterwards without resolving again would break the
    // pairing.
    for (const auto& [exposedName, address] : exposed.items) {
        int index = Address(address);
        if (index < 0)
            ctx.Fail(exposedNode ? YAML::Node(exposedNode[exposedName]) : root,
                     "the exposed parameter " + exposedName + " names no GROUP.FIELD: " + address);
        exposedParams_.push_back(index);
    }

    const YAML::Node snapshotNodes = root["snapshots"];
    snapshotValues_.clear();
    for (size_t s = 0; s < snapshots.size(); ++s) {
        const YAML::Node at = snapshotNodes ? YAML::Node(snapshotNodes[s]) : root;
        if (snapshots[s].name.empty()) ctx.Fail(at, "a snapshot needs a name");
        for (size_t t = 0; t < s; ++t)
            if (snapshots[t].name == snapshots[s].name)
                ctx.Fail(at, "the snapshot name " + snapshots[s].name + " comes twice");
        std::vector<std::pair<int, float>> values;
        for (const auto& [address, value] : snapshots[s].values.items) {
            int index = Address(address);
            if (index < 0) ctx.Fail(at, "the snapshot " + snapshots[s].name + " names no GROUP.FIELD: " + address);
            // The remainder drops the group and leaves the parameter, whose range applies in every
            // group.
            const MixParamInfo& info = kMixParams[static_cast<size_t>(index) % kParams];
            if (value < info.low || value > info.high)
                ctx.Fail(at, fmt::format("{} is {}, outside {} to {}", address, value, info.low, info.high));
            values.emplace_back(index, value);
        }
        // Pushed even when the snapshot lists no values, to keep the positions equal to those in
        // `snapshots`.
        snapshotValues_.push_back(std::move(values));
    }
}

int AudioMixer::FindGroup(std::string_view group) const {
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name == group) return static_cast<int>(i);
    return -1;
}

// Splits at the last dot, so a group name may itself contain dots. The result is group * kParams +
// parameter: with six parameters to a group, parameter 1 of group 1 is 1 * 6 + 1 = 7.
int AudioMixer::Address(std::string_view address) const {
    size_t dot = address.rfind('.');
    if (dot == std::string_view::npos) return -1;
    int group = FindGroup(address.substr(0, dot));
    if (group < 0) return -1;
    std::string_view field = address.substr(dot + 1);
    for (size_t p = 0; p < kParams; ++p)
        if (kMixParams[p].name == field) return group * static_cast<int>(kParams) + static_cast<int>(p);
    return -1;
}

// Moves in a straight line from `from` to `to`: from 0 to -80, a quarter of the way through, gives
// -20. A length of 0 returns early, which also avoids dividing by zero, and a clock still before
// the start gives `from`.
float AudioMixer::Current(const Param& p) const {
    if (p.length <= 0) return p.to;
    double t = static_cast<double>(AudioEngine::Current().clockFrames() - p.start) / static_cast<double>(p.length);
    if (t >= 1) return p.to;
    return p.from + static_cast<float>((p.to - p.from) * std::max(t, 0.0));
}

// Compares objects, not names: a mixer read again under the same name is not the active one.
bool AudioMixer::active() const { return AudioEngine::Current().mixer().get() == this; }

// The graph goes first, since the parameters that follow are addressed by its group numbers. The
// mixer must be owned by a shared_ptr, as those from Parse are, or shared_from_this throws.
void AudioMixer::Activate() {
    AudioEngine& engine = AudioEngine::Current();
    std::vector<std::string> names;
    for (const AudioMixerGroup& g : groups) names.push_back(g.name);
    engine.SetGraph(graph_, std::move(names), shared_from_this());
    int64_t now = engine.clockFrames();
    for (size_t i = 0; i < params_.size(); ++i) {
        const Param& p = params_[i];
        int group = static_cast<int>(i / kParams);
        auto param = static_cast<MixParam>(i % kParams);
        engine.SetGroupParam(group, param, Current(p));
        // A transition still running is sent in two steps: the value reached now, at once, then
        // the target over the time that is left. With 24000 frames left at 48000 a second, that is
        // 0.5 seconds.
        int64_t left = p.start + p.length - now;
        if (p.length > 0 && left > 0)
            engine.SetGroupParam(group, param, p.to, static_cast<double>(left) / engine.kRate);
    }
}

// The pointer leads into params_ and is good only until Resolve fills that vector again.
const AudioMixer::Param* AudioMixer::Exposed(std::string_view exposedName) const {
    for (size_t i = 0; i < exposed.items.size(); ++i)
        if (exposed.items[i].first == exposedName) return &params_[static_cast<size_t>(exposedParams_[i])];
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view exposedName, float value) {
    auto* p = const_cast<Param*>(Exposed(exposedName));
    if (!p) {
        Log::Error("The mixer {} exposes no parameter \"{}\"", name, exposedName);
        return false;
    }
    // The distance from the start of params_ gives back the index, from which group and parameter
    // are derived.
    size_t index = static_cast<size_t>(p - params_.data());
    const MixParamInfo& info = kMixParams[index % kParams];
    // Out-of-range values are clamped, not refused, so GetFloat may return something other than
    // what was passed in.
    p->from = p->to = std::clamp(value, info.low, info.high);
    // Ends a transition under way; otherwise Current would go on reading the clock.
    p->length = 0;
    p->held = true;
    if (active())
        AudioEngine::Current().SetGroupParam(static_cast<int>(index / kParams), static_cast<MixParam>(index % kParams),
                                             p->to);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view exposedName) const {
    const Param* p = Exposed(exposedName);
    if (!p) return std::nullopt;
    return Current(*p);
}

bool AudioMixer::ClearFloat(std::string_view exposedName) {
    auto* p = const_cast<Param*>(Exposed(exposedName));
    if (!p) return false;
    // Only the hold is lifted. The value stays until TransitionToSnapshot, which no longer skips
    // the parameter, moves it.
    p->held = false;
    return true;
}

bool AudioMixer::HasSnapshot(std::string_view snapshot) const {
    return std::any_of(snapshots.begin(), snapshots.end(), [&](const auto& s) { return s.name == snapshot; });
}

// Each parameter that is not held gets a target: the snapshot's value if it lists one, else the
// group's own. The move starts from the value reached now, so a transition can interrupt another
// without a jump in params_.
bool AudioMixer::TransitionToSnapshot(std::string_view snapshot, float seconds) {
    auto it = std::find_if(snapshots.begin(), snapshots.end(), [&](const auto& s) { return s.name == snapshot; });
    if (it == snapshots.end()) {
        Log::Error("The mixer {} has no snapshot \"{}\"", name, snapshot);
        return false;
    }
    const auto& values = snapshotValues_[static_cast<size_t>(it - snapshots.begin())];
    AudioEngine& engine = AudioEngine::Current();
    bool isActive = active();
    int64_t now = engine.clockFrames();
    // Counted in mix frames; zero or negative seconds give 0, and Current then returns the target
    // at once.
    int64_t length = std::llround(std::max(seconds, 0.0f) * AudioEngine::kRate);
    for (size_t i = 0; i < params_.size(); ++i) {
        Param& p = params_[i];
        if (p.held) continue;
        size_t group = i / kParams;
        auto param = static_cast<MixParam>(i % kParams);
        float target = groups[group].value(param);
        for (const auto& [index, value] : values)
            if (static_cast<size_t>(index) == i) target = value;
        float current = Current(p);
        // Both tests are needed. A parameter passing through -6 on its way to 0 has the current
        // value -6, but must still be redirected if the snapshot wants -6 to be its end.
        if (current == target && p.to == target) continue;
        p.from = current;
        p.to = target;
        p.start = now;
        p.length = length;
        if (isActive) engine.SetGroupParam(static_cast<int>(group), param, target, static_cast<double>(seconds));
    }
    return true;
}

void Codec<std::shared_ptr<AudioMixer>>::Read(const YAML::Node& node, std::shared_ptr<AudioMixer>& value,
                                              ReadContext& ctx) {
    // Null, empty text and "none" all mean no mixer, so an asset called "none" cannot be reached
    // from content.
    std::string name = node.IsNull() ? "" : detail::ScalarOf(node, ctx);
    if (name.empty() || name == "none") {
        value = nullptr;
        return;
    }
    value = AudioMixer::Asset(name);
    if (!value) ctx.Fail(node, "no mixer is named " + name + " (looked for " + name + ".yaml)");
}

std::string Codec<std::shared_ptr<AudioMixer>>::Print(const std::shared_ptr<AudioMixer>& value) {
    return value ? value->name : "none";
}
