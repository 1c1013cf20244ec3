/*
 * Moves the player by hand each frame while the speed is positive, and lands it once when the
 * speed drops.
 */
#include "run/player/fast_foward.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/player/player.h"

void FastFoward::Describe(Type<FastFoward>& type) {
    type.Base<Component>().Property("speed", &FastFoward::speed, &FastFoward::SetSpeed);
}

void FastFoward::Frame() {
    if (!player)
        if (GameObject* tagged = GameObject::FindWithTag("Player")) player = tagged->GetComponent<Player>();
    Player* flying = player.get();
    if (!flying) return;
    if (speed_ > 0) {
        flying->SetMapState(false, false);
        flying->transform().Translate({0, 0, speed_ * World::Current().deltaTime()});
        // The index follows the flight, so landing has a current cell to occupy.
        flying->CalculateIndex();
    } else if (previousSpeed_ > 0) {
        flying->SetMapState(true, false);
        flying->OccupySpace();
    }
    // Remembering the last speed limits the landing to the first frame after flight.
    previousSpeed_ = speed_;
}
