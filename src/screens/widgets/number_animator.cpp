#include "screens/widgets/number_animator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/type.h"
#include "platform/scene/world.h"

void NumberAnimator::Describe(Type<NumberAnimator>& type) {
    type.Base<Component>()
        .Field("speed", &NumberAnimator::speed)
        .Field("finalValue", &NumberAnimator::finalValue)
        .Field("currentValue", &NumberAnimator::currentValue);
}

void NumberAnimator::Frame() {
    if (currentValue == finalValue) return;
    double factor = std::clamp(static_cast<double>(speed) * Time::deltaTime(), 0.0, 1.0);
    if (factor <= 0) return;
    double gap = static_cast<double>(finalValue - currentValue);
    int64_t next = currentValue + std::llround(gap * factor);
    // Once the step rounds to nothing it still moves one, so that the count arrives instead of stopping short.
    if (next == currentValue) next += finalValue > currentValue ? 1 : -1;
    currentValue = next;
}
