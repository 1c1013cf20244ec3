/*
 * Turns clip content into checked AnimationClip values and maps playback time onto clip time. An
 * inline map is read straight into the caller's value; a scalar names a file, which goes through a
 * process-wide cache that parses it once and then hands out the same object. Both paths run the
 * same check, so an unknown type, member or action fails at load rather than in playback. Without
 * an asset reader, a name that is not cached finds no clip.
 */
#include "platform/animation/animation_clip.h"

#include <cmath>
#include <unordered_map>

// The quoted names are the keys that content writes, so changing one breaks existing clip files.
void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("path", &AnimationTrack::path)
        .Field("type", &AnimationTrack::type)
        .Field("member", &AnimationTrack::member)
        .Field("part", &AnimationTrack::part)
        .Field("curve", &AnimationTrack::curve);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time)
        .Field("type", &AnimationEvent::type)
        .Field("action", &AnimationEvent::action)
        .Field("argument", &AnimationEvent::argument);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

namespace {

struct ClipAssets {
    std::function<std::optional<std::string>(const std::string&)> reader;
    std::unordered_map<std::string, AnimationClip> clips;  // nodes stay put, so handed-out pointers stay valid
};

ClipAssets& assets() {
    static ClipAssets instance;
    return instance;
}

/// Refuses what no object could make good: a type, member or action that does not exist, an event outside the clip.
/// Paths, parts and the components of the animated object are looked up when the clip is bound to it.
void Check(const AnimationClip& clip, const YAML::Node& node, const ReadContext& ctx) {
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        const YAML::Node at = detail::ListEntry(node, "tracks", i);
        bool own = track.type.empty() || track.type == "GameObject";
        const TypeInfo* type = own ? &TypeOf<GameObject>() : TypeInfo::Find(track.type);
        // Fail has to leave the function by throwing: the lines below use type without testing it
        // again.
        if (!type || (!own && !type->isComponent())) ctx.Fail(at, "unknown component type " + track.type);
        // Without a part, the member may carry it after a dot: localPosition.y is looked up as
        // localPosition. With no dot, find gives npos and substr keeps the whole name.
        std::string member = track.part.empty() ? track.member.substr(0, track.member.find('.')) : track.member;
        const MemberInfo* info = type->FindMember(member);
        if (!info || !info->getNumber || !info->setNumber)
            ctx.Fail(at, type->name() + " has no number " + member + " to animate");
    }
    for (size_t i = 0; i < clip.events.size(); ++i) {
        const AnimationEvent& event = clip.events[i];
        const YAML::Node at = detail::ListEntry(node, "events", i);
        if (event.action.empty()) ctx.Fail(at, "an event needs an action");
        // Both ends are allowed: with a length of 1, events at 0 and 1 pass and one at 1.5 fails.
        if (event.time < 0 || event.time > clip.length)
            ctx.Fail(at, "the event at " + detail::PrintNumber(event.time) + " s lies outside the clip's length of " +
                             detail::PrintNumber(clip.length) + " s");
        if (event.type.empty()) continue;  // the first component of the object that has the action
        const TypeInfo* type = TypeInfo::Find(event.type);
        if (!type || !type->isComponent()) ctx.Fail(at, "unknown component type " + event.type);
        const ActionInfo* action = type->FindAction(event.action);
        if (!action) ctx.Fail(at, event.type + " has no action " + event.action);
        if (!action->takesArgument && !event.argument.empty())
            ctx.Fail(at, event.type + "." + event.action + " takes no argument");
    }
}

}  // namespace

void AnimationClip::SetAssetReader(std::function<std::optional<std::string>(const std::string&)> reader) {
    assets().reader = std::move(reader);
    // Clips from the old reader are dropped, so pointers that Asset returned earlier dangle from
    // here on; copies made by the codec do not.
    assets().clips.clear();
}

const AnimationClip* AnimationClip::Asset(std::string_view name) {
    ClipAssets& store = assets();
    std::string key(name);
    if (auto it = store.clips.find(key); it != store.clips.end()) return &it->second;
    if (!store.reader) return nullptr;
    std::string path = key + ".yaml";
    std::optional<std::string> text = store.reader(path);
    // A missing file is not remembered, so the next request asks the reader again.
    if (!text) return nullptr;

    ReadContext ctx;
    ctx.file = path;
    YAML::Node root;
    try {
        root = YAML::Load(*text);
    } catch (const YAML::ParserException& error) {
        throw ContentError(path, error.mark.line + 1, error.msg);
    }
    if (!root.IsMap()) ctx.Fail(root, "a clip file holds a map of the clip's fields");
    AnimationClip clip;
    ReadMembers(TypeOf<AnimationClip>(), &clip, root, ctx);
    Check(clip, root, ctx);
    // clips/heart_beat becomes heart_beat; without a slash, npos plus 1 wraps to 0 and keeps the
    // whole key.
    if (clip.name.empty()) clip.name = key.substr(key.rfind('/') + 1);
    // Stored only after reading and checking, so a clip that throws leaves no half-read entry
    // behind.
    return &store.clips.emplace(key, std::move(clip)).first->second;
}

double WrapClipTime(double time, double length, WrapMode wrap) {
    // Written as a negation so that a NaN length ends here too.
    if (!(length > 0)) return 0;
    switch (wrap) {
        case WrapMode::Once:
        case WrapMode::ClampForever:
            return time < 0 ? 0 : time > length ? length : time;
        case WrapMode::Loop: {
            double t = std::fmod(time, length);
            // fmod keeps the sign of time: with length 1, -0.25 stays -0.25 and is shifted to
            // 0.75. A time of exactly 1 gives 0, the start.
            return t < 0 ? t + length : t;
        }
        case WrapMode::PingPong: {
            double t = std::fmod(time, 2 * length);
            if (t < 0) t += 2 * length;
            // One cycle is there and back: with length 1, a time of 1.25 lies on the way back and
            // shows 0.75.
            return t <= length ? t : 2 * length - t;
        }
    }
    return 0;
}

void Codec<AnimationClip>::Read(const YAML::Node& node, AnimationClip& value, ReadContext& ctx) {
    if (node.IsScalar()) {
        const AnimationClip* clip = AnimationClip::Asset(node.Scalar());
        if (!clip) ctx.Fail(node, "there is no clip " + node.Scalar());
        // A copy, so changing this value leaves the cached clip alone.
        value = *clip;
        return;
    }
    if (!node.IsMap()) ctx.Fail(node, "expected a clip: its fields, or the name of a clip file");
    ReadMembers(TypeOf<AnimationClip>(), &value, node, ctx);
    Check(value, node, ctx);
}

std::string Codec<AnimationClip>::Print(const AnimationClip& value) {
    return PrintMembers(TypeOf<AnimationClip>(), &value);
}
