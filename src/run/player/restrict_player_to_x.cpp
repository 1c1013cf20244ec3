/*
 * Adds up the frame time the player spends past the threshold and, once over the allowance, has it
 * occupy column 0.
 */
#include "run/player/restrict_player_to_x.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/player/player.h"

void RestrictPlayerToX::Describe(Type<RestrictPlayerToX>& type) {
    type.Base<Component>()
        .Field("thresholdX", &RestrictPlayerToX::thresholdX)
        .Field("timeAllowance", &RestrictPlayerToX::timeAllowance);
}

void RestrictPlayerToX::Created() { player = GetComponent<Player>(); }

void RestrictPlayerToX::Frame() {
    Player* held = player.get();
    if (!held) return;
    // Exactly on the threshold counts as inside, and one frame inside restarts the count. With an
    // allowance of 0.2, frames of 0.15 s trigger on the second.
    if (std::abs(held->transform().position().x) > thresholdX)
        timeOutOfBounds_ += World::Current().deltaTime();
    else
        timeOutOfBounds_ = 0;
    if (timeOutOfBounds_ > timeAllowance) {
        // Occupying finishes a running hop first.
        held->OccupySpace({0, held->index.y}, false);
        timeOutOfBounds_ = 0;
    }
}
