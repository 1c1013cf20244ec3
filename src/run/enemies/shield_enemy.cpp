/*
 * Adds a one-time reaction to the base enemy's handling of damage: the first hit slides the view
 * back, may remove the move effector and plays the shield sound. The base handler runs first, so
 * the state and idle view are already updated by then.
 */
#include "run/enemies/shield_enemy.h"

#include "foundation/sound/sound_effects.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/player/player.h"

void ShieldEnemy::Describe(Type<ShieldEnemy>& type) {
    type.Base<Enemy>()
        .Field("moveEffector", &ShieldEnemy::moveEffector)
        .Field("slideOnHitAmount", &ShieldEnemy::slideOnHitAmount)
        .Field("slideDuration", &ShieldEnemy::slideDuration)
        .Field("shieldHitSound", &ShieldEnemy::shieldHitSound)
        .Field("hit", &ShieldEnemy::hit);
}

void ShieldEnemy::OnHealthEffected(HealthEffector* effector, int amount) {
    Enemy::OnHealthEffected(effector, amount);
    // The flag is also a described field, so an enemy loaded with it set skips the whole reaction.
    if (hit) return;
    hit = true;

    Vec3 direction{0};
    if (effector) {
        direction = effector->transform().forward();
        // A hit by the player pushes along its hop rather than its facing.
        if (const Player* player = effector->GetComponent<Player>()) {
            const Index2 delta = player->currentMoveDelta();
            // Board rows run against world z, so a hop of one row up, (0, 1), becomes the
            // direction (0, 0, -1).
            direction = Vec3(delta.x, 0, -delta.y);
        }
    }
    direction.y = 0;
    if (direction != Vec3(0)) {
        // Normalized so that a diagonal or longer hop still slides exactly slideOnHitAmount; a
        // zero vector is excluded above because it cannot be normalized.
        direction = glm::normalize(direction);
        // Only the child named "view" slides; the enemy's own transform and cell stay where they
        // are.
        if (Transform* view = transform().Find("view"))
            LumoTween::XGameObjectTween::moveBy(view->gameObject(), direction * slideOnHitAmount, slideDuration,
                                                EaseFunctions::easeOutCubic);
    }

    const HasHealth* health = hasHealth();
    // The broken shield lets the player through.
    if (health && health->health() <= 1)
        if (MoveEffectorPiece* effectorPiece = moveEffector.get()) ::Destroy(*effectorPiece);
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(shieldHitSound, transform().position());
}
