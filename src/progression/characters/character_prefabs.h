#pragma once
// The roster of playable characters: each character's template (carrying its Player) and its unlock price in gold.
// It lists the characters in the order of the Character enumeration, since several screens take the entry at a
// kind's value.

#include <cstdint>
#include <vector>

#include "foundation/core/singleton.h"
#include "platform/core/ref.h"
#include "run/player/character.h"

class Player;

class CharacterPrefabs : public Singleton<CharacterPrefabs> {
public:
    struct CharacterRequirements {
        static void Describe(Type<CharacterRequirements>& type);
        /// The character's template; its Player names the kind.
        Ref<GameObject> model;
        std::int32_t cost = 0;

        Player* player() const;
    };

    static void Describe(Type<CharacterPrefabs>& type);

    const std::vector<CharacterRequirements>& characters() const { return characters_; }

    /// The first entry whose template is of the kind; the first entry when none is; null for an empty or missing
    /// roster.
    static const CharacterRequirements* GetCharacter(Character kind);
    /// The kinds of the roster's entries in order; every kind in the enumeration's order while there is no roster.
    static std::vector<Character> RosterKinds();

    std::vector<CharacterRequirements> characters_;
};
