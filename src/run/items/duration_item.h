#pragma once
// A retained item that works for a fixed time on a clock and then completes: at once when the player dies first.
// A second use of the same kind gives the one at work its full time again.

#include <memory>

#include "foundation/tween/delay.h"
#include "run/items/item.h"

class HealthEffector;
class Stepper;

class DurationItem : public RetainedItem {
public:
    static void Describe(::Type<DurationItem>& type);

    /// Working time, in time of the item's clock.
    float duration = 10;

    void Use(Player* player) override;
    void Reset() override;
    void Destroyed() override;

    const std::shared_ptr<LumoTween::Delay>& timer() const { return timer_; }

protected:
    /// The clock the timer runs on: the default clock unless a kind chooses another.
    virtual Stepper* stepper() const;
    virtual void OnPlayerKilled(HealthEffector* effector);

private:
    std::shared_ptr<LumoTween::Delay> timer_;
    Ref<Stepper> stepper_;
};
