/*
 * Ties two buffs to the hero's life bar. One listens to the static enemy-kill event and answers
 * with a tween that adds to the bar step by step, until it fades out or the hero's death,
 * completion or destruction stops it. The other hands its stack count to the bar on use and again
 * on count changes.
 */
#include "run/buffs/kinds/life_buffs.h"

#include <memory>

#include "foundation/tween/ease_functions.h"
#include "foundation/tween/value_updater.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/buffs/kinds/guard_buffs.h"
#include "run/buffs/kinds/kind_helpers.h"
#include "run/enemies/enemy.h"
#include "run/health/has_health.h"
#include "run/hud/lifebar.h"
#include "run/player/player.h"

void LifebarBuff::Describe(Type<LifebarBuff>& type) {
    type.Base<Buff>()
        .Field("ratePercentIncrease", &LifebarBuff::ratePercentIncrease)
        .Field("killFadeDuration", &LifebarBuff::killFadeDuration);
}

void LifebarBuff::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (!onPlayer) return;
    health_ = onPlayer->GetComponent<HasHealth>();
    if (HasHealth* health = health_.get()) health->onKilled.Add(this, &LifebarBuff::OnPlayerKilled);
    Enemy::onKilled.Add(this, &LifebarBuff::OnEnemyKilled);
}

// Any enemy's death counts, whoever caused it. The old bonus is stopped first, so quick kills
// restart the pour instead of adding up. The rate is negated: with a bar rate of -10 and the
// default share of 0.2, the pour starts at 2 per unit of time and fades to 0.
void LifebarBuff::OnEnemyKilled(Enemy*, HealthEffector*) {
    Player* holder = player();
    Lifebar* bar = holder ? holder->lifebar() : nullptr;
    if (!bar) return;
    StopBonus();
    Ref<Lifebar> target(bar);
    auto pour = std::make_shared<LumoTween::FloatValueUpdater>(
        -(bar->rate() * ratePercentIncrease), 0.0f, [target](const float& perUnit) {
            // Looked up through the Ref at each step, since the bar may go while the tween runs.
            if (Lifebar* live = target.get()) live->AddAmount(World::Current().deltaTime() * perUnit);
        });
    fade = LumoTween::Tween::Make(pour, killFadeDuration, EaseFunctions::easeIn);
}

void LifebarBuff::OnPlayerKilled(HealthEffector*) { StopBonus(); }

void LifebarBuff::StopBonus() {
    if (fade) fade->Stop(true);
    fade.reset();
}

// Called from both OnComplete and Destroyed; with health_ cleared, a second call skips that
// removal. The enemy event is static and outlives the buff, so the buff must take itself off.
void LifebarBuff::Leave() {
    if (HasHealth* health = health_.get()) health->onKilled.Remove(this, &LifebarBuff::OnPlayerKilled);
    health_ = nullptr;
    Enemy::onKilled.RemoveAll(this);
}

void LifebarBuff::OnComplete() {
    Leave();
    StopBonus();
    Buff::OnComplete();
}

void LifebarBuff::Destroyed() {
    Leave();
    StopBonus();
    Buff::Destroyed();
}

void LifebarPoison::Describe(Type<LifebarPoison>& type) {
    type.Base<Buff>().Field("animationPrefab", &LifebarPoison::animationPrefab);
}

bool LifebarPoison::CanBeUsed(Player* player) { return player && !player->HasBuff<PoisonImmunity>(); }

void LifebarPoison::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (!onPlayer) return;
    // The bar gets the total count, not a change, so it must be read after the base has run.
    if (Lifebar* bar = onPlayer->lifebar()) bar->SetPoisoned(count());
    if (const GameObject* prefab = animationPrefab.get())
        Content::Instantiate(*prefab, BuffKinds::OverCell(*onPlayer, board()), Quat(1, 0, 0, 0));
}

void LifebarPoison::OnCountChange(int delta) {
    Buff::OnCountChange(delta);
    if (Player* holder = player())
        if (Lifebar* bar = holder->lifebar()) bar->SetPoisoned(count());
}

void LifebarPoison::Destroyed() {
    // Taken away some other way than running out (the hero's object went first): the bar heals all the same.
    if (!completed())
        if (Player* holder = player())
            if (Lifebar* bar = holder->lifebar()) bar->SetPoisoned(0);
    Buff::Destroyed();
}
