/*
 * Keeps one character's progress: experience, spent skill points and owned skins. The level is not
 * stored but derived from xp through a table of increments, which differs for the first character.
 * Skill choices are stored as indexes, and the Equipped methods turn them into items and buffs of
 * a skill tree. Repair brings the values into range without a tree, and FitSkillTree narrows the
 * indexes to a given one. AddXp, skill changes, Reset and a new skin set hasSignificantChanges;
 * selecting or viewing a skin does not.
 */
#include "progression/characters/character_stats.h"

#include <algorithm>

#include "platform/scene/type.h"
#include "progression/save/social_ids.h"
#include "run/buffs/buff.h"
#include "run/items/character_skill_tree.h"
#include "run/items/item.h"

void CharacterStats::Describe(Type<CharacterStats>& type) {
    type.Field("xp", &CharacterStats::xp)
        .Field("primaryAbility", &CharacterStats::primaryAbility)
        .Field("specialAbility", &CharacterStats::specialAbility)
        .Field("hasVisitedShop", &CharacterStats::hasVisitedShop)
        .Field("isFirstCharacter", &CharacterStats::isFirstCharacter)
        .Field("skins", &CharacterStats::skins)
        .Field("_selectedSkin", &CharacterStats::_selectedSkin)
        .Property("hasSignificantChanges", [](const CharacterStats& s) { return s.hasSignificantChanges; })
        .Property("level", [](const CharacterStats& s) { return s.GetLevel(); })
        .Property("skillSlotsAvailable", [](const CharacterStats& s) { return s.SkillSlotsAvailable(); })
        .Property("selectedSkin", [](const CharacterStats& s) { return s.selectedSkin(); })
        .Action("AddXp", &CharacterStats::AddXp)
        .Action("AddSkin", &CharacterStats::AddSkin)
        .Action("IncrementPrimaryAbility", &CharacterStats::IncrementPrimaryAbility)
        .Action("IncrementSpecialAbility", &CharacterStats::IncrementSpecialAbility)
        .Action("Reset", &CharacterStats::Reset);
}

// Going through AddSkin also marks the default skin as unviewed; a single skin does not reach the
// achievement there.
CharacterStats::CharacterStats(bool isFirst) : isFirstCharacter(isFirst) { AddSkin(DEFAULT_SKIN_NAME); }

const std::array<std::int64_t, CharacterStats::kLevelCount>& CharacterStats::levelXpRequirements() const {
    return isFirstCharacter ? FIRST_CHARACTER_LEVEL_XP_REQUIREMENTS : LEVEL_XP_REQUIREMENTS;
}

// Sums the first increments of the table: if it began 100, 200, level 2 would need 300. A level of
// 0 or less gives 0, and one beyond the table gives the whole sum.
std::int64_t CharacterStats::GetLevelTotalXpRequired(int level) const {
    const auto& table = levelXpRequirements();
    std::int64_t total = 0;
    for (int i = 0; i < level && i < kLevelCount; ++i) total += table[static_cast<size_t>(i)];
    return total;
}

int CharacterStats::GetLevel(std::int64_t experience) const {
    const auto& table = levelXpRequirements();
    std::int64_t sum = 0;
    int level = 0;
    for (std::int64_t increment : table) {
        sum += increment;
        // Meeting a total exactly reaches the level: with increments 100 and 200, 299 is level 1
        // and 300 is level 2.
        if (sum > experience) break;
        ++level;
    }
    return level;
}

// Experience gathered since the current level began: with increments 100 and 200, 250 gives 150.
std::int64_t CharacterStats::GetLevelXp(std::int64_t experience) const {
    return experience - GetLevelTotalXpRequired(GetLevel(experience));
}

float CharacterStats::GetLevelProgress(std::int64_t experience) const {
    int level = GetLevel(experience);
    // The top level has no next increment to measure against, so it counts as full.
    if (level >= kLevelCount) return 1;
    float from = static_cast<float>(GetLevelTotalXpRequired(level));
    float to = static_cast<float>(GetLevelTotalXpRequired(level + 1));
    // Prevents a division by zero when both totals are the same as floats.
    if (to <= from) return 0;
    // With increments 100 and 200, 250 gives (250 - 100) / (300 - 100) = 0.75.
    return std::clamp((static_cast<float>(experience) - from) / (to - from), 0.0f, 1.0f);
}

