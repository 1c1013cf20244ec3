/*
 * Checks a character's record: the level its experience gives, the skill points that follow from
 * the level, its skins and its upgrades. The constructor's flag picks one of two curves, and the
 * one for a first character needs less experience. Stored upgrades are plain indexes, so the later
 * tests fit them into a skill tree, look up weapons, specials and buffs through them, and check
 * what happens where an index points at nothing.
 */
#include "progression/characters/character_stats.h"

#include <gtest/gtest.h>

#include "run/buffs/buff.h"
#include "run/items/character_skill_tree.h"
#include "run/items/item.h"

namespace {

TEST(CharacterStats, LevelsFollowTheirCurve) {
    struct Case {
        bool first;
        std::int64_t xp;
        int level;
        float progress;
    };
    // Limits are taken from both sides: 299 is still level 1, and 300 is level 2 with no progress.
    // Progress is the share of the step to the next level: 35,399 is 11,999 past the 23,400 of
    // level 10, out of the 12,000 that lead to level 11. At level 11, the top, it stays at 1.
    const Case cases[] = {
        {true, 0, 1, 0},
        {true, 299, 1, 299 / 300.0f},
        {true, 300, 2, 0},
        {true, 2'900, 5, 0},
        {true, 35'399, 10, 11'999 / 12'000.0f},
        {true, 35'400, 11, 1},
        {false, 499, 1, 499 / 500.0f},
        {false, 500, 2, 0},
        {false, 5'700, 5, 0},
        {false, 9'099, 5, 3'399 / 3'400.0f},
        {false, 50'100, 11, 1},
        {false, 1'000'000, 11, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.first ? "first " : "other ") << c.xp);
        CharacterStats stats(c.first);
        EXPECT_EQ(stats.GetLevel(c.xp), c.level);
        EXPECT_FLOAT_EQ(stats.GetLevelProgress(c.xp), c.progress);
    }
    CharacterStats first(true), other(false);
    // The index is the level. Levels 0 and 1 need nothing and 12 needs no more than 11, so levels
    // outside the curve give the total at its nearer end.
    const std::int64_t firstTotals[] = {0, 0, 300, 800, 1600, 2900, 5000, 8400, 12400, 17400, 23400, 35400, 35400};
    const std::int64_t otherTotals[] = {0, 0, 500, 1300, 2600, 5700, 9100, 14100, 20100, 28100, 38100, 50100, 50100};
    for (int level = 0; level <= 12; ++level) {
        EXPECT_EQ(first.GetLevelTotalXpRequired(level), firstTotals[level]) << level;
        EXPECT_EQ(other.GetLevelTotalXpRequired(level), otherTotals[level]) << level;
    }
    EXPECT_EQ(first.GetLevelTotalXpRequired(-1), 0);
}

TEST(CharacterStats, ExperienceStopsAtTheCapAndPointsFollowTheLevel) {
    CharacterStats stats(false);
    EXPECT_EQ(stats.GetLevel(), 1);
    EXPECT_EQ(stats.SkillSlotsAvailable(), 0);
    EXPECT_TRUE(stats.HasUnviewedSkins());
    stats.ViewSkin("default");
    EXPECT_FALSE(stats.HasUnviewedSkins());
    stats.AddXp(60'000);
    EXPECT_EQ(stats.xp, 50'100);
    // The record is already at the cap, so simply adding the largest 64-bit value would overflow
    // before the sum could be compared with the cap.
    stats.AddXp(INT64_MAX);
    EXPECT_EQ(stats.xp, 50'100) << "no overflow past the cap";

    CharacterStats five(true);
    five.AddXp(2'900);
    five.IncrementPrimaryAbility();
    // Index 1 is the second step of column 3 and costs two points, one for each step. With the
    // primary ability that makes 3 of the 4 points that level 5 gives, one for each level after
    // the first.
    five.AddBuff(3, 1);
    EXPECT_EQ(five.SkillSlotsUsed(), 3);
    EXPECT_EQ(five.SkillSlotsAvailable(), 1);
    EXPECT_TRUE(five.HasBuff(3, 0));
    EXPECT_FALSE(five.HasBuff(3, 2));
    // A column without upgrades gives -1, since 0 already means its first step.
    EXPECT_EQ(five.BuffLevel(0), -1);
    // 300 is level 2, which gives 1 point, and 1 - 3 = -2. The upgrades stay as they are, so
    // callers must expect a negative number.
    five.ClampXp(300);
    EXPECT_EQ(five.SkillSlotsAvailable(), -2) << "more spent than the clamped level gives";
}

TEST(CharacterStats, SkinsAreOwnedOnceAndSelectedInTurn) {
    CharacterStats stats(true);
    stats.OnPersist();
    EXPECT_EQ(stats.SelectNextSkin(), "default") << "one skin stays selected";
    stats.AddSkin("default");
    EXPECT_FALSE(stats.hasSignificantChanges) << "an owned skin changes nothing";
    // Viewing a skin that is not owned does nothing: the default one is still the only one
    // unviewed.
    stats.ViewSkin("frost");
    EXPECT_EQ(stats.unviewedSkins.size(), 1u);
    stats.AddSkin("frost");
    EXPECT_TRUE(stats.hasSignificantChanges);
    EXPECT_EQ(stats.SelectNextSkin(), "frost");
    EXPECT_EQ(stats.SelectNextSkin(), "default");
    EXPECT_EQ(stats.SelectLastSkin(), "frost");
}

TEST(CharacterStats, UpgradesAreFittedIntoTheSkillTreeTheyIndex) {
    CharacterStats stats(true);
    stats.primaryAbility = 7;
    stats.specialAbility = 2;
    stats.buffs = {{0, 4}, {1, 0}, {3, 1}};
    // The tree has 4 weapons, 3 specials and columns of 2, 0 and 5 buffs. Primary 7 is cut to the
    // last index, 3; special 2 fits; step 4 in column 0 is cut to 1; column 1 is empty and column
    // 3 does not exist.
    stats.FitSkillTree(4, 3, {2, 0, 5});
    EXPECT_EQ(stats.primaryAbility, 3);
    EXPECT_EQ(stats.specialAbility, 2);
    EXPECT_EQ(stats.GetBuffs(), (std::map<std::int32_t, std::int32_t>{{0, 1}})) << "lists that are empty or missing go";
}

}  // namespace

namespace {

TEST(CharacterStats, TheRunEquipsWhatTheRecordIndexesInTheCharactersOwnTree) {
    // Free-standing parts: the tree only refers to them.
    Item shuriken, stars, teleport;
    Buff helmet, shield, stacks;
    CharacterSkillTree tree;
    tree.weapons = {&shuriken, &stars};
    tree.specials = {&teleport};
    // The first column has a blank place below its first buff; the second is empty.
    tree.buffLists = {{{&helmet, Ref<Buff>()}}, {}, {{&shield, &stacks}}};

    CharacterStats stats(true);
    stats.primaryAbility = 5;
    stats.specialAbility = 0;
    stats.buffs = {{0, 1}, {1, 0}, {2, 1}, {4, 0}};
    // Column 1 is empty and column 4 does not exist, so both are dropped. Column 0 keeps step 1,
    // because that place exists even though it is blank.
    stats.FitSkillTree(tree);
    EXPECT_EQ(stats.primaryAbility, 1);
    EXPECT_EQ(stats.GetBuffs(), (std::map<std::int32_t, std::int32_t>{{0, 1}, {2, 1}}));

    EXPECT_EQ(stats.EquippedWeapon(tree), tree.weapons[1].get());
    EXPECT_EQ(stats.EquippedSpecial(tree), tree.specials[0].get());
    // Only the buff at the step reached is equipped, not those before it: column 2 at step 1 gives
    // stacks and not shield.
    EXPECT_EQ(stats.EquippedBuffs(tree), (std::vector<Buff*>{tree.buffLists[2].buffs[1].get()}))
        << "the blank place gives nothing";
    // Set after the fitting, so that the bad index gets as far as the lookup, which has to check
    // it again.
    stats.specialAbility = 3;
    EXPECT_EQ(stats.EquippedSpecial(tree), nullptr) << "past the end of a list, as a tree changed since the save";
}

}  // namespace
