// The prizes a chest card can give: which definitions it offers the save, with what odds, that every card weights
// copies of its own, and what each prize card grants and shows.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/text.h"
#include "progression/characters/character_stats.h"
#include "progression/save/save.h"
#include "progression/save/storage.h"
#include "screens/chests/chest_prizes.h"
#include "screens/chests/chest_reward.h"
#include "screens/chests/describe_types.h"
#include "screens/localisation/localisation_kit.h"

namespace {

// Gives each test a fresh world, an empty temporary data folder and a save whose one hero is
// Ninja. The helpers make prize definitions as components in that world, so the pointers they
// return are borrowed and hold as long as the world does. Building on LocalisedWorld gives the
// cards an English table and manager to name their prizes with.
class ChestPrizesTest : public LocalisedWorld {
protected:
    // The order matters. The data folder is switched first and the storage instance dropped next,
    // so that the instance made by the following line starts in the temporary folder and not with
    // a save left over from another test. The save pointer is borrowed from that instance and must
    // not be used after the next DropInstance.
    ChestPrizesTest() {
        Chests::DescribeTypes();
        DataFolder::Set(DataFolder::MakeTemporary());
        Storage::DropInstance();
        save = &Storage::instance().save();
        save->AddCharacter(Character::Ninja);
    }
    // Runs before the base destructors, so the storage goes while the world still stands, and the
    // next test cannot pick up this save.
    ~ChestPrizesTest() override { Storage::DropInstance(); }

    // Puts every definition on an object of its own, with the two fields all kinds share. The
    // callers below fill in the fields of their kind through the returned reference.
    template <class T>
    T& Definition(ChestReward::Tier tier, float weighting) {
        T& made = GameObject::Create("prize").AddComponent<T>();
        made.tier = tier;
        made.weighting = weighting;
        return made;
    }
    const ChestRewardData* Gold(ChestReward::Tier tier, float weighting, int amount = 100) {
        auto& gold = Definition<ChestRewardGoldData>(tier, weighting);
        gold.goldAmount = amount;
        return &gold;
    }
    // The name matters when several skins are made for one hero: a name the hero already has takes
    // the skin out of the offer.
    const ChestRewardData* Skin(ChestReward::Tier tier, float weighting, Character hero = Character::Ninja,
                                const char* name = "crimson") {
        auto& skin = Definition<ChestRewardSkinData>(tier, weighting);
        skin.character = hero;
        skin.skin = name;
        return &skin;
    }
    // The multiplier is the gain on top of the normal rate, so 0.5 reads as 150% on a card. The
    // boost's type is not set here, and the tests rely on its default being experience.
    const ChestRewardBoostData* XpBoost(float multiplier, float hours = 1) {
        auto& boost = Definition<ChestRewardBoostData>(ChestReward::Tier::Common, 0.2f);
        boost.multiplier = multiplier;
        boost.durationHours = hours;
        return &boost;
    }
    // Keeps the order of the prizes, so a test can match a weight to its definition by index.
    static std::vector<float> Weights(const std::vector<ChestPrize>& prizes) {
        std::vector<float> weights;
        for (const ChestPrize& prize : prizes) weights.push_back(prize.weight);
        return weights;
    }
    /// A prize card of the kind bound to the definition, with a text to read.
    template <class Card>
    Card& PrizeCard(const ChestRewardData* definition) {
        // The object is made afresh on each call, so two cards of one kind never share a label or
        // a granted state.
        GameObject& object = GameObject::Create("card");
        Card& card = object.AddComponent<Card>();
        card.text = &GameObject::Create("label", &object.transform()).AddComponent<Text>();
        card.data = definition;
        // Comes last because Initialize needs both fields above: the tests read the finished text
        // straight after this call, with no frame run in between.
        card.Initialize(*save);
        return card;
    }

