#pragma once
// Touches as the game reads them: at most one report per finger per frame, with the phase of that frame. The
// tracker turns the events that arrive between two frames into those reports.

#include <span>
#include <vector>

#include "platform/core/math.h"

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};  ///< Pixels, origin at the bottom left of the screen.
    bool operator==(const Touch&) const = default;
};

/// Each frame reports every finger that has a touch under way or an event: Began in the frame a touch starts, then
/// Moved or Stationary each frame, and Ended or Canceled once. Moves within a frame merge into one. An event that
/// would hide another phase of the same frame waits for the next frame, with the finger's later events: a touch that
/// began and ended between two frames is Began in one and Ended in the next.
class TouchTracker {
public:
    void Queue(int fingerId, TouchPhase phase, Vec2 position);

    /// Makes this frame's reports from the queued events.
    void BeginFrame();

    /// This frame's reports, by finger id.
    std::span<const Touch> Touches() const { return frame_; }

    void Reset();

private:
    /// Applies one event to this frame's reports; false when it must wait for the next frame.
    bool Apply(const Touch& event);

    /// Notes where a finger's touch under way is now; Lift forgets the finger.
    void Hold(const Touch& event);
    void Lift(int fingerId);

    // The buffers keep their room from frame to frame, so that a frame of touches allocates nothing.
    std::vector<Touch> queue_;    // events in arrival order
    std::vector<Touch> waiting_;  // events that wait for the next frame
    std::vector<int> held_;       // fingers with a waiting event: their later events wait too, to keep their order
    std::vector<Touch> live_;     // fingers whose touch is under way, with their last position
    std::vector<Touch> frame_;    // this frame's reports
};
