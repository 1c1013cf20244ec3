#pragma once
// Hops on its own: every `moveCooldown` seconds of scaled time one hop, left or right at even odds. Made for
// watching the game play itself; the player's death reloads the scene, so it plays on from the start.

#include "run/input/player_controller.h"

class HasHealth;
class HealthEffector;

class PlayerControllerAI : public PlayerController {
public:
    static void Describe(Type<PlayerControllerAI>& type);

    /// Seconds between hops.
    float moveCooldown = 1;
    /// Seconds gathered since the last hop.
    float cooldown = 0;

    void SetPlayer(Player* player, Controllable* controllable) override;
    void OnPlayerKilled(HealthEffector* killer);

    void Frame() override;

private:
    Ref<HasHealth> watchedHealth_;
};
