#pragma once
// What completing a challenge grants: chests, or the reveal of a character in the character select. Rewards are
// stored in the save with their challenge.

#include <cstdint>
#include <optional>
#include <string>

#include "board/pieces/chest_type.h"
#include "run/player/character.h"

class Save;

class ChallengeReward {
public:
    virtual ~ChallengeReward() = default;
    /// The class name under which the save file stores the reward.
    virtual const char* className() const = 0;
    /// The reward's line on a challenge card, localised; none for rewards without one.
    virtual std::optional<std::string> GetDescriptionString() const { return std::nullopt; }
    virtual void Apply(Save& save) const = 0;
};

/// Some chests of one tier; a tier other than Brown or Vorn grants nothing.
class ChallengeRewardChest : public ChallengeReward {
public:
    ChallengeRewardChest() = default;
    ChallengeRewardChest(ChestType type, std::int32_t number) : type(type), number(number) {}
    const char* className() const override { return "ChallengeRewardChest"; }
    void Apply(Save& save) const override;

    ChestType type = ChestType::Brown;
    std::int32_t number = 0;
};

/// Reveals a character in the character select.
class CharacterReward : public ChallengeReward {
public:
    CharacterReward() = default;
    explicit CharacterReward(Character character) : character(character) {}
    const char* className() const override { return "CharacterReward"; }
    /// "challenge_reward_character_reveal" with the name of the roster's entry at the kind's value, in green.
    std::optional<std::string> GetDescriptionString() const override;
    void Apply(Save& save) const override;

    Character character = Character::Ninja;
};
