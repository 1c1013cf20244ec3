/*
 * Turns a prize's tier into its colour and name, and registers the fields that prize templates
 * fill in. Each kind of prize names ChestRewardData as its base, so the weighting and tier are
 * described once and shared by the three kinds.
 */
#include "screens/chests/chest_reward_data.h"

#include "platform/scene/type.h"
#include "platform/ui/ui_image.h"

Color ChestReward::TierColor(Tier tier) {
    switch (tier) {
        case Tier::Common:
            return COMMON_COLOR;
        case Tier::Rare:
            return RARE_COLOR;
        case Tier::Vorn:
            return VORN_COLOR;
        case Tier::Epic:
            return EPIC_COLOR;
        // A tier without a case above lands here, so a new one is drawn grey until it gets its
        // own.
        default:
            return DUD_COLOR;
    }
}

// Searches the EnumNames list, so a new tier needs an entry there too. Tier 1 gives "Rare"; a
// value missing from the list gives an empty view.
std::string_view ChestReward::TierName(Tier tier) {
    for (const auto& [name, value] : EnumNames<Tier>::values)
        if (value == tier) return name;
    return {};
}

void ChestRewardData::Describe(Type<ChestRewardData>& type) {
    type.Base<Component>().Field("weighting", &ChestRewardData::weighting).Field("tier", &ChestRewardData::tier);
}

void ChestRewardGoldData::Describe(Type<ChestRewardGoldData>& type) {
    type.Base<ChestRewardData>()
        .Field("goldAmount", &ChestRewardGoldData::goldAmount)
        .Field("iconIndex", &ChestRewardGoldData::iconIndex);
}

void ChestRewardSkinData::Describe(Type<ChestRewardSkinData>& type) {
    type.Base<ChestRewardData>()
        .Field("character", &ChestRewardSkinData::character)
        .Field("skin", &ChestRewardSkinData::skin)
        .Field("picture", &ChestRewardSkinData::picture);
}

void ChestRewardBoostData::Describe(Type<ChestRewardBoostData>& type) {
    type.Base<ChestRewardData>()
        .Field("type", &ChestRewardBoostData::type)
        .Field("durationHours", &ChestRewardBoostData::durationHours)
        .Field("multiplier", &ChestRewardBoostData::multiplier);
}
