#pragma once
// The Monk's slow motion: the whole game slows to `timescale` while the item counts its duration in real seconds, so
// kills and hops meanwhile do not shorten or lengthen it; then time eases back to full speed. It frees the player from
// a held stuck debuff. A pause, a death or leaving the run in the middle leaves the time scale as the game needs it.

#include "run/items/duration_item.h"

class TimeDilationItem : public DurationItem {
public:
    static void Describe(::Type<TimeDilationItem>& type);

    float timescale = 0.5f;

    void Use(Player* player) override;
    void Destroyed() override;

protected:
    Stepper* stepper() const override;
    void OnComplete() override;

private:
    bool slowed_ = false;
};
