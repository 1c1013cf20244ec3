#include "run/player/player.h"

#include "platform/scene/type.h"

void Player::Describe(Type<Player>& type) {
    type.Base<Component>()
        .Field("type", &Player::type)
        .Field("gender", &Player::gender)
        .Field("characterName", &Player::characterName)
        .Field("points", &Player::points)
        .Field("coins", &Player::coins)
        .Field("distance", &Player::distance)
        .Field("bestKillStreak", &Player::bestKillStreak)
        .Field("currentKillStreak", &Player::currentKillStreak)
        .Field("chestsCollected", &Player::chestsCollected);
}
