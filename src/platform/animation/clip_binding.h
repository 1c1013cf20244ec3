#pragma once
// A clip bound to the object that it animates: each track's target member and each event's action, looked up once
// through the member table when the clip first plays there. A track or event that does not bind is logged (naming
// the clip, path and member) when it is bound and then left out. Sampling and events allocate nothing.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "platform/animation/animation_clip.h"
#include "platform/core/entity.h"
#include "platform/scene/codec.h"

class GameObject;
struct MemberInfo;
struct ActionInfo;

class ClipBinding {
public:
    bool bound() const { return bound_; }
    /// Looks up the clip's tracks and events on `root` and what lies under it.
    void Bind(const AnimationClip& clip, GameObject& root);
    /// Forgets the binding; the next Bind looks everything up again.
    void Reset();

    /// Writes every track's value at `clipTime`, a time inside the clip (see WrapClipTime). Targets that have gone
    /// are skipped.
    void Sample(const AnimationClip& clip, double clipTime) const;

    /// Calls the events that playback passes going from `from` to `to`, in seconds since the start (not wrapped),
    /// in the order met: several passes of a looping clip in one step call its events once per pass. An event at
    /// exactly `from` counts only with `includeFrom` (the first step after a start). Playback that does not move
    /// forward passes nothing. Returns early when `serial` no longer equals its value at the call: a called action
    /// restarted, stopped or rebound the playback, and nothing of this binding may be touched after that.
    void FireEvents(const AnimationClip& clip, WrapMode wrap, double from, double to, bool includeFrom,
                    const uint32_t& serial);

private:
    struct Track {
        size_t index;  // into the clip's tracks
        EntityId target;
        void* self;
        const MemberInfo* member;
        std::string part;
    };
    /// A node whose assignment points it at the other node; a YAML::Node's own assignment overwrites the node it
    /// points at, which sorting or copying a list of them would do.
    struct HeldNode {
        YAML::Node node;
        HeldNode() = default;
        explicit HeldNode(YAML::Node n) : node(std::move(n)) {}
        HeldNode(const HeldNode& other) : node(other.node) {}
        HeldNode& operator=(const HeldNode& other) {
            node.reset(other.node);
            return *this;
        }
    };
    struct Event {
        float time;
        EntityId target;
        void* self;
        const ActionInfo* action;
        HeldNode argument;
    };

    /// Calls one event; false when the serial moved.
    bool Fire(const Event& event, const uint32_t& serial, uint32_t expected);

    bool bound_ = false;
    EntityId root_;
    std::string clipName_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;  // in order of time
    ReadContext context_;        // for reading event arguments
};
