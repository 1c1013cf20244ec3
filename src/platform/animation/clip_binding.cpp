/*
 * Looks up a clip's tracks and events on an object once, then writes curve values and calls
 * actions through the pointers it stored. Bind fills the two lists that Sample and FireEvents
 * walk, so neither does anything before it has run. Tracks are kept as indices into the clip, so
 * Sample has to be given the clip that was bound. Each stored pointer is paired with an entity id,
 * which is checked just before the pointer is used. Fire compares the caller's serial with its
 * starting value, and FireEvents stops as soon as the two differ.
 */
#include "platform/animation/clip_binding.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

namespace {

// A step that covers more passes of a looping clip than this calls the events of the last ones only.
constexpr int64_t kMaxPassesPerStep = 1000;

// Resolves the id when the message is written, because the object may be gone by then; the path is
// then "?".
std::string PathOf(EntityId root) {
    auto* object = dynamic_cast<GameObject*>(Entity::Find(root));
    return object ? object->path() : std::string("?");
}

}  // namespace

void ClipBinding::Reset() {
    bound_ = false;
    tracks_.clear();
    events_.clear();
}

void ClipBinding::Bind(const AnimationClip& clip, GameObject& root) {
    Reset();
    // Set before the lookups, so bound() means that they were done, not that every track and event
    // was found.
    bound_ = true;
    root_ = root.id();
    clipName_ = clip.name;
    context_.file = "clip " + clip.name;
    auto fail = [&](const std::string& what) {
        Log::Error("Animation clip '{}' on '{}': {}", clip.name, root.path(), what);
    };

    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        std::string member = track.member, part = track.part;
        // Without a separate part, the member splits at its first dot: "position.x" becomes member
        // "position" and part "x". The part has to be copied before the resize cuts it off.
        if (part.empty())
            if (size_t dot = member.find('.'); dot != std::string::npos) {
                part = member.substr(dot + 1);
                member.resize(dot);
            }
        std::string where = "member '" + track.member + "' at path '" + track.path + "'";
        Transform* at = track.path.empty() ? &root.transform() : root.transform().Find(track.path);
        if (!at) {
            fail("nothing is at the path of " + where);
            continue;
        }
        GameObject& object = at->gameObject();
        const TypeInfo* type = nullptr;
        void* self = nullptr;
        EntityId target;
        // GameObject is not a component type, so it is handled apart from the lookup among
        // components.
        if (track.type.empty() || track.type == "GameObject") {
            type = &TypeOf<GameObject>();
            self = &object;
            target = object.id();
        } else {
            type = TypeInfo::Find(track.type);
            if (!type || !type->isComponent()) {
                fail("there is no component type " + track.type + " for " + where);
                continue;
            }
            Component* component = object.GetComponent(*type);
            if (!component) {
                fail("the object has no " + track.type + " for " + where);
                continue;
            }
            self = type->FromComponent(component);
            target = component->id();
        }
        const MemberInfo* info = type->FindMember(member);
        double probe = 0;
        if (!info || !info->setNumber || !info->getNumber) {
            fail(type->name() + " has no number to animate as " + where);
            continue;
        }
        // A trial read whose value is dropped: it rejects an unknown part here, so that Sample can
        // write without checking.
        if (!info->getNumber(self, part, probe)) {
            fail(type->name() + "." + member + " has no part '" + part + "' (" + where + ")");
            continue;
        }
        // Tracks that failed leave gaps, so the clip's own index is stored: if track 0 failed, the
        // first entry here holds index 1.
        tracks_.push_back({i, target, self, info, part});
    }

    for (const AnimationEvent& event : clip.events) {
        std::string where = "event '" + event.action + "' at " + detail::PrintNumber(event.time) + " s";
        if (event.time < 0 || event.time > clip.length) {
            fail(where + " lies outside the clip's length of " + detail::PrintNumber(clip.length) + " s");
            continue;
        }
        Component* component = nullptr;
        const TypeInfo* type = nullptr;
        const ActionInfo* action = nullptr;
        // Without a type, the first component in the object's order whose type has the action is
        // taken; if none has it, action ends as null.
        if (event.type.empty()) {
            for (const auto& c : root.components())
                if ((action = c->type().FindAction(event.action))) {
                    component = c.get();
                    type = &c->type();
                    break;
                }
        } else if ((type = TypeInfo::Find(event.type)) && type->isComponent()) {
            component = root.GetComponent(*type);
            action = type->FindAction(event.action);
        }
        if (!component || !action) {
            fail("no component " + (event.type.empty() ? std::string() : event.type + " ") + "of the object has " +
                 where);
            continue;
        }
        if (!action->takesArgument && !event.argument.empty()) {
            fail(where + " is given an argument but takes none");
            continue;
        }
        // The argument becomes a node once here and is reused by each call. An empty argument for
        // an action that takes one is passed as an empty scalar.
        HeldNode argument(action->takesArgument ? YAML::Node(event.argument) : YAML::Node());
        events_.push_back({event.time, component->id(), type->FromComponent(component), action, argument});
    }
    // FireEvents relies on ascending times to call events in the order met; stability keeps events
    // at the same time in the clip's order.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
}

