// Stand-ins, linked only while the run's own definitions are missing: weak definitions give way to the real ones as
// soon as those are in the build. They do the least that keeps a run scene working: the bars are handed over and
// paused, and equipping does nothing.

#include "platform/scene/type.h"
#include "run/hud/charge_bar.h"
#include "run/hud/lifebar.h"
#include "run/player/player.h"

[[gnu::weak]] void ChargeBar::Describe(Type<ChargeBar>& type) { type.Base<Component>(); }

[[gnu::weak]] void Player::Initialize(const CharacterStats&, BaseScene::Scene) {}

[[gnu::weak]] Lifebar* Player::lifebar() const { return lifebar_.get(); }

[[gnu::weak]] void Player::SetLifebar(Lifebar* lifebar) { lifebar_ = lifebar; }

[[gnu::weak]] ChargeBar* Player::chargeBar() const { return chargeBar_.get(); }

[[gnu::weak]] void Player::SetChargeBar(ChargeBar* chargeBar) { chargeBar_ = chargeBar; }

[[gnu::weak]] void Player::SetTimersEnabled(bool enabled) {
    if (Lifebar* bar = lifebar_.get()) bar->SetPaused(!enabled);
    if (ChargeBar* bar = chargeBar_.get()) bar->SetPaused(!enabled);
}
