#pragma once
// The game's time scale is a base times the factors of the dilations running now. The base is what pauses, the
// time-scale fades, scene loads and a clock's fast-forward ask for; a dilation (the slow-down of a hit) multiplies
// it, so the end of a dilation restores whatever the base is by then rather than 1. Everything that changes the time
// scale goes through here; the platform's scale is the product.

#include "platform/core/entity.h"

namespace TimeScale {

/// The scale asked for before dilations.
float base();
void SetBase(float scale);

/// Sets the factor of the dilation that `owner` runs; 1 ends it. A dilation whose owner has gone no longer counts.
void SetDilation(const Entity& owner, float factor);
/// The product of the running dilations.
float dilation();

}  // namespace TimeScale