    Save* save = nullptr;
    // Starts from the default odds. The fixture is built anew for each test, so a test may change
    // them without touching the others.
    ChestPrizes::Odds odds;
};

TEST_F(ChestPrizesTest, GroupsAreScaledTowardsTheirSharesByAtMostTheLargestFactor) {
    // Marks the first brown chest as already opened. Otherwise the commons would be halved before
    // the scaling and the expected numbers would not hold.
    save->hasOpenedABrownChest = true;
    const std::vector<const ChestRewardData*> gold{Gold(ChestReward::Tier::Common, 0.05f),
                                                   Gold(ChestReward::Tier::Common, 0.05f)};
    const std::vector<const ChestRewardData*> skins{Skin(ChestReward::Tier::Common, 0.1f, Character::Ninja, "a"),
                                                    Skin(ChestReward::Tier::Common, 0.3f, Character::Ninja, "b")};
    // The result lists gold first and then skins, each in the order given. The gold weights sum to
    // 0.1 and the skins to 0.4, so gold would need a factor of 4 to catch up. Capped at 2, each
    // 0.05 becomes 0.1, while the skins keep their 0.1 and 0.3.
    const auto prizes = ChestPrizes::Build(gold, skins, {}, ChestType::Brown, *save, odds);
    const std::vector<float> weights = Weights(prizes);
    ASSERT_EQ(weights.size(), 4u);
    EXPECT_FLOAT_EQ(weights[0], 0.1f) << "the factor 4 is capped at 2";
    EXPECT_FLOAT_EQ(weights[1], 0.1f);
    EXPECT_FLOAT_EQ(weights[2], 0.1f);
    EXPECT_FLOAT_EQ(weights[3], 0.3f);
}

// Of the three skins, snow is already owned and gold belongs to Sumo, whom the save does not have,
// which leaves crimson. The boost is offered with four of its kind running and left out with five,
// so the two cases sit on either side of the limit.
TEST_F(ChestPrizesTest, OnlySkinsOfOwnedHeroesNotYetOwnedAndBoostKindsBelowFiveStacksAreOffered) {
    save->GetCharacter(Character::Ninja)->AddSkin("snow");
    const std::vector<const ChestRewardData*> skins{Skin(ChestReward::Tier::Common, 0.1f, Character::Ninja, "crimson"),
                                                    Skin(ChestReward::Tier::Common, 0.1f, Character::Ninja, "snow"),
                                                    Skin(ChestReward::Tier::Common, 0.1f, Character::Sumo, "gold")};
    const std::vector<const ChestRewardData*> boosts{XpBoost(0.5f)};
    struct Case {
        int activeXpBoosts;
        size_t boostsOffered;
    };
    for (const Case& c : {Case{4, 1}, Case{5, 0}}) {
        // Both cases share one save, so the boosts of the case before are removed to make the
        // number running exact.
        save->boosts().clear();
        for (int i = 0; i < c.activeXpBoosts; ++i) save->AddBoost(Boost(Boost::Type::XP, TimeSpan::FromHours(1), 0.5f));
        // A Vorn chest is used because it is not re-weighted, and the empty first list leaves the
        // gold group out altogether.
        const auto prizes = ChestPrizes::Build({}, skins, boosts, ChestType::Vorn, *save, odds);
        size_t skinCount = 0, boostCount = 0;
        for (const ChestPrize& prize : prizes) {
            // The kind is checked before the cast, since the static_cast has no check of its own
            // and the list mixes skins with boosts.
            if (prize.data->kind() == PrizeKind::Skin) {
                ++skinCount;
                EXPECT_EQ(static_cast<const ChestRewardSkinData*>(prize.data)->skin, "crimson");
            }
            boostCount += prize.data->kind() == PrizeKind::Boost ? 1 : 0;
        }
        EXPECT_EQ(skinCount, 1u) << "owned skins and skins of heroes not owned are left out";
        EXPECT_EQ(boostCount, c.boostsOffered) << c.activeXpBoosts << " experience boosts running";
    }
}

TEST_F(ChestPrizesTest, TheFirstBrownChestFavoursRarerPrizesOnItsOwnCopiesAndTheNextCardStartsFromTheDesign) {
    const ChestRewardData* common = Gold(ChestReward::Tier::Common, 0.2f);
    const ChestRewardData* rare = Gold(ChestReward::Tier::Rare, 0.1f);
    const ChestRewardData* vorn = Gold(ChestReward::Tier::Vorn, 0.1f);
    const std::vector<const ChestRewardData*> gold{common, rare, vorn};
    // A cap of 1 keeps the group from being scaled up.
    odds.maxWeightingMultiplier = 1;
    odds.goldRatio = 10;  // no scaling, so the re-weighting shows as it is

    // The commons go from 0.2 to 0.1, the rare stays at 0.1 and the Vorn prize goes from 0.1 to
    // 0.2. Halving and doubling are exact in floating point, so the vectors can be compared with
    // plain equality.
    auto first = ChestPrizes::Build(gold, {}, {}, ChestType::Brown, *save, odds);
    EXPECT_EQ(Weights(first), (std::vector<float>{0.1f, 0.1f, 0.2f})) << "commons halved, Vorn prizes doubled";
    // The chest's last step drops the commons: that card alone.
    ChestPrizes::IncreaseOdds(first, 0, 2, 1);
    EXPECT_EQ(Weights(first), (std::vector<float>{0, 0.2f, 0.2f}));
    EXPECT_FLOAT_EQ(common->weighting, 0.2f) << "the shared definition keeps its weighting";

    // Building does not mark the chest as opened, so the flag is still false here and the same
    // re-weighting applies again, from the untouched definitions.
    auto second = ChestPrizes::Build(gold, {}, {}, ChestType::Brown, *save, odds);
    EXPECT_EQ(Weights(second), (std::vector<float>{0.1f, 0.1f, 0.2f})) << "a second card of the first brown chest";
    auto vornChest = ChestPrizes::Build(gold, {}, {}, ChestType::Vorn, *save, odds);
    EXPECT_EQ(Weights(vornChest), (std::vector<float>{0.2f, 0.1f, 0.1f})) << "a Vorn chest is never re-weighted";
    save->hasOpenedABrownChest = true;
    auto later = ChestPrizes::Build(gold, {}, {}, ChestType::Brown, *save, odds);
    EXPECT_EQ(Weights(later), (std::vector<float>{0.2f, 0.1f, 0.1f})) << "commons are back for later brown chests";
}

TEST_F(ChestPrizesTest, EachPrizeCardGrantsItsPrizeOnceAndNamesIt) {
    // The gold is measured as a difference, so the test does not depend on what a new save starts
    // with.
    const int startGold = save->currency;
    auto& gold = PrizeCard<ChestRewardGold>(Gold(ChestReward::Tier::Common, 0.1f, 100));
    EXPECT_EQ(gold.text->text, "100 Gold!");
    // Each kind of card is applied twice in a row, because a second Apply must change nothing.
    gold.Apply(*save);
    gold.Apply(*save);
    EXPECT_EQ(save->currency - startGold, 100) << "granted once";
    EXPECT_EQ(PrizeCard<ChestRewardGold>(Gold(ChestReward::Tier::Rare, 0.1f, 250)).text->text, "Rare 250 Gold!");

    auto& skin = PrizeCard<ChestRewardColor>(Skin(ChestReward::Tier::Rare, 0.1f, Character::Ninja, "jade"));
    EXPECT_EQ(skin.text->text, "Rare Ninja Skin!");
    skin.Apply(*save);
    skin.Apply(*save);
    const CharacterStats& ninja = *save->GetCharacter(Character::Ninja);
    EXPECT_TRUE(ninja.HasSkin("jade"));
    EXPECT_EQ(ninja.GetSkinCount(), 2) << "the default skin and the new one, once";
    EXPECT_EQ(ninja.skins.back(), "jade") << "the skin the chain selects is the last one";

    // A running boost of the same kind is added first. Were it counted into the card's text, the
    // card would read 200% and not 150%.
    save->AddBoost(Boost(Boost::Type::XP, TimeSpan::FromHours(2), 0.5f));
    auto& boost = PrizeCard<ChestRewardBoost>(XpBoost(0.5f, 0.5f));
    EXPECT_EQ(boost.text->text, "150%") << "the earlier boost stacks on only when the chest opens";
    boost.Apply(*save);
    boost.Apply(*save);
    // The boost added last comes last in the list, so back() is the one the card granted: half an
    // hour, which is 30 minutes. The tolerance allows for time passing between the grant and the
    // check.
    const std::vector<Boost> running = save->GetActiveBoosts(Boost::Type::XP);
    ASSERT_EQ(running.size(), 2u);
    EXPECT_FLOAT_EQ(running.back().multiplier, 0.5f);
    EXPECT_NEAR(running.back().timeSpan.TotalMinutes(), 30, 0.01);
    // In single precision 1.05 is stored as about 1.04999995, so the product falls just short of
    // 105 and is cut to 104.
    EXPECT_EQ(PrizeCard<ChestRewardBoost>(XpBoost(0.05f)).text->text, "104%")
        << "the rate truncates: 1.05 times 100 in single precision";
}

TEST_F(ChestPrizesTest, TierColoursGreyForDudsAndCommonGreenForEpics) {
    EXPECT_EQ(ChestReward::TierColor(ChestReward::Tier::Dud), ChestReward::DUD_COLOR);
    EXPECT_EQ(ChestReward::TierColor(ChestReward::Tier::Epic), ChestReward::COMMON_COLOR);
    // A tier made from a bare number ends at the dud colour as well, so the look-up gives a
    // defined colour even for a value it has no case for.
    EXPECT_EQ(ChestReward::TierColor(static_cast<ChestReward::Tier>(9)), ChestReward::DUD_COLOR);
}

}  // namespace
