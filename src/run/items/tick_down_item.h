#pragma once
// A retained item that acts in a fixed number of ticks: the first with the use, the others every autoTickCooldown
// seconds of scaled time (or when its kind calls Tick), and completes with the last.

#include "run/items/item.h"

class TickDownItem : public RetainedItem {
public:
    static void Describe(::Type<TickDownItem>& type);

    int ticks = 3;
    bool autoTick = true;
    /// Seconds of scaled time between automatic ticks.
    float autoTickCooldown = 1;
    int ticksRemaining = 0;
    /// Seconds to the next automatic tick.
    float cooldown = 0;

    void Use(Player* player) override;
    /// Starts the count afresh and ticks at once.
    void Reset() override;
    void Frame() override;
    /// One tick; completes the item after the last one, or when there is nothing left to do.
    void Tick();
    void ResetAutoTickCooldown() { cooldown = autoTickCooldown; }

protected:
    /// What one tick does.
    virtual void OnTick() = 0;
};
