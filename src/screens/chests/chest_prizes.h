#pragma once
// The prize list of one chest card: the definitions it can give, each with the card's own working weighting. The
// definitions themselves are shared content and keep their designed weightings; only these copies are re-weighted,
// so one card's odds never leak into the next.

#include <string>
#include <vector>

#include "board/pieces/chest_type.h"
#include "screens/chests/chest_reward_data.h"

class Save;

struct ChestPrize {
    const ChestRewardData* data = nullptr;
    float weight = 0;

    float weighting() const { return weight; }
    void SetWeighting(float value) { weight = value; }
};

namespace ChestPrizes {

struct Odds {
    float goldRatio = 0.4f;
    float skinRatio = 0.4f;
    float boostRatio = 0.2f;
    float maxWeightingMultiplier = 2;
    int maxBoostStacks = 5;
};

/// The definitions in a template folder ("templates/chests/prizes/gold/"), in name order; those whose template has
/// no definition are skipped with a log line.
std::vector<const ChestRewardData*> Load(const std::string& folder);

/// Copies of the definitions with their designed weightings.
std::vector<ChestPrize> Copy(const std::vector<const ChestRewardData*>& definitions);

/// Multiplies the weighting of every Common prize by `common`, Rare by `rare` and Vorn by `vorn`.
void IncreaseOdds(std::vector<ChestPrize>& prizes, float common, float rare, float vorn);

/// The prizes a chest of `tier` can give the save: boosts of a kind stacked `maxBoostStacks` times, skins of heroes
/// not owned and skins already owned are left out; the first brown chest ever favours rarer prizes; each group is
/// scaled towards its share. Gold first, then skins, then boosts.
std::vector<ChestPrize> Build(const std::vector<const ChestRewardData*>& gold,
                              const std::vector<const ChestRewardData*>& skins,
                              const std::vector<const ChestRewardData*>& boosts, ChestType tier, Save& save,
                              const Odds& odds);

}  // namespace ChestPrizes
