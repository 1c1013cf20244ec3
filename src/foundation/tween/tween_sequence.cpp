/*
 * Step gives time to the current member only, and the members' own OnComplete events move the
 * sequence on: the handler that Add subscribes calls Advance, which steps the next member with the
 * time left over. Several short members can therefore finish within one Step. After the last one
 * the sequence completes itself and passes on the remaining time, so sequences can be nested.
 */
#include "foundation/tween/tween_sequence.h"

#include "foundation/clock/stepper.h"

namespace LumoTween {

std::shared_ptr<TweenSequence> TweenSequence::Make(bool autoStep) {
    auto sequence = std::make_shared<TweenSequence>(Made{});
    if (autoStep)
        if (Stepper* clock = Stepper::defaultStepper()) clock->Add(sequence);
    return sequence;
}

std::shared_ptr<TweenSequence> TweenSequence::Make(const std::vector<std::shared_ptr<BaseTween>>& members,
                                                   bool autoStep) {
    auto sequence = Make(autoStep);
    for (const auto& member : members) sequence->Add(member);
    return sequence;
}

std::shared_ptr<TweenSequence> TweenSequence::Make(std::shared_ptr<BaseTween> first, std::shared_ptr<BaseTween> second,
                                                   bool autoStep) {
    return Make({std::move(first), std::move(second)}, autoStep);
}

std::shared_ptr<TweenSequence> TweenSequence::Make(std::shared_ptr<BaseTween> first, std::shared_ptr<BaseTween> second,
                                                   std::shared_ptr<BaseTween> third, bool autoStep) {
    return Make({std::move(first), std::move(second), std::move(third)}, autoStep);
}

// The member must not be null. It is taken off the default clock only; another clock that lists it
// would go on stepping it too.
void TweenSequence::Add(std::shared_ptr<BaseTween> steppable) {
    if (Stepper* clock = Stepper::defaultStepper()) clock->RemoveImmediately(*steppable);
    steppables.push_back(steppable);
    // A member may outlive the sequence (its owner keeps it), so the handler holds the sequence weakly.
    std::weak_ptr<BaseTween> self = weak_from_this();
    steppable->OnComplete.Add(nullptr, [self] {
        if (auto sequence = self.lock()) static_cast<TweenSequence&>(*sequence).Advance();
    });
}

// An empty sequence raises OnBegin but never completes.
void TweenSequence::Step(float seconds) {
    if (!hasBegun) {
        OnBegin.Raise();
        hasBegun = true;
    }
    if (currentIndex < static_cast<int>(steppables.size()))
        steppables[static_cast<size_t>(currentIndex)]->Step(seconds);
}

void TweenSequence::Advance() {
    if (currentIndex >= static_cast<int>(steppables.size())) return;  // a member run again after the end
    // Moved on before the next member is stepped, because that step may complete the member and
    // enter Advance again.
    ++currentIndex;
    const BaseTween& done = *steppables[static_cast<size_t>(currentIndex - 1)];
    if (currentIndex < static_cast<int>(steppables.size())) {
        // With members of 1 and 2, a step of 1.25 ends the first and starts the second at 0.25.
        steppables[static_cast<size_t>(currentIndex)]->Step(done.leftOverTime);
        return;
    }
    complete = true;
    leftOverTime = done.leftOverTime;
    OnComplete.Raise();
}

}  // namespace LumoTween
