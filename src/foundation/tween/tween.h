#pragma once
// A value tween: over `duration` units of its clock's time it turns elapsed time into progress, shapes it with an
// easing curve and hands it to a value updater. It may loop (forwards each pass, or back and forth). By default it
// adds itself to the default clock when made, so its durations are in that clock's time: seconds, or beats when the
// default clock is a music clock. A tween of duration 0 or less completes inside Make: it raises OnComplete before
// Make returns, is never listed and writes no value.
//
// One step crosses at most one pass boundary, and carries the overshoot into the next pass.

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "foundation/core/action.h"
#include "foundation/tween/base_tween.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/value_updater.h"

namespace LumoTween {

enum class LoopType {
    Loop = 0,          ///< each pass runs forward again
    PingPong = 1,      ///< every second pass runs back in time: the eased value of the mirrored time
    PingPongEase = 2,  ///< every second pass runs the value back: one minus the eased value
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public BaseTween {
public:
    /// Builds a value updater from the target's state when the tween begins (and, when asked, at every loop).
    using UpdaterProvider = std::function<std::shared_ptr<ValueUpdater>()>;

    /// The common value tween. No ease means linear.
    static TweenPtr Make(std::shared_ptr<ValueUpdater> valueUpdater, float duration, Ease ease = nullptr,
                         Action onComplete = {}, bool autoStep = true);
    /// A tween without a value, with the linear ease.
    static TweenPtr Make(float duration, Action onComplete = {}, bool autoStep = true);
    /// The updater is built by `provider` when the tween begins and, with `newTargetOnLoop`, anew at every pass
    /// boundary, so that a move starts from where its object is at that moment.
    static TweenPtr Make(UpdaterProvider provider, float duration, Ease ease, Action onComplete, bool autoStep,
                         bool newTargetOnLoop);

    explicit Tween(Made) {}

    /// The set-up that every Make runs last, for a tween whose updater is in place: stores the duration and the ease,
    /// subscribes `onComplete`, sets the loop type to Loop, then completes at once (duration 0 or less) or joins the
    /// default clock (with `autoStep`).
    void Init(float duration, Ease ease, Action onComplete, bool autoStep);

    void Step(float seconds) override;
    /// Ends now; the value stays where it is. Ignored while complete or paused.
    void Stop(bool sendOnComplete);
    /// Jumps to the end of the current pass: the end value and completion, or the next pass when loops remain.
    void Finish();
    /// Rewinds to the start and applies the start value; loopCount is kept, so a completed tween plays one pass.
    void Reset();
    /// Rewinds, applies the start value and ends.
    void Revert(bool sendOnComplete);
    /// Sets the elapsed time of the pass and applies it.
    void SetTime(float seconds);
    /// With `recalculateTime` the fraction done stays the same.
    void SetDuration(float duration, bool recalculateTime);
    float GetDuration() const { return duration; }
    /// Loops forever with that loop type.
    void Loop(LoopType type);
    void Pause() { paused = true; }
    void UnPause() { paused = false; }
    void SetPaused(bool pause) { paused = pause; }

    bool isReversed() const { return reverse; }
    bool isPaused() const { return !complete && paused; }
    bool isRunning() const { return !complete && !paused; }
    bool isLooping() const { return loopCount != 0; }
    /// From the eased progress.
    float time() const { return progress * duration; }
    float timeRemaining() const { return (1 - progress) * duration; }

    LoopType loopType = LoopType::Loop;
    /// The last linear progress, clamped to 0..1.
    float rawProgress = 0;
    /// Further passes: 0 ends at the end of this pass, a positive count goes down at each boundary, -1 loops forever.
    int loopCount = 0;
    bool paused = false;
    /// Null for a tween that only measures time.
    std::shared_ptr<ValueUpdater> valueUpdater;
    /// Elapsed time within the current pass.
    float secondsPassed = 0;
    /// Stepper time of one pass.
    float duration = 0;
    Ease ease = EaseFunctions::linear;
    /// True while a backward ping-pong pass runs.
    bool reverse = false;
    /// The last eased progress, clamped to 0..1.
    float progress = 0;

protected:
    template <class T>
    static std::shared_ptr<T> Create() {
        return std::make_shared<T>(Made{});
    }

private:
    void Apply();
};

}  // namespace LumoTween

template <>
struct EnumNames<LumoTween::LoopType> {
    static constexpr std::pair<std::string_view, LumoTween::LoopType> list[] = {
        {"Loop", LumoTween::LoopType::Loop},
        {"PingPong", LumoTween::LoopType::PingPong},
        {"PingPongEase", LumoTween::LoopType::PingPongEase}};
    static constexpr std::span<const std::pair<std::string_view, LumoTween::LoopType>> values{list};
};
