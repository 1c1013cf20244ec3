#pragma once
// The roster of playable characters: each character's template (carrying its Player) and its unlock price in gold,
// with every character's skin textures, loaded when the roster is made from the resource folder "skins/<kind>/"
// (skins/Ninja/frost.png is the Ninja's skin "frost"). It lists the characters in the order of the Character
// enumeration, since several screens take the entry at a kind's value. The skin "default" needs no texture: the model
// keeps its own.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/singleton.h"
#include "platform/core/ref.h"
#include "run/player/character.h"

class Player;
class Texture2D;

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

    static constexpr const char* SKIN_PATH = "skins/{}/";

    void Created() override;

    const std::vector<CharacterRequirements>& characters() const { return characters_; }

    /// The first entry whose template is of the kind; the first entry when none is; null for an empty or missing
    /// roster.
    static const CharacterRequirements* GetCharacter(Character kind);
    /// The kinds of the roster's entries in order; every kind in the enumeration's order while there is no roster.
    static std::vector<Character> RosterKinds();
    /// The display name of the kind's template; empty without a roster.
    static std::string GetCharacterName(Character kind);
    /// The skin's texture; null when the roster holds no such character or skin.
    static std::shared_ptr<Texture2D> GetCharacterSkin(Character kind, const std::string& skin);

    std::vector<CharacterRequirements> characters_;
    std::map<Character, std::map<std::string, std::shared_ptr<Texture2D>>> skins;
};
