/*
 * Guards the hero at two points. A helmet listens on the hero's health and turns projectiles away
 * before they act, while a damage shield works out in OnHealthEffect how much of a change gets
 * through and pays with its stacks. The two are tied: a shield leaves projectile damage alone
 * while its holder has a helmet. The stack raiser gives the shield a higher maximum and, at use,
 * its own icons.
 */
#include "run/buffs/kinds/guard_buffs.h"

#include <algorithm>

#include "board/game_board.h"
#include "board/piece.h"
#include "foundation/core/game_layers.h"
#include "foundation/sound/sound_effects.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "run/buffs/kinds/kind_helpers.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/player/player.h"
#include "run/projectiles/projectile.h"

void DamageShield::Describe(Type<DamageShield>& type) {
    type.Base<Buff>().Field("shieldAnimationPrefab", &DamageShield::shieldAnimationPrefab);
}

int DamageShield::maxStacks() const {
    // Looked up at each call, so the limit follows the raiser as it comes and goes: 1 of the
    // shield's own and a raiser of 2 give 3. Before use there is no holder and the shield's own
    // maximum stands.
    const Player* holder = player();
    const ShieldStacks* raiser = holder ? holder->HasBuff<ShieldStacks>() : nullptr;
    return Buff::maxStacks() + (raiser ? raiser->stacksIncrease() : 0);
}

void DamageShield::Use(Player* onPlayer) {
    if (onPlayer)
        if (const ShieldStacks* raiser = onPlayer->HasBuff<ShieldStacks>()) {
            if (raiser->iconSprite()) icon_ = raiser->iconSprite();
            if (raiser->iconBackgroundSprite()) iconBackground_ = raiser->iconBackgroundSprite();
        }
    // The animation goes over the holder's cell, so the holder must be known first.
    player_ = onPlayer;
    if (onPlayer && !silent()) PlayAnimation("new");
    Buff::Use(onPlayer);
}

int DamageShield::OnHealthEffect(int amount, HealthEffector* effector) {
    if (amount > 0 || !enabled() || completed()) return amount;
    if (effector && effector->GetComponent<Projectile>())
        if (const Player* holder = player(); holder && holder->HasBuff<Helmet>()) return amount;
    // Damage is negative, so the sum is either the stacks left or the damage left over. Against 2
    // stacks, -3 gives -1: the shield drops to 0 and -1 passes. Against 3 stacks, -1 gives 2: two
    // stacks stay and 0 passes.
    const int left = amount + count();
    SetCount(std::max(0, left));
    return std::min(left, 0);
}

void DamageShield::OnCountChange(int delta) {
    Buff::OnCountChange(delta);
    if (delta > 0) {
        PlayAnimation("new");
        return;
    }
    PlayAnimation("break");
    BuffKinds::PlayAt("shield hit", transform().position());
}

void DamageShield::PlayAnimation(std::string_view trigger) {
    const Player* holder = player();
    const GameObject* prefab = shieldAnimationPrefab.get();
    if (!holder || !prefab) return;
    // The copy is not made a child of the shield, so the break does not vanish with a shield that
    // has just lost its last stack.
    GameObject& shown = Content::Instantiate(*prefab, BuffKinds::OverCell(*holder, board()), Quat(1, 0, 0, 0));
    // The copy shows what happened by its animator's trigger, or by the child of that name, switched on.
    if (Animator* animator = shown.GetComponentInChildren<Animator>()) animator->SetTrigger(trigger);
    if (Transform* part = shown.transform().Find(trigger)) part->gameObject().SetActive(true);
}

void PoisonImmunity::Describe(Type<PoisonImmunity>& type) { type.Base<Buff>(); }

void ShieldStacks::Describe(Type<ShieldStacks>& type) {
    type.Base<Buff>()
        .Field("stacksIncrease", &ShieldStacks::stacksIncrease_)
        .Field("shieldBuffPrefab", &ShieldStacks::shieldBuffPrefab);
}

void ShieldStacks::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    const DamageShield* prefab = shieldBuffPrefab.get();
    if (!onPlayer || !prefab) return;
    GameObject& copy = Content::Instantiate(prefab->gameObject(), transform().position(), Quat(1, 0, 0, 0));
    if (auto* shield = copy.GetComponent<DamageShield>()) {
        // Must come before the shield is used: its Use reads the flag to leave out the sound and
        // the "new" animation.
        shield->SetSilent(true);
        onPlayer->UseBuff(shield);
    }
}

void Helmet::Describe(Type<Helmet>& type) { type.Base<Buff>().Field("returnToSender", &Helmet::returnToSender); }

void Helmet::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (!onPlayer) return;
    health_ = onPlayer->GetComponent<HasHealth>();
    if (HasHealth* health = health_.get()) health->beforeHealthEffected.Add(this, &Helmet::AllowHealthChange);
}

void Helmet::OnComplete() {
    Leave();
    Buff::OnComplete();
}

void Helmet::Destroyed() {
    Leave();
    Buff::Destroyed();
}

// Runs on completion and again on destruction; the cleared reference makes the second call do
// nothing.
void Helmet::Leave() {
    if (HasHealth* health = health_.get()) health->beforeHealthEffected.Remove(this, &Helmet::AllowHealthChange);
    health_ = nullptr;
}

bool Helmet::AllowHealthChange(HealthEffector* effector, int) {
    Projectile* projectile = effector ? effector->GetComponent<Projectile>() : nullptr;
    if (!projectile) return true;
    GameObject& shot = projectile->gameObject();
    BuffKinds::PlayAt("big sword hit", shot.transform().position());
    GameObject* thrower = projectile->source();
    const Piece* home = thrower ? thrower->GetComponent<Piece>() : nullptr;
    GameBoard* onBoard = board();
    Player* holder = player();
    // A throw back needs the flag, a thrower that is a piece, the board and a holder; lacking one
    // of them, the shot is finished and knocked aside. A draw of 0.25 moves it by (0.9, 0, 0.3),
    // one of 0.7 by (-0.9, 0, 0.3).
    if (!returnToSender || !home || !onBoard || !holder) {
        projectile->Finish();
        const float side = Random::Value() <= 0.4f ? 0.9f : -0.9f;
        const Vec3 aside(side, 0, 0.3f);
        shot.transform().SetPosition(shot.transform().position() + aside);
        shot.transform().SetRotation(Math::LookRotation(aside));
        return false;
    }
    // The flight back starts where the shot is now and takes half the time, 0.3 for a duration of
    // 0.6. Duration, distance, layer and collision flag are all set before Fire, so that the new
    // flight begins with them.
    const Vec3 target = onBoard->GetCellPosition(home->index, true);
    projectile->duration *= 0.5f;
    projectile->distance = target - shot.transform().position();
    if (const int layer = Layers::WEAPON(); layer >= 0) {
        shot.SetLayer(layer);
        projectile->SetLayerOnFire(layer);
    }
    projectile->collideInTransit = false;
    projectile->Fire(&holder->gameObject(), onBoard);
    return false;
}
