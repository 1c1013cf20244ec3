#pragma once
// A one-shot countdown on its object's scaled frame time (not a clock): started with a length and an action, it runs
// the action once when the time is out. Effects fade with it.

#include <functional>

#include "platform/scene/component.h"

class DelayBehaviour : public Component {
public:
    static void Describe(Type<DelayBehaviour>& type);

    /// Starts a countdown of `seconds` that then runs `action` (when given).
    void Action(float seconds, std::function<void()> action);
    /// Counts again from `seconds`, or from the length given to Action when `seconds` is 0 or less. It does not
    /// start a countdown that was never started.
    void Reset(float seconds);
    /// Ends the countdown without the action.
    void Stop() { complete = true; }
    /// Runs a started countdown's action at the next frame.
    void Finish() { seconds = 0; }

    bool isComplete() const { return complete; }
    bool running() const { return started && !complete; }
    /// Remaining over initial seconds; writing sets the remaining seconds.
    float secondsNormalized() const { return seconds / initialSeconds; }
    void SetSecondsNormalized(float value) { seconds = initialSeconds * value; }

    void Frame() override;

    std::function<void()> action;
    /// Remaining time.
    float seconds = 0;
    bool started = false;
    bool complete = false;
    /// The length given to Action.
    float initialSeconds = 0;
};
