/*
 * Applies rewards to the save and builds the text for revealing a character. The text takes the
 * character's name from the roster, by position first and by kind otherwise.
 */
#include "progression/challenges/challenge_reward.h"

#include "foundation/core/colors.h"
#include "progression/characters/character_prefabs.h"
#include "progression/save/save.h"
#include "run/player/player.h"
#include "screens/localisation/i18n.h"

void ChallengeRewardChest::Apply(Save& save) const {
    if (type == ChestType::Vorn)
        save.AddVornChests(number);
    else if (type == ChestType::Brown)
        save.AddBrownChests(number);
}

void CharacterReward::Apply(Save& save) const { save.RevealCharacter(character); }

std::optional<std::string> CharacterReward::GetDescriptionString() const {
    // The roster lists the characters in the enumeration's order, so the entry at the kind's value is its own.
    std::string name;
    const CharacterPrefabs* roster = CharacterPrefabs::instance();
    // A negative value would turn into a huge index here and so fail the range test below.
    const auto index = static_cast<size_t>(character);
    if (roster && index < roster->characters().size()) {
        // An entry without a Player leaves the name empty; the lookup by kind serves only a
        // missing roster or an index past its end.
        if (const Player* player = roster->characters()[index].player()) name = player->characterName;
    } else {
        name = CharacterPrefabs::GetCharacterName(character);
    }
    return i18n::GetString("challenge_reward_character_reveal", {Colors::RichTextGreen(name)});
}