// The amount may be negative; xp stays between 0 and maxXp(). Even an amount of 0 sets the flag
// and runs the level test.
void CharacterStats::AddXp(std::int64_t amount) {
    // Added without overflow: no total of the curve comes near the limits.
    xp = std::clamp<std::int64_t>(xp + std::clamp<std::int64_t>(amount, -maxXp() - 1, maxXp() + 1), 0, maxXp());
    hasSignificantChanges = true;
    int level = GetLevel();
    // Tests the level held now, not a change of level, so later calls report again.
    if (level >= 10)
        SocialIds::ReportAchievement(SocialIds::level_up_to_10());
    else if (level >= 5)
        SocialIds::ReportAchievement(SocialIds::level_up_to_5());
}

// Can only lower xp, and leaves hasSignificantChanges as it was.
void CharacterStats::ClampXp(std::int64_t limit) { xp = std::min(xp, limit); }

void CharacterStats::IncrementPrimaryAbility() {
    ++primaryAbility;
    OnSkillUpdate();
}

void CharacterStats::IncrementSpecialAbility() {
    ++specialAbility;
    OnSkillUpdate();
}

// Replaces the list's earlier index, so a list holds one entry however often it is raised.
void CharacterStats::AddBuff(std::int32_t buffList, std::int32_t buffIndex) {
    buffs[buffList] = buffIndex;
    OnSkillUpdate();
}

std::int32_t CharacterStats::BuffLevel(std::int32_t buffList) const {
    auto it = buffs.find(buffList);
    // Absence is -1 because 0 already stands for the first buff of the list.
    return it == buffs.end() ? -1 : it->second;
}

int CharacterStats::BuffPointsUsed() const {
    int used = 0;
    // Indexes start at 0, so index n stands for n + 1 points: lists at 0 and 2 use 1 + 3 = 4.
    for (const auto& [list, index] : buffs) used += index + 1;
    return used;
}

// The first weapon and special cost nothing, unlike the first buff of a list: weapon 2, special 1
// and one buff at index 0 use 2 + 1 + 1 = 4.
int CharacterStats::SkillSlotsUsed() const { return primaryAbility + specialAbility + BuffPointsUsed(); }

// Frees the spent points; xp and the skins stay.
void CharacterStats::Reset() {
    primaryAbility = 0;
    specialAbility = 0;
    hasVisitedShop = false;
    buffs.clear();
    hasSignificantChanges = true;
}

void CharacterStats::OnSkillUpdate() {
    hasSignificantChanges = true;
    if (SkillSlotsUsed() > 0) SocialIds::ReportAchievement(SocialIds::buy_first_skill());
}

// A skin already owned changes nothing, so no name is listed twice and the flag stays as it was.
void CharacterStats::AddSkin(const std::string& skin) {
    if (HasSkin(skin)) return;
    skins.push_back(skin);
    // Unviewed skins are kept as positions in skins, so code that inserts or removes skins must
    // shift these too, as Repair does.
    unviewedSkins.push_back(static_cast<std::int32_t>(skins.size()) - 1);
    hasSignificantChanges = true;
    if (skins.size() > 1) SocialIds::ReportAchievement(SocialIds::discover_new_skin());
}

