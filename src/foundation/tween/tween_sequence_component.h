#pragma once
// Plays the tweens of several tween components one after another instead of all together: when it starts, it moves
// each listed component's tween off the default clock into a sequence. Each listed component still removes itself as
// its part ends, and this component removes itself when the sequence does. The sequence plays once.

#include <vector>

#include "foundation/tween/tween_component.h"
#include "foundation/tween/tween_sequence.h"

namespace LumoTween {

class TweenSequenceComponent : public Component {
public:
    static void Describe(Type<TweenSequenceComponent>& type);

    void Started() override;

    /// Kept with the component; they have no effect.
    int loopCount = 0;
    LoopType loop = LoopType::Loop;
    /// In playing order; components that have made no tween are passed over.
    std::vector<Ref<TweenComponent>> tweens;
    std::shared_ptr<TweenSequence> sequence;
};

}  // namespace LumoTween
