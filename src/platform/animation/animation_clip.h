#pragma once
// A clip: a length, a wrap mode, tracks that each move one number of a member of the animated object or of an object
// under it, and events that call actions of the animated object's components at given times. A clip is a plain
// value; content writes it inline or names a clip file ("clips/heart_beat" reads clips/heart_beat.yaml):
//
//     name: bob
//     length: 1
//     wrapMode: loop
//     tracks:
//       - {path: view, member: localPosition.y, curve: [[0, 0], [0.5, 0.2], [1, 0]]}
//       - {type: Light, member: intensity, curve: [[0, 1], [1, 0.5]]}
//     events:
//       - {time: 0.5, type: HeartAnimationTrigger, action: OnBeat}

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/scene/type.h"

/// What playback does at the end of a clip.
enum class WrapMode {
    Once,          ///< plays to the end and stops
    Loop,          ///< starts again from the beginning
    PingPong,      ///< plays back and forth
    ClampForever,  ///< holds the last pose and goes on playing
};

template <>
struct EnumNames<WrapMode> {
    static constexpr std::pair<std::string_view, WrapMode> list[] = {{"once", WrapMode::Once},
                                                                     {"loop", WrapMode::Loop},
                                                                     {"ping-pong", WrapMode::PingPong},
                                                                     {"clamp-forever", WrapMode::ClampForever}};
    static constexpr std::span<const std::pair<std::string_view, WrapMode>> values{list};
};

/// One number of one member, over the clip's time.
struct AnimationTrack {
    static void Describe(Type<AnimationTrack>& type);

    /// The object, relative to the animated one: "" for itself, "view/arm" for a descendant.
    std::string path;
    /// The component type whose member moves; empty (or "GameObject") for the object's own table.
    std::string type;
    /// The member's name; "localPosition.x" is the same as member "localPosition" with part "x".
    std::string member;
    /// x, y, z, w, r, g, b or a of a vector or colour; empty for a plain number.
    std::string part;
    Curve curve;
};

/// An action of a component of the animated object, called when playback passes `time`.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float time = 0;  ///< Seconds from the clip's start.
    /// The component type; empty for the first component of the object that has the action.
    std::string type;
    std::string action;
    /// Given to an action that takes an argument, read as content reads the argument's type.
    std::string argument;
};

struct AnimationClip {
    static void Describe(Type<AnimationClip>& type);

    std::string name;
    float length = 0;  ///< Seconds.
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    /// Where clip files come from: the text of a path such as "clips/bob.yaml", or nullopt. Setting it forgets the
    /// clips read so far.
    static void SetAssetReader(std::function<std::optional<std::string>(const std::string& path)> reader);
    /// The clip of an asset name ("clips/bob"), read on first use and then kept; null when there is no such file.
    /// Throws ContentError, naming the clip file, for wrong content. A file without a name takes the last part of
    /// its asset name.
    static const AnimationClip* Asset(std::string_view name);
};

/// The time inside a clip of `length` seconds that playback `time` seconds after its start shows.
double WrapClipTime(double time, double length, WrapMode wrap);

/// A clip is a map of its fields, or the asset name of a clip file.
template <>
struct Codec<AnimationClip> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, AnimationClip& value, ReadContext& ctx);
    static std::string Print(const AnimationClip& value);
};
