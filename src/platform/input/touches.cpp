/*
 * Turns the events queued between frames into one report per finger, sorted by finger id.
 * BeginFrame takes the queue in arrival order, and Apply either merges an event into its finger's
 * report or refuses it, which keeps it queued for the next frame. The live list outlasts the
 * frame, so that a finger without an event still gets a Stationary report at its last position.
 */
#include "platform/input/touches.h"

#include <algorithm>

namespace {

bool IsEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

void TouchTracker::Queue(int fingerId, TouchPhase phase, Vec2 position) {
    queue_.push_back({fingerId, phase, position});
}

void TouchTracker::BeginFrame() {
    frame_.clear();
    waiting_.clear();
    held_.clear();
    for (const Touch& event : queue_) {
        bool isHeld = std::find(held_.begin(), held_.end(), event.fingerId) != held_.end();
        if (isHeld || !Apply(event)) {
            if (!isHeld) held_.push_back(event.fingerId);
            waiting_.push_back(event);
        }
    }
    // The events that wait become the head of the next queue, so they are applied before whatever
    // arrives later.
    queue_.swap(waiting_);

    // Runs after the events, because by then Lift has removed the fingers that ended.
    for (const Touch& live : live_) {
        bool reported =
            std::any_of(frame_.begin(), frame_.end(), [&](const Touch& t) { return t.fingerId == live.fingerId; });
        if (!reported) frame_.push_back({live.fingerId, TouchPhase::Stationary, live.position});
    }
    std::sort(frame_.begin(), frame_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

void TouchTracker::Hold(const Touch& event) {
    for (Touch& live : live_)
        if (live.fingerId == event.fingerId) {
            live.position = event.position;
            return;
        }
    live_.push_back(event);
}

void TouchTracker::Lift(int fingerId) {
    std::erase_if(live_, [&](const Touch& t) { return t.fingerId == fingerId; });
}

bool TouchTracker::Apply(const Touch& event) {
    auto report =
        std::find_if(frame_.begin(), frame_.end(), [&](const Touch& t) { return t.fingerId == event.fingerId; });
    if (report == frame_.end()) {
        // The finger's first event of the frame is reported as it is. A move without a begin is reported too: the
        // reader decides how to mend it.
        frame_.push_back(event);
        if (IsEnd(event.phase))
            Lift(event.fingerId);
        else
            Hold(event);
        return true;
    }
    const bool moving = report->phase == TouchPhase::Moved || report->phase == TouchPhase::Stationary;
    // With Began and Ended in one frame, the report is Began, so Ended waits and becomes the
    // finger's first event of the next frame.
    if (!moving || event.phase == TouchPhase::Began) return false;  // after a begin or an end, or a second begin
    report->position = event.position;
    if (event.phase == TouchPhase::Moved) report->phase = TouchPhase::Moved;
    if (IsEnd(event.phase)) {
        report->phase = event.phase;
        Lift(event.fingerId);
    } else {
        Hold(event);
    }
    return true;
}

void TouchTracker::Reset() {
    queue_.clear();
    live_.clear();
    frame_.clear();
}
