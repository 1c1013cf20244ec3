#pragma once
// Counts a whole number towards a target, fast while far and slowing as it closes in.

#include <cstdint>

#include "platform/scene/component.h"

class NumberAnimator : public Component {
public:
    static void Describe(Type<NumberAnimator>& type);

    /// Fraction of the gap closed per second.
    float speed = 0;
    int64_t finalValue = 0;
    int64_t currentValue = 0;

    void Frame() override;
};
