#include "run/player/player.h"

#include "platform/scene/type.h"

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
