#include "run/input/player_controller_ai.h"

#include "foundation/core/app.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/health/has_health.h"
#include "run/player/player.h"

void PlayerControllerAI::Describe(Type<PlayerControllerAI>& type) {
    type.Base<PlayerController>()
        .Field("moveCooldown", &PlayerControllerAI::moveCooldown)
        .Field("cooldown", &PlayerControllerAI::cooldown);
}

void PlayerControllerAI::SetPlayer(Player* player, Controllable* controllable) {
    PlayerController::SetPlayer(player, controllable);
    if (HasHealth* old = watchedHealth_.get()) old->onKilled.Remove(this, &PlayerControllerAI::OnPlayerKilled);
    watchedHealth_ = nullptr;
    if (HasHealth* health = player ? player->hasHealth() : nullptr) {
        health->onKilled.Add(this, &PlayerControllerAI::OnPlayerKilled);
        watchedHealth_ = health;
    }
}

// Only the controller at play starts the next run: a run scene keeps a switched-off automatic controller beside the
// others, and the hero's death must then lead to the death screen, not straight to a new run.
void PlayerControllerAI::OnPlayerKilled(HealthEffector*) {
    if (enabled()) App::ReloadScene();
}

void PlayerControllerAI::Frame() {
    cooldown += World::Current().deltaTime();
    if (cooldown < moveCooldown) return;
    cooldown = 0;
    Move(Random::Value() < 0.5f ? LEFT_HOP : RIGHT_HOP);
}
