#pragma once
// The progress of one owned character: experience on one of two level curves of eleven levels, the weapon and special
// upgrades and buff levels bought with skill points, and the skins owned. Each level above the first gives one skill
// point. The record lives in the saved game and is written with it; every change of progress raises its changed flag,
// which the save's own flag includes.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

template <class T>
class Type;
class Buff;
class CharacterSkillTree;
class Item;

class CharacterStats {
public:
    static constexpr int kLevelCount = 11;
    /// Per-level experience increments; entry k is what level k + 1 needs beyond level k.
    static constexpr std::array<std::int64_t, kLevelCount> FIRST_CHARACTER_LEVEL_XP_REQUIREMENTS = {
        0, 300, 500, 800, 1300, 2100, 3400, 4000, 5000, 6000, 12000};
    static constexpr std::array<std::int64_t, kLevelCount> LEVEL_XP_REQUIREMENTS = {0,    500,  800,  1300,  3100, 3400,
                                                                                    5000, 6000, 8000, 10000, 12000};
    static constexpr const char* DEFAULT_SKIN_NAME = "default";
    /// The most skill points a character can have: those of the top level.
    static constexpr int kMaxSkillPoints = kLevelCount - 1;

    static void Describe(Type<CharacterStats>& type);

    /// A record as a reader fills it: nothing owned, not even the default skin.
    CharacterStats() = default;
    /// A new character's record, owning the default skin; the first character ever owned has the cheaper curve.
    explicit CharacterStats(bool isFirstCharacter);

    // Stored members, in the order the save file holds them.
    bool hasSignificantChanges = false;
    std::int64_t xp = 0;
    std::int32_t primaryAbility = 0;
    std::int32_t specialAbility = 0;
    bool hasVisitedShop = false;
    bool isFirstCharacter = false;
    bool ratingPromptLvl6 = false;
    bool ratingPromptLvl10 = false;
    std::vector<std::string> skins;
    std::vector<std::int32_t> unviewedSkins;
    std::int32_t _selectedSkin = 0;
    /// Buff-list index to the index of the highest buff bought in that list.
    std::map<std::int32_t, std::int32_t> buffs;

    const std::array<std::int64_t, kLevelCount>& levelXpRequirements() const;
    /// The experience at which `level` is reached; 0 for 0 or less, the cap from 11 on.
    std::int64_t GetLevelTotalXpRequired(int level) const;
    std::int64_t maxXp() const { return GetLevelTotalXpRequired(kLevelCount); }
    /// 1 to 11 for any experience of 0 or more.
    int GetLevel(std::int64_t experience) const;
    int GetLevel() const { return GetLevel(xp); }
    int GetLevelIndex(std::int64_t experience) const { return GetLevel(experience) - 1; }
    /// The experience gained inside its level.
    std::int64_t GetLevelXp(std::int64_t experience) const;
    /// 0 at the start of a level towards 1 at its end; 1 at the top level.
    float GetLevelProgress(std::int64_t experience) const;

    /// Adds experience up to the cap and reports the level-5 or level-10 achievement.
    void AddXp(std::int64_t amount);
    /// Lowers the experience to `limit`; raises no flag.
    void ClampXp(std::int64_t limit);

    void IncrementPrimaryAbility();
    void IncrementSpecialAbility();
    void AddBuff(std::int32_t buffList, std::int32_t buffIndex);
    /// The highest buff bought in the list; -1 when none.
    std::int32_t BuffLevel(std::int32_t buffList) const;
    bool HasBuff(std::int32_t buffList, std::int32_t buffIndex) const { return BuffLevel(buffList) >= buffIndex; }
    const std::map<std::int32_t, std::int32_t>& GetBuffs() const { return buffs; }
    int BuffPointsUsed() const;
    int SkillSlotsUsed() const;
    /// Negative when more points are spent than the level gives (after ClampXp).
    int SkillSlotsAvailable() const { return GetLevel() - SkillSlotsUsed() - 1; }
    bool HasSkillSlot() const { return SkillSlotsAvailable() > 0; }
    /// Takes back the spent points; the gold is not returned.
    void Reset();

    void AddSkin(const std::string& skin);
    bool HasSkin(const std::string& skin) const;
    int GetSkinCount() const { return static_cast<int>(skins.size()); }
    const std::string& selectedSkin() const;
    const std::string& SelectNextSkin();
    const std::string& SelectLastSkin();
    void ViewSkin(const std::string& skin);
    bool HasUnviewedSkins() const { return !unviewedSkins.empty(); }

    void OnVisitShop() { hasVisitedShop = true; }
    void OnPersist() { hasSignificantChanges = false; }

    /// Brings what a file may hold out of range back into it: experience within the curve, upgrade counts and buff
    /// indexes within the points a character can have, the default skin owned, skin indexes that name owned skins.
    void Repair();
    /// Brings the upgrades within the character's skill tree, once it is known: the weapon and special indexes below
    /// the lists' lengths, and buff entries only for lists that exist, below their lengths. A save read before the
    /// tree changed (or a damaged one) may name more than the tree holds.
    void FitSkillTree(int weaponCount, int specialCount, const std::vector<int>& buffListLengths);
    /// The same with the lengths of the character's own tree.
    void FitSkillTree(const CharacterSkillTree& tree);

    /// What the run equips from the tree: the weapon at the weapon upgrades, the special at the special upgrades
    /// (null past the end of the list), and for each bought buff list the buff at its index, in list order (blank
    /// places and indexes past a list's end give nothing).
    Item* EquippedWeapon(const CharacterSkillTree& tree) const;
    Item* EquippedSpecial(const CharacterSkillTree& tree) const;
    std::vector<Buff*> EquippedBuffs(const CharacterSkillTree& tree) const;

private:
    void OnSkillUpdate();
};
