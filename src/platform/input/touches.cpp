#include "platform/input/touches.h"

#include <algorithm>
#include <set>

namespace {

bool IsEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

void TouchTracker::Queue(int fingerId, TouchPhase phase, Vec2 position) {
    queue_.push_back({fingerId, phase, position});
}

void TouchTracker::BeginFrame() {
    frame_.clear();
    std::vector<Touch> waiting;
    std::set<int> held;  // fingers with a waiting event: their later events wait too, to keep their order
    for (const Touch& event : queue_) {
        if (held.contains(event.fingerId) || !Apply(event)) {
            held.insert(event.fingerId);
            waiting.push_back(event);
        }
    }
    queue_ = std::move(waiting);

    for (const auto& [finger, position] : live_) {
        bool reported = std::any_of(frame_.begin(), frame_.end(), [&](const Touch& t) { return t.fingerId == finger; });
        if (!reported) frame_.push_back({finger, TouchPhase::Stationary, position});
    }
    std::sort(frame_.begin(), frame_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

bool TouchTracker::Apply(const Touch& event) {
    auto report =
        std::find_if(frame_.begin(), frame_.end(), [&](const Touch& t) { return t.fingerId == event.fingerId; });
    if (report == frame_.end()) {
        // The finger's first event of the frame is reported as it is. A move without a begin is reported too: the
        // reader decides how to mend it.
        frame_.push_back(event);
        if (IsEnd(event.phase)) {
            live_.erase(event.fingerId);
        } else {
            live_[event.fingerId] = event.position;
        }
        return true;
    }
    const bool moving = report->phase == TouchPhase::Moved || report->phase == TouchPhase::Stationary;
    if (!moving || event.phase == TouchPhase::Began) return false;  // after a begin or an end, or a second begin
    report->position = event.position;
    if (event.phase == TouchPhase::Moved) report->phase = TouchPhase::Moved;
    if (IsEnd(event.phase)) {
        report->phase = event.phase;
        live_.erase(event.fingerId);
    } else {
        live_[event.fingerId] = event.position;
    }
    return true;
}

void TouchTracker::Reset() {
    queue_.clear();
    live_.clear();
    frame_.clear();
}
