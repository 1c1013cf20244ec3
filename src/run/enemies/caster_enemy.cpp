/*
 * Runs the caster's attack as a chain: Frame starts a delay, the delay calls TryAttack, Attack
 * plays the animation, and the animation's Cast event instantiates the bolt. The distance measured
 * in Attack is kept until Cast uses it as the bolt's length. The pending delay holds a raw pointer
 * to the enemy, so it must be stopped whenever the enemy is turned off or destroyed.
 */
#include "run/enemies/caster_enemy.h"

#include <limits>

#include "foundation/core/x_animation.h"
#include "platform/animation/animation.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "run/enemies/hexer_lightning.h"
#include "run/player/player.h"

void CasterEnemy::Describe(Type<CasterEnemy>& type) {
    type.Base<Enemy>()
        .Field("attackCooldown", &CasterEnemy::attackCooldown)
        .Field("spellPrefab", &CasterEnemy::spellPrefab)
        .Field("castPosition", &CasterEnemy::castPosition)
        .Property("canTurn", &CasterEnemy::canTurn)
        .Action("Cast", &CasterEnemy::Cast)
        .Action("PauseTurning", &CasterEnemy::PauseTurning)
        .Action("UnpauseTurning", &CasterEnemy::UnpauseTurning);
}

void CasterEnemy::Created() {
    Enemy::Created();
    animation_ = GetComponent<Animation>();
    canTurn_ = true;
    // Frame overwrites turnRate from this copy, so a later change to turnRate itself lasts no
    // longer than the next frame.
    initialTurnRate_ = turnRate;
}

void CasterEnemy::Frame() {
    Enemy::Frame();
    // Set after Enemy::Frame has already turned the enemy, so a pause or unpause shows from the
    // following frame.
    turnRate = canTurn_ ? initialTurnRate_ : 0;

    Player* player = FindPlayer();
    // Without a player the row is the largest int, so the enemy counts as passed and starts no
    // attack.
    const int playerRow = player ? player->calculatedIndex().y : std::numeric_limits<int>::max();
    if (index.y < playerRow) {
        // Passed: the cast ends where it is, without its bolt.
        if (Animation* animation = animation_.get()) XAnimation::SetNormalizedTime(*animation, 1);
        return;
    }
    if (!seesPlayer() || attackPending()) return;
    // The attack counter rises in Enemy::Attack, so the random wait applies until the first attack
    // has really happened.
    const float wait = attacks_ == 0 ? Random::Range(1.0f, 3.0f) : attackCooldown;
    attackDelay_ = LumoTween::Delay::Make(wait, [this] {
        // The player is looked up again when the delay ends, so the target is the cell it holds
        // then; TryAttack still applies the attack cap.
        if (Player* target = FindPlayer()) TryAttack(target->index);
    });
}

void CasterEnemy::Attack(Index2 target) {
    Enemy::Attack(target);
    if (Animation* animation = animation_.get()) animation->Play();
    const Player* player = FindPlayer();
    const GameObject* fromObject = castPosition.get();
    const Transform* from = fromObject ? &fromObject->transform() : nullptr;
    if (player && from) attackDistance_ = glm::distance(from->position(), player->transform().position());
}

void CasterEnemy::Cast() {
    Player* player = FindPlayer();
    // Checked again because the player may have passed between the start of the animation and this
    // event.
    if (!player || index.y < player->calculatedIndex().y) return;
    const HexerLightning* prefab = spellPrefab.get();
    const GameObject* fromObject = castPosition.get();
    const Transform* from = fromObject ? &fromObject->transform() : nullptr;
    if (!prefab || !from) return;
    HexerLightning& spell = Content::Instantiate(*prefab);
    spell.transform().SetPositionAndRotation(from->position(), from->rotation());
    spell.Cast(attackDistance_);
}

void CasterEnemy::StopAttackDelay() {
    if (attackDelay_) attackDelay_->Stop(false);
    // Clearing the pointer makes attackPending false and a second call harmless, which matters
    // because Enemy::Destroyed already gets here through the virtual TurnOff.
    attackDelay_.reset();
}

void CasterEnemy::TurnOff() {
    Enemy::TurnOff();
    StopAttackDelay();
    if (Animation* animation = animation_.get()) animation->Stop();
}

void CasterEnemy::Destroyed() {
    Enemy::Destroyed();
    StopAttackDelay();
}
