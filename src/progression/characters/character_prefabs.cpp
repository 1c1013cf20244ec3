#include "progression/characters/character_prefabs.h"

#include "platform/scene/type.h"
#include "run/player/player.h"

void CharacterPrefabs::CharacterRequirements::Describe(Type<CharacterRequirements>& type) {
    type.Field("model", &CharacterRequirements::model).Field("cost", &CharacterRequirements::cost);
}

Player* CharacterPrefabs::CharacterRequirements::player() const {
    GameObject* object = model.get();
    return object ? object->GetComponent<Player>() : nullptr;
}

void CharacterPrefabs::Describe(Type<CharacterPrefabs>& type) {
    type.Base<Singleton<CharacterPrefabs>>().Field("characters", &CharacterPrefabs::characters_);
}

const CharacterPrefabs::CharacterRequirements* CharacterPrefabs::GetCharacter(Character kind) {
    CharacterPrefabs* roster = instance();
    if (!roster || roster->characters_.empty()) return nullptr;
    for (const CharacterRequirements& entry : roster->characters_)
        if (Player* player = entry.player(); player && player->type == kind) return &entry;
    return &roster->characters_.front();
}

std::vector<Character> CharacterPrefabs::RosterKinds() {
    std::vector<Character> kinds;
    if (CharacterPrefabs* roster = instance()) {
        for (const CharacterRequirements& entry : roster->characters_)
            if (Player* player = entry.player()) kinds.push_back(player->type);
        if (!kinds.empty()) return kinds;
    }
    for (int kind = 0; kind < kCharacterCount; ++kind) kinds.push_back(static_cast<Character>(kind));
    return kinds;
}
