#pragma once
// An enemy behind a shield: the shield deflects the player's hop (a move effector) until a hit leaves the enemy with
// at most one health. The first hit slides the shield's view back and sounds; later hits do neither.

#include <string>

#include "platform/core/ref.h"
#include "run/enemies/enemy.h"

class MoveEffectorPiece;

class ShieldEnemy : public Enemy {
public:
    static void Describe(Type<ShieldEnemy>& type);

    /// The effector on the shield that deflects the player.
    Ref<MoveEffectorPiece> moveEffector;
    /// Units along the hit's direction; negative slides away from the hitter.
    float slideOnHitAmount = -0.4f;
    /// Default-clock time of the slide.
    float slideDuration = 1;
    std::string shieldHitSound;
    bool hit = false;

protected:
    void OnHealthEffected(HealthEffector* effector, int amount) override;
};
