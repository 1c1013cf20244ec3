/*
 * Moves one particle system to wherever something has died and plays it. Started hooks up the
 * enemies' shared kill event, the blood setting and the bound player's health; Destroyed unhooks
 * all three. The player may be bound before or after the start, since SetPlayer and Started both
 * lead to Subscribe.
 */
#include "run/view/death_blood.h"

#include <cmath>

#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/enemies/enemy.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/player/player.h"

namespace {

bool IsHole(const HealthEffector* killer) {
    // The type is looked up once, on the first call, and the result kept, so it has to be
    // registered by then.
    static const TypeInfo* hole = TypeInfo::Find("Hole");
    return killer && hole && killer->gameObject().GetComponent(*hole) != nullptr;
}

/// Turns +z onto `direction`, which may point straight up.
Quat Facing(const Vec3& direction) {
    // A look rotation needs an up vector that is not parallel to the direction, so for (0, 1, 0)
    // the up becomes +z.
    Vec3 up = std::abs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    return Math::LookRotation(direction, up);
}

}  // namespace

void DeathBlood::Describe(Type<DeathBlood>& type) {
    type.Base<Component>().Field("particles", &DeathBlood::particles).Action("OnBloodSet", &DeathBlood::OnBloodSet);
}

void DeathBlood::SetPlayer(Player* player) {
    player_ = player;
    if (started_) Subscribe();
}

Player* DeathBlood::player() const { return player_.get(); }

void DeathBlood::OnBloodSet(bool on) { gameObject().SetActive(on); }

void DeathBlood::Started() {
    started_ = true;
    Enemy::onKilled.Add(this, &DeathBlood::OnEnemyKilled);
    // The event is remembered, so Destroyed leaves the same one even if bloodSetting points
    // elsewhere by then.
    if ((listenedSetting_ = bloodSetting)) listenedSetting_->Add(this, &DeathBlood::OnBloodSet);
    Subscribe();
}

void DeathBlood::Subscribe() {
    Player* bound = player_.get();
    // Binding the same player again changes nothing, so its death is not listened to twice.
    if (bound == subscribed_.get()) return;
    Unsubscribe();
    if (!bound) return;
    if (HasHealth* health = bound->GetComponent<HasHealth>()) health->onKilled.Add(this, &DeathBlood::OnPlayerKilled);
    subscribed_ = bound;
}

void DeathBlood::Unsubscribe() {
    if (Player* old = subscribed_.get())
        if (HasHealth* health = old->GetComponent<HasHealth>())
            health->onKilled.Remove(this, &DeathBlood::OnPlayerKilled);
    subscribed_ = nullptr;
}

void DeathBlood::OnEnemyKilled(Enemy* enemy, HealthEffector* killer) {
    if (!enemy) return;
    Vec3 direction = killer ? killer->transform().forward() : Vec3(0, 1, 0);
    transform().SetPositionAndRotation(enemy->transform().position(), Facing(direction));
    if (ParticleSystem* blood = particles.get()) blood->Play();
}

void DeathBlood::OnPlayerKilled(HealthEffector* killer) {
    Player* bound = player_.get();
    if (IsHole(killer) && bound) return;
    // Without a bound player the fountain rises from where this object last stood.
    Vec3 at = bound ? bound->transform().position() : transform().position();
    transform().SetPositionAndRotation(at, Facing({0, 1, 0}));
    if (ParticleSystem* blood = particles.get()) {
        blood->emission.rateOverTime = MinMaxCurve(100);
        blood->shape.angle = 20;
        blood->Play();
    }
}

void DeathBlood::Destroyed() {
    Enemy::onKilled.Remove(this, &DeathBlood::OnEnemyKilled);
    if (listenedSetting_) listenedSetting_->Remove(this, &DeathBlood::OnBloodSet);
    Unsubscribe();
}
