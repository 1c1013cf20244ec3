#include "platform/animation/animation_clip.h"

#include <cmath>
#include <unordered_map>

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

}  // namespace

void AnimationClip::SetAssetReader(std::function<std::optional<std::string>(const std::string&)> reader) {
    assets().reader = std::move(reader);
    assets().clips.clear();
}

const AnimationClip* AnimationClip::Asset(std::string_view name) {
    ClipAssets& store = assets();
    std::string key(name);
    if (auto it = store.clips.find(key); it != store.clips.end()) return &it->second;
    if (!store.reader) return nullptr;
    std::string path = key + ".yaml";
    std::optional<std::string> text = store.reader(path);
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
    if (clip.name.empty()) clip.name = key.substr(key.rfind('/') + 1);
    return &store.clips.emplace(key, std::move(clip)).first->second;
}

double WrapClipTime(double time, double length, WrapMode wrap) {
    if (!(length > 0)) return 0;
    switch (wrap) {
        case WrapMode::Once:
        case WrapMode::ClampForever:
            return time < 0 ? 0 : time > length ? length : time;
        case WrapMode::Loop: {
            double t = std::fmod(time, length);
            return t < 0 ? t + length : t;
        }
        case WrapMode::PingPong: {
            double t = std::fmod(time, 2 * length);
            if (t < 0) t += 2 * length;
            return t <= length ? t : 2 * length - t;
        }
    }
    return 0;
}

void Codec<AnimationClip>::Read(const YAML::Node& node, AnimationClip& value, ReadContext& ctx) {
    if (node.IsScalar()) {
        const AnimationClip* clip = AnimationClip::Asset(node.Scalar());
        if (!clip) ctx.Fail(node, "there is no clip " + node.Scalar());
        value = *clip;
        return;
    }
    if (!node.IsMap()) ctx.Fail(node, "expected a clip: its fields, or the name of a clip file");
    ReadMembers(TypeOf<AnimationClip>(), &value, node, ctx);
}

std::string Codec<AnimationClip>::Print(const AnimationClip& value) {
    return PrintMembers(TypeOf<AnimationClip>(), &value);
}
