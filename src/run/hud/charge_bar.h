#pragma once
// The run's charge cells, filled over time and spent by items: a weapon costs one cell, a special three.

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class ChargeBar : public Component {
public:
    static void Describe(Type<ChargeBar>& type);

    /// Charges per second of unscaled time.
    float fillRate = 0;

    /// Full cells counted from the left.
    int charges() const;
    /// The sum of all cells' fills.
    float totalChargeAmount() const;
    bool HasCharges(int charges) const { return this->charges() >= charges; }
    /// Adds or removes whole charges; retainProgress keeps the part-filled cell's fill.
    void AdjustCharges(int charges, bool retainProgress);
    void AdjustChargeAmount(float byAmount) { SetChargeAmount(totalChargeAmount() + byAmount); }
    void SetChargeAmount(float amount);
    /// Adds to the cell that is filling.
    void AdjustAmount(float amount);
    void SetColors(const std::vector<Color>& colors);
    const std::vector<Color>& colors() const;

    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

private:
    bool paused_ = false;
};
