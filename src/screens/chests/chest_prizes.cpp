/*
 * Turns folders of prize templates into the weighted list that a chest card draws from. Load finds
 * the definitions, and Build copies them with their weights, removes what the save cannot use,
 * shifts the odds for a first brown chest and scales each group to its share. IncreaseOdds also
 * serves the card directly, on the finished list, just before the last draw.
 */
#include "screens/chests/chest_prizes.h"

#include <algorithm>

#include "foundation/core/weighting.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/storage/resources.h"
#include "progression/save/save.h"

// The pointers belong to the loaded templates, so those must outlive every list made from them. An
// empty folder name gives an empty list.
std::vector<const ChestRewardData*> ChestPrizes::Load(const std::string& folder) {
    std::vector<const ChestRewardData*> definitions;
    if (folder.empty()) return definitions;
    std::string base = folder.back() == '/' ? folder : folder + "/";
    for (const std::string& name : Resources::List(base, "yaml")) {
        // Caught per file, so one broken template costs only its own prize.
        try {
            const GameObject& object = Content::Template(base + name);
            if (const auto* definition = object.GetComponent<ChestRewardData>())
                definitions.push_back(definition);
            else
                Log::Error("[ChestNotification] the prize " + base + name + " has no prize definition");
        } catch (const std::exception& error) {
            Log::Error("[ChestNotification] cannot load the prize " + base + name + ": " + error.what());
        }
    }
    return definitions;
}

std::vector<ChestPrize> ChestPrizes::Copy(const std::vector<const ChestRewardData*>& definitions) {
    std::vector<ChestPrize> prizes;
    prizes.reserve(definitions.size());
    for (const ChestRewardData* definition : definitions)
        if (definition) prizes.push_back({definition, definition->weighting});
    return prizes;
}

// Works on the weights as they stand, so repeated calls multiply together. A factor of 0 leaves
// the prize in the list with weight 0, and list positions stay valid.
void ChestPrizes::IncreaseOdds(std::vector<ChestPrize>& prizes, float common, float rare, float vorn) {
    for (ChestPrize& prize : prizes) {
        switch (prize.data->tier) {
            case ChestReward::Tier::Common:
                prize.weight *= common;
                break;
            case ChestReward::Tier::Rare:
                prize.weight *= rare;
                break;
            case ChestReward::Tier::Vorn:
                prize.weight *= vorn;
                break;
            default:
                break;
        }
    }
}

std::vector<ChestPrize> ChestPrizes::Build(const std::vector<const ChestRewardData*>& gold,
                                           const std::vector<const ChestRewardData*>& skins,
                                           const std::vector<const ChestRewardData*>& boosts, ChestType tier,
                                           Save& save, const Odds& odds) {
    std::vector<ChestPrize> goldGroup = Copy(gold), skinGroup = Copy(skins), boostGroup = Copy(boosts);

    for (int value = 0; value < Boost::kTypeCount; ++value) {
        const auto kind = static_cast<Boost::Type>(value);
        // With a limit of 5, four active boosts of a kind still allow a fifth; at five the kind is
        // dropped.
        if (static_cast<int>(save.GetActiveBoosts(kind).size()) < odds.maxBoostStacks) continue;
        std::erase_if(boostGroup, [kind](const ChestPrize& prize) {
            const auto* boost = dynamic_cast<const ChestRewardBoostData*>(prize.data);
            return boost && boost->type == kind;
        });
    }
    // A definition in the skin folders that is not a skin is dropped too.
    std::erase_if(skinGroup, [&save](const ChestPrize& prize) {
        const auto* skin = dynamic_cast<const ChestRewardSkinData*>(prize.data);
        return !skin || !save.HasCharacter(skin->character) || save.HasSkin(skin->character, skin->skin);
    });
    if (tier == ChestType::Brown && !save.hasOpenedABrownChest) {
        IncreaseOdds(goldGroup, 0.5f, 1, 2);
        IncreaseOdds(skinGroup, 0.5f, 1, 2);
    }
    // Scaling comes after the filtering and the first-chest shift, so each share is spread over
    // the prizes that are really left.
    Weighting::NormalizeWeights(goldGroup, odds.goldRatio, odds.maxWeightingMultiplier);
    Weighting::NormalizeWeights(skinGroup, odds.skinRatio, odds.maxWeightingMultiplier);
    Weighting::NormalizeWeights(boostGroup, odds.boostRatio, odds.maxWeightingMultiplier);

    std::vector<ChestPrize> prizes = std::move(goldGroup);
    prizes.insert(prizes.end(), skinGroup.begin(), skinGroup.end());
    prizes.insert(prizes.end(), boostGroup.begin(), boostGroup.end());
    return prizes;
}
