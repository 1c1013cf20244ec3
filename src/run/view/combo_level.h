#pragma once
// The player's combo as a fraction, 0 at its minimum and 1 at its maximum: what the trail's opacity and the floating
// points' size and colour follow. 0 without a combo tracker.

#include <algorithm>

#include "run/hud/combo_tracker.h"
#include "run/player/player.h"

inline float ComboLevel(const Player& player) {
    const ComboTracker* combo = player.comboTracker.get();
    if (!combo || combo->maxTicks <= combo->minTicks) return 0;
    float level = static_cast<float>(combo->ticks() - combo->minTicks) / (combo->maxTicks - combo->minTicks);
    return std::clamp(level, 0.0f, 1.0f);
}
