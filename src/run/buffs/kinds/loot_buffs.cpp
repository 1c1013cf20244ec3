/*
 * Pays the hero extra through events and flags on the player. The pick-pocket listens to the
 * static enemy-kill event and schedules coins that are made and collected later; the point crit
 * installs a callback the player can ask; the coin crit listens to coin pick-ups and adds to the
 * purse; the big coin raises a flag. Listeners are taken off both on completion and on
 * destruction.
 */
#include "run/buffs/kinds/loot_buffs.h"

#include "foundation/tween/delay.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/enemies/enemy.h"
#include "run/pieces/currency.h"
#include "run/player/player.h"

void PickPocket::Describe(Type<PickPocket>& type) {
    type.Base<Buff>()
        .Field("probability", &PickPocket::probability)
        .Field("trippleProbability", &PickPocket::trippleProbability)
        .Field("quadrupleProbability", &PickPocket::quadrupleProbability)
        .Field("coinPrefab", &PickPocket::coinPrefab);
}

void PickPocket::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (onPlayer) Enemy::onKilled.Add(this, &PickPocket::OnEnemyKilled);
}

int PickPocket::DrawCoins() const {
    if (Random::Value() < quadrupleProbability) return 3;
    if (Random::Value() < trippleProbability) return 2;
    if (Random::Value() < probability) return 1;
    return 0;
}

// The position is copied because the enemy may be gone when a coin falls due. Three coins come at
// 0.25, 0.57 and 0.89 after the kill.
void PickPocket::OnEnemyKilled(Enemy* enemy, HealthEffector*) {
    if (!enemy) return;
    const Vec3 at = enemy->transform().position();
    const Ref<PickPocket> self(this);
    for (int i = 0, coins = DrawCoins(); i < coins; ++i)
        LumoTween::Delay::Make(FIRST_COIN_DELAY + static_cast<float>(i) * COIN_INTERVAL, [self, at] {
            // A coin due after the buff or its hero has gone is not made.
            PickPocket* buff = self.get();
            Player* holder = buff ? buff->player() : nullptr;
            const Currency* prefab = buff ? buff->coinPrefab.get() : nullptr;
            if (!holder || !prefab) return;
            GameObject& coin = Content::Instantiate(prefab->gameObject(), at, Quat(1, 0, 0, 0));
            if (auto* currency = coin.GetComponent<Currency>()) holder->CollectCurrency(*currency);
        });
}

void PickPocket::OnComplete() {
    Enemy::onKilled.RemoveAll(this);
    Buff::OnComplete();
}

void PickPocket::Destroyed() {
    Enemy::onKilled.RemoveAll(this);
    Buff::Destroyed();
}

void PointCrit::Describe(Type<PointCrit>& type) {
    type.Base<Buff>().Field("probabilityPerCount", &PointCrit::probabilityPerCount);
}

// The chance grows with the stacks: 0.1 per count and three stacks give 0.3. At zero stacks it
// does not proc.
bool PointCrit::Proc() const { return Random::Value() < probability(); }

void PointCrit::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (!onPlayer) return;
    // The hero asks whichever point crit it holds of exactly this kind, so a coin crit never doubles points.
    onPlayer->pointCritProc = [onPlayer] {
        const PointCrit* crit = onPlayer->HasBuff<PointCrit>();
        return crit && crit->Proc();
    };
}

void CoinCrit::Describe(Type<CoinCrit>& type) { type.Base<PointCrit>(); }

void CoinCrit::Use(Player* onPlayer) {
    // Calls Buff::Use and not PointCrit::Use, which would install the points callback for a coin
    // crit.
    Buff::Use(onPlayer);
    if (onPlayer) onPlayer->onCollectCurrecy.Add(this, &CoinCrit::OnCoins);
}

void CoinCrit::OnCoins(int amount, Vec3, bool) {
    // Adds the same amount once more, so a pick-up of 5 brings in 5 extra. The counter is written
    // directly, without going through CollectCurrency.
    if (Player* holder = player(); holder && Proc()) holder->coins += amount;
}

void CoinCrit::Leave() {
    if (Player* holder = player()) holder->onCollectCurrecy.Remove(this, &CoinCrit::OnCoins);
}

void CoinCrit::OnComplete() {
    Leave();
    PointCrit::OnComplete();
}

void CoinCrit::Destroyed() {
    Leave();
    PointCrit::Destroyed();
}

void BigCoinBuff::Describe(Type<BigCoinBuff>& type) { type.Base<Buff>(); }

BigCoinBuff::BigCoinBuff() {
    maxStacks_ = 1;
    count_ = 1;
    playSoundOnDecrement = true;
}

void BigCoinBuff::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (onPlayer) onPlayer->hasCoinBuff = true;
}

void BigCoinBuff::OnComplete() {
    if (Player* holder = player(); holder && !completed()) holder->hasCoinBuff = false;
    Buff::OnComplete();
}
