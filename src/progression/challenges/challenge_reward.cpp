#include "progression/challenges/challenge_reward.h"

#include "progression/save/save.h"

void ChallengeRewardChest::Apply(Save& save) const {
    if (type == ChestType::Vorn)
        save.AddVornChests(number);
    else if (type == ChestType::Brown)
        save.AddBrownChests(number);
}

void CharacterReward::Apply(Save& save) const { save.RevealCharacter(character); }
