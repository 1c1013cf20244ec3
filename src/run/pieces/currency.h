#pragma once
// Gold on an object that the player takes when the object dies: a random amount drawn once, given out once.

#include "platform/scene/component.h"

class Currency : public Component {
public:
    static void Describe(Type<Currency>& type);

    int amountMin = 0;
    int amountMax = 0;
    int amount = 0;

    bool taken() const { return taken_; }
    /// Fixes the amount while it is not taken.
    void SetAmount(int amount);
    /// Stores the range and draws the amount again while it is not taken.
    void SetAmount(int amountMin, int amountMax);
    /// The amount the first time, 0 afterwards.
    int Take();

    void Created() override;

private:
    bool taken_ = false;
};
