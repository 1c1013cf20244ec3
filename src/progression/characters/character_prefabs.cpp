/*
 * Looks up characters and skins through the single roster instance, and loads the skin textures
 * once, when that instance is created. A lookup by kind reads the type of the Player on each
 * template and passes over entries without one. The static lookups also work without a roster:
 * they return null, an empty name or the enumeration's kinds.
 */
#include "progression/characters/character_prefabs.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/scene/type.h"
#include "platform/storage/resources.h"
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
    // Matches by the Player's type, so this lookup does not depend on the order of the entries.
    for (const CharacterRequirements& entry : roster->characters_)
        if (Player* player = entry.player(); player && player->type == kind) return &entry;
    return &roster->characters_.front();
}

std::vector<Character> CharacterPrefabs::RosterKinds() {
    std::vector<Character> kinds;
    if (CharacterPrefabs* roster = instance()) {
        // Entries without a Player are left out, so a position in this result matches one in
        // characters_ only while every template has its Player.
        for (const CharacterRequirements& entry : roster->characters_)
            if (Player* player = entry.player()) kinds.push_back(player->type);
        // A roster without a single usable entry falls through to the full enumeration as well.
        if (!kinds.empty()) return kinds;
    }
    for (int kind = 0; kind < kCharacterCount; ++kind) kinds.push_back(static_cast<Character>(kind));
    return kinds;
}

void CharacterPrefabs::Created() {
    Singleton<CharacterPrefabs>::Created();
    // An object that is not the instance loads no textures.
    if (instance() != this) return;
    for (int value = 0; value < kCharacterCount; ++value) {
        auto kind = static_cast<Character>(value);
        std::string folder = fmt::format(SKIN_PATH, NameOf(kind));
        for (const std::string& name : Resources::List(folder, "png")) {
            std::optional<std::filesystem::path> file = Resources::Find(folder + name + ".png");
            if (!file) continue;
            // Caught for each file, so one bad image costs one skin and the rest still load.
            try {
                // The right side is evaluated first, so a load that throws adds no entry for the
                // skin.
                skins[kind][name] = Texture2D::Load(*file);
            } catch (const std::exception& error) {
                Log::Error(fmt::format("[CharacterPrefabs] cannot load the skin {}{}: {}", folder, name, error.what()));
            }
        }
    }
}

// A kind that the roster lacks gets the first entry's name, through the fallback in GetCharacter.
std::string CharacterPrefabs::GetCharacterName(Character kind) {
    const CharacterRequirements* entry = GetCharacter(kind);
    Player* player = entry ? entry->player() : nullptr;
    return player ? player->characterName : std::string();
}

std::shared_ptr<Texture2D> CharacterPrefabs::GetCharacterSkin(Character kind, const std::string& skin) {
    CharacterPrefabs* roster = instance();
    if (!roster) return nullptr;
    // Unlike the index operator, find adds no empty entry for a kind or skin that was not loaded.
    auto character = roster->skins.find(kind);
    if (character == roster->skins.end()) return nullptr;
    auto texture = character->second.find(skin);
    return texture == character->second.end() ? nullptr : texture->second;
}
