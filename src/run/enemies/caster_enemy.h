#pragma once
// An enemy that casts a lightning bolt at the player: once it sees the player it waits a random 1 to 3 units of the
// default clock, then plays its cast animation; the animation's events pause its turning and release the bolt. A
// player who has passed its row is safe: the bolt is not released and the animation is held at its end.

#include <memory>

#include "foundation/tween/delay.h"
#include "platform/core/ref.h"
#include "run/enemies/enemy.h"

class Animation;
class HexerLightning;
class GameObject;

class CasterEnemy : public Enemy {
public:
    static void Describe(Type<CasterEnemy>& type);

    /// Default-clock time between attacks after the first.
    float attackCooldown = 2;
    Ref<HexerLightning> spellPrefab;
    /// Where the bolt starts, and its direction.
    Ref<GameObject> castPosition;

    bool canTurn() const { return canTurn_; }
    float attackDistance() const { return attackDistance_; }
    bool attackPending() const { return attackDelay_ && !attackDelay_->IsComplete(); }

    /// Animation events.
    void Cast();
    void PauseTurning() { canTurn_ = false; }
    void UnpauseTurning() { canTurn_ = true; }

    void Created() override;
    void Frame() override;
    void TurnOff() override;
    void Destroyed() override;

protected:
    void Attack(Index2 target) override;

private:
    void StopAttackDelay();

    Ref<Animation> animation_;
    float initialTurnRate_ = 0;
    bool canTurn_ = false;
    float attackDistance_ = 0;
    std::shared_ptr<LumoTween::Delay> attackDelay_;
};
