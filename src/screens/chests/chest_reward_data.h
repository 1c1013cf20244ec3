#pragma once
// What a chest can give, as content: a prize definition says what the prize is (gold, a hero's skin or a timed
// boost), how likely it is against the other prizes (its weighting) and how rare it is (its tier, which colours it).
// Each definition is a template under templates/chests/prizes/ that carries one of the three definition components;
// the definitions are shared by every chest card, which weights copies of its own and never writes these.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/math.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"
#include "progression/save/boost.h"
#include "run/player/character.h"

struct UiSprite;

namespace ChestReward {
enum class Tier { Common = 0, Rare = 1, Vorn = 2, Dud = 3, Epic = 4 };

inline const Color COMMON_COLOR{0, 1, 0, 1};
inline const Color RARE_COLOR{0, 0.8f, 1, 1};
inline const Color VORN_COLOR{0.87f, 0.18f, 1, 1};
inline const Color EPIC_COLOR{0, 1, 0, 1};
inline const Color DUD_COLOR{0.3f, 0.3f, 0.3f, 1};

/// Dud and any value outside the list are grey.
Color TierColor(Tier tier);
std::string_view TierName(Tier tier);
}  // namespace ChestReward

template <>
struct EnumNames<ChestReward::Tier> {
    static constexpr std::pair<std::string_view, ChestReward::Tier> list[] = {{"Common", ChestReward::Tier::Common},
                                                                              {"Rare", ChestReward::Tier::Rare},
                                                                              {"Vorn", ChestReward::Tier::Vorn},
                                                                              {"Dud", ChestReward::Tier::Dud},
                                                                              {"Epic", ChestReward::Tier::Epic}};
    static constexpr std::span<const std::pair<std::string_view, ChestReward::Tier>> values{list};
};

/// The three kinds of prize, which pick the prize card that shows one.
enum class PrizeKind { Gold, Skin, Boost };

class ChestRewardData : public Component {
public:
    static void Describe(Type<ChestRewardData>& type);

    float weighting = 0;
    ChestReward::Tier tier = ChestReward::Tier::Common;

    virtual PrizeKind kind() const = 0;
    Color tierColor() const { return ChestReward::TierColor(tier); }
};

class ChestRewardGoldData : public ChestRewardData {
public:
    static void Describe(Type<ChestRewardGoldData>& type);
    std::int32_t goldAmount = 0;
    /// Which of the gold card's pictures shows it: a few coins up to a heap.
    std::int32_t iconIndex = 0;
    PrizeKind kind() const override { return PrizeKind::Gold; }
};

class ChestRewardSkinData : public ChestRewardData {
public:
    static void Describe(Type<ChestRewardSkinData>& type);
    Character character = Character::Ninja;
    /// The skin's name, as the hero's record and its model name it.
    std::string skin;
    /// The hero in that skin: the model's baked icon of the skin.
    std::shared_ptr<UiSprite> picture;
    PrizeKind kind() const override { return PrizeKind::Skin; }
};

class ChestRewardBoostData : public ChestRewardData {
public:
    static void Describe(Type<ChestRewardBoostData>& type);
    Boost::Type type = Boost::Type::XP;
    float durationHours = 1.0f / 6.0f;
    float multiplier = 0.5f;
    PrizeKind kind() const override { return PrizeKind::Boost; }
};
