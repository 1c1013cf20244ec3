#pragma once
// Small conveniences around tweens.

#include "foundation/tween/tween.h"

namespace XTween {

/// Resets the tween when there is one.
inline void SafeReset(const LumoTween::TweenPtr& tween) {
    if (tween) tween->Reset();
}

}  // namespace XTween
