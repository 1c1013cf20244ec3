#pragma once
// Tweens run one after another: the sequence steps its current member, and when that one completes it steps the next
// at once by the overshoot, so no time is lost between members. A member that is complete when added (duration 0)
// never completes again, so the sequence stops there. A sequence has no pause and no loops.

#include <memory>
#include <vector>

#include "foundation/tween/base_tween.h"

namespace LumoTween {

class TweenSequence : public BaseTween {
public:
    /// With `autoStep` the sequence joins the default clock.
    static std::shared_ptr<TweenSequence> Make(bool autoStep = true);
    static std::shared_ptr<TweenSequence> Make(const std::vector<std::shared_ptr<BaseTween>>& members,
                                               bool autoStep = true);
    static std::shared_ptr<TweenSequence> Make(std::shared_ptr<BaseTween> first, std::shared_ptr<BaseTween> second,
                                               bool autoStep = true);
    static std::shared_ptr<TweenSequence> Make(std::shared_ptr<BaseTween> first, std::shared_ptr<BaseTween> second,
                                               std::shared_ptr<BaseTween> third, bool autoStep = true);

    explicit TweenSequence(Made) { steppables.reserve(4); }

    /// Appends a member, taking it off the default clock so that only the sequence steps it.
    void Add(std::shared_ptr<BaseTween> steppable);
    void Step(float seconds) override;

    std::vector<std::shared_ptr<BaseTween>> steppables;
    /// The member that runs.
    int currentIndex = 0;

private:
    void Advance();
};

}  // namespace LumoTween