void ClipBinding::Sample(const AnimationClip& clip, double clipTime) const {
    float t = static_cast<float>(clipTime);
    for (const Track& track : tracks_) {
        // The index is checked again because the clip may have fewer tracks now than when it was
        // bound.
        if (track.index >= clip.tracks.size() || !Entity::Alive(track.target)) continue;
        track.member->setNumber(track.self, track.part, clip.tracks[track.index].curve.Evaluate(t));
    }
}

bool ClipBinding::Fire(const Event& event, const uint32_t& serial, uint32_t expected) {
    // A missing target does not disturb the playback, so the remaining events still get their
    // turn.
    if (!Entity::Alive(event.target)) return true;
    try {
        event.action->invoke(event.self, event.argument.node, context_);
        context_.RunDeferred();  // an action whose argument may hold references is called once they are found
    } catch (const std::exception& error) {
        context_.deferred.clear();  // what a failed call left to do
        // Once the serial has moved, the name, root and event may belong to another binding, so
        // this message uses only the error.
        if (serial != expected) {
            Log::Error("Animation event: {}", error.what());
            return false;
        }
        Log::Error("Animation clip '{}' on '{}', event '{}': {}", clipName_, PathOf(root_), event.action->name,
                   error.what());
    }
    // An action that threw but left the serial alone does not stop the events after it.
    return serial == expected;
}

void ClipBinding::FireEvents(const AnimationClip& clip, WrapMode wrap, double from, double to, bool includeFrom,
                             const uint32_t& serial) {
    // The negated comparison also turns away NaN, and an infinite end could not be converted to a
    // pass number below.
    if (events_.empty() || !(to >= from) || !std::isfinite(to)) return;
    const uint32_t expected = serial;
    const double length = clip.length;
    const size_t n = events_.size();

    if (!(length > 0)) {
        // A clip without length has every event at its start.
        if (includeFrom)
            for (size_t i = 0; i < n; ++i)
                if (!Fire(events_[i], serial, expected)) return;
        return;
    }

    if (wrap == WrapMode::Once || wrap == WrapMode::ClampForever) {
        // Time past the end adds nothing: with length 2, a step from 1.5 to 2.3 calls the events
        // in (1.5, 2], and the next step calls none.
        double end = std::min(to, length);
        for (size_t i = 0; i < n; ++i) {
            double t = events_[i].time;
            if ((includeFrom ? t >= from : t > from) && t <= end)
                if (!Fire(events_[i], serial, expected)) return;
        }
        return;
    }

    // Looping: pass k covers [k * length, (k + 1) * length]; a ping-pong clip plays its odd passes backwards.
    int64_t first = static_cast<int64_t>(std::floor(from / length));
    // With length 2, a step from 1.5 to 4.5 has first 0 and last 2: it covers (1.5, 2] of pass 0,
    // all of pass 1 and [0, 0.5] of pass 2.
    int64_t last = static_cast<int64_t>(std::floor(to / length));
    if (last - first > kMaxPassesPerStep) {
        // Playback is treated as starting at the beginning of this pass, with events there
        // included. Passes 0 to 5000 shrink to 4000 to 5000.
        first = last - kMaxPassesPerStep;
        from = static_cast<double>(first) * length;
        includeFrom = true;
    }
    for (int64_t k = first; k <= last; ++k) {
        double base = static_cast<double>(k) * length;
        double lo = k == first ? from - base : 0;
        double hi = k == last ? to - base : length;
        bool loIncluded = k == first ? includeFrom : true;
        bool forward = wrap == WrapMode::Loop || (k & 1) == 0;
        // A ping-pong turn is one instant: the event there belongs to the pass that ends at it.
        bool skipTurn = wrap == WrapMode::PingPong && k > 0 && !(k == first && includeFrom);
        for (size_t i = 0; i < n; ++i) {
            // On a backward pass the list is walked from its end, so that u, the time since the
            // pass began, still rises. With length 2, an event at 0.5 has u 1.5 in pass 1 and is
            // met at 3.5 s.
            const Event& event = events_[forward ? i : n - 1 - i];
            double u = forward ? event.time : length - event.time;
            // The pass before has already called this event at u == length. A step that starts on
            // the turn with includeFrom has no such pass, so the event is kept there.
            if (skipTurn && u == 0) continue;
            if ((loIncluded ? u >= lo : u > lo) && u <= hi)
                if (!Fire(event, serial, expected)) return;
        }
    }
}
