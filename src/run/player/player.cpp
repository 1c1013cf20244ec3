#include "run/player/player.h"

#include "platform/scene/type.h"
#include "run/hud/charge_bar.h"
#include "run/hud/lifebar.h"

void Player::Describe(Type<Player>& type) {
    type.Base<Component>()
        .Field("type", &Player::type)
        .Field("gender", &Player::gender)
        .Field("characterName", &Player::characterName)
        .Field("points", &Player::points)
        .Field("coins", &Player::coins)
        .Field("skippedRows", &Player::skippedRows)
        .Field("bestKillStreak", &Player::bestKillStreak)
        .Field("currentKillStreak", &Player::currentKillStreak)
        .Field("chestsCollected", &Player::chestsCollected);
}

void Player::Move(Index2) {}

void Player::FireMoveEnd() {}

bool Player::CanUseItem(const Item&) { return false; }

void Player::OnKilled(HealthEffector*) {}

void Player::Move(Index2, float, bool, bool) {}

void Player::UseItem(Item*, bool) {}

Lifebar* Player::lifebar() const { return lifebar_.get(); }

void Player::SetLifebar(Lifebar* lifebar) { lifebar_ = lifebar; }

ChargeBar* Player::chargeBar() const { return chargeBar_.get(); }

void Player::SetChargeBar(ChargeBar* chargeBar) { chargeBar_ = chargeBar; }