bool CharacterStats::HasSkin(const std::string& skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

// Returns a reference into skins, which a later AddSkin may invalidate. The fallback is static so
// that its reference stays valid.
const std::string& CharacterStats::selectedSkin() const {
    static const std::string fallback = DEFAULT_SKIN_NAME;
    if (_selectedSkin < 0 || _selectedSkin >= GetSkinCount()) return fallback;
    return skins[static_cast<size_t>(_selectedSkin)];
}

const std::string& CharacterStats::SelectNextSkin() {
    int count = GetSkinCount();
    // Wraps at the end and also brings a negative index into range: with 3 skins, 2 becomes 0 and
    // -5 becomes 2.
    if (count > 0) _selectedSkin = ((_selectedSkin + 1) % count + count) % count;
    return selectedSkin();
}

const std::string& CharacterStats::SelectLastSkin() {
    // Without skins the index becomes 0 and selectedSkin gives its fallback.
    _selectedSkin = std::max(0, GetSkinCount() - 1);
    return selectedSkin();
}

// A skin that is not owned, or was viewed before, changes nothing.
void CharacterStats::ViewSkin(const std::string& skin) {
    auto owned = std::find(skins.begin(), skins.end(), skin);
    if (owned == skins.end()) return;
    auto index = static_cast<std::int32_t>(owned - skins.begin());
    if (auto it = std::find(unviewedSkins.begin(), unviewedSkins.end(), index); it != unviewedSkins.end())
        unviewedSkins.erase(it);
}

void CharacterStats::Repair() {
    xp = std::clamp<std::int64_t>(xp, 0, maxXp());
    primaryAbility = std::clamp(primaryAbility, 0, kMaxSkillPoints);
    specialAbility = std::clamp(specialAbility, 0, kMaxSkillPoints);
    std::erase_if(buffs, [](const auto& entry) { return entry.first < 0 || entry.second < 0; });
    // Index n costs n + 1 points, so the highest index is one below the point limit.
    for (auto& [list, index] : buffs) index = std::min(index, kMaxSkillPoints - 1);
    if (!HasSkin(DEFAULT_SKIN_NAME)) {
        // The default skin goes first, and every index moves up with the skins behind it.
        skins.insert(skins.begin(), DEFAULT_SKIN_NAME);
        // Negative indexes are not raised: -1 would become 0, point at the default skin and escape
        // the removal below.
        for (std::int32_t& index : unviewedSkins) index = index >= 0 ? index + 1 : index;
        if (_selectedSkin >= 0) ++_selectedSkin;
    }
    // Runs after the insertion, so that the indexes are tested against the final number of skins.
    std::erase_if(unviewedSkins, [&](std::int32_t index) { return index < 0 || index >= GetSkinCount(); });
    // The default skin is owned by now, so index 0 is valid.
    if (_selectedSkin < 0 || _selectedSkin >= GetSkinCount()) _selectedSkin = 0;
}

void CharacterStats::FitSkillTree(int weaponCount, int specialCount, const std::vector<int>& buffListLengths) {
    // With 3 weapons an index of 5 becomes 2. The inner max keeps the upper bound at 0 for an
    // empty list, as clamp needs bounds in order.
    primaryAbility = std::clamp(primaryAbility, 0, std::max(0, weaponCount - 1));
    specialAbility = std::clamp(specialAbility, 0, std::max(0, specialCount - 1));
    // Lists that the tree lacks or leaves empty go first; the clamp below would otherwise read
    // past the lengths or get an upper bound of -1.
    std::erase_if(buffs, [&](const auto& entry) {
        return entry.first < 0 || static_cast<size_t>(entry.first) >= buffListLengths.size() ||
               buffListLengths[static_cast<size_t>(entry.first)] <= 0;
    });
    for (auto& [list, index] : buffs) index = std::clamp(index, 0, buffListLengths[static_cast<size_t>(list)] - 1);
}

// Each length stands at its list's position, the same number that keys buffs.
void CharacterStats::FitSkillTree(const CharacterSkillTree& tree) {
    std::vector<int> lengths;
    lengths.reserve(tree.buffLists.size());
    for (const CharacterSkillTree::BuffList& list : tree.buffLists)
        lengths.push_back(static_cast<int>(list.buffs.size()));
    FitSkillTree(static_cast<int>(tree.weapons.size()), static_cast<int>(tree.specials.size()), lengths);
}

namespace {

// Null for an index outside the list as well as for an empty reference, so callers need one test.
template <class T>
T* At(const std::vector<Ref<T>>& list, std::int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

Item* CharacterStats::EquippedWeapon(const CharacterSkillTree& tree) const { return At(tree.weapons, primaryAbility); }

Item* CharacterStats::EquippedSpecial(const CharacterSkillTree& tree) const {
    return At(tree.specials, specialAbility);
}

// Gives at most one buff for each list, the one at its index and not those before it. Entries that
// do not fit the tree are skipped, so the result may be shorter than buffs.
std::vector<Buff*> CharacterStats::EquippedBuffs(const CharacterSkillTree& tree) const {
    std::vector<Buff*> equipped;
    for (const auto& [list, index] : buffs) {
        if (list < 0 || static_cast<size_t>(list) >= tree.buffLists.size()) continue;
        if (Buff* buff = At(tree.buffLists[static_cast<size_t>(list)].buffs, index)) equipped.push_back(buff);
    }
    return equipped;
}
