#include "run/health/health_effector.h"

#include "foundation/sound/sound_effects.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/buffs/kinds/guard_buffs.h"
#include "run/health/has_health.h"

void HealthEffector::Describe(Type<HealthEffector>& type) {
    type.Base<Component>()
        .Field("healthEffect", &HealthEffector::healthEffect)
        .Field("soundEffect", &HealthEffector::soundEffect)
        .Field("alwaysPlaySound", &HealthEffector::alwaysPlaySound)
        .Field("destroyOnEffect", &HealthEffector::destroyOnEffect);
}

void HealthEffector::TriggerEntered(Collider& other) {
    // Contacts reach disabled components too.
    if (!enabled()) return;
    if (!beforeEffect.empty() && !beforeEffect.Ask(&other)) return;
    int amount = healthEffect;
    GameObject& touched = other.gameObject();
    // A damage shield on what was touched takes its share first.
    if (DamageShield* shield = touched.GetComponentInChildren<DamageShield>())
        amount = shield->OnHealthEffect(amount, this);
    if (HasHealth* health = touched.GetComponent<HasHealth>()) {
        Effect(*health, amount);
        return;
    }
    if (Killable* killable = touched.GetComponent<Killable>()) {
        // Without health the touch kills outright, and makes no hit sound.
        killable->Kill(this, true);
        onEffectOrKill.Raise(nullptr);
        onKill.Raise(killable);
        if (destroyOnEffect) ::Destroy(gameObject());
    }
}

void HealthEffector::Effect(HasHealth& target, int amount) {
    if (!enabled()) return;
    const int change = target.EffectHealth(amount, this);
    // Also raised for a target that was at 0 already before this touch.
    if (target.health() <= 0) onKill.Raise(&target);
    if (change != 0 || alwaysPlaySound)
        if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(soundEffect, transform().position());
    onEffect.Raise(&target);
    onEffectOrKill.Raise(&target);
    if (destroyOnEffect) ::Destroy(gameObject());
}
