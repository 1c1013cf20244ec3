/*
 * Checks which line the shop keeper says for a visit or a purchase, and in what order lines come
 * back. The fixture writes small text resources into a temporary folder and feeds the random draw
 * from a list, so each choice can be foretold. A draw picks the resource, and a cycle kept for
 * each resource picks the line in it. The draw hook and the cycles are static, so they are reset
 * around every test. The last test needs none of this, because a key list carries its own place.
 */
#include "screens/shop/old_woman_quips.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/resources.h"
#include "progression/save/sample_saves.h"
#include "run/player/player.h"

namespace {

/// The keeper's English line resources in a folder of their own, with the game's random draw replaced by a list.
class KeeperLines : public ::testing::Test {
protected:
    KeeperLines() {
        Resources::ClearRoots();
        Resources::AddRoot(folder.path);
        Write("all", "all 1\nall 2\n");
        Write("all_male", "male 1\n");
        Write("all_female", "female 1\n");
        Write("characters/ninja", "ninja 1\n");
        Write("first_visit", "first 1\n");
        Write("purchase_quips", "bought 1\nbought 2\n");
        Write("purchase_weapon_quips", "sharp 1\n");
        OldWomanQuips::ResetCycles();
        // Hands out the listed draws from the front, then 0.99 once the list is empty. The
        // function holds a pointer to this fixture, so the destructor has to clear it before the
        // fixture is gone.
        OldWomanQuips::draw = [this] {
            float value = draws.empty() ? 0.99f : draws.front();
            if (!draws.empty()) draws.erase(draws.begin());
            return value;
        };
        hero.characterName = "Ninja";
        hero.gender = Player::Gender::Male;
    }
    ~KeeperLines() override {
        OldWomanQuips::draw = {};
        OldWomanQuips::ResetCycles();
        Resources::ClearRoots();
    }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::path file = folder.path / "text" / "old woman quips" / (name + ".txt");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    SampleSaves::Folder folder{"keeper-lines"};
    std::vector<float> draws;
    OldWomanQuips quips;
    Player hero;
};

TEST_F(KeeperLines, ANormalGreetingPicksTheHeroTheKindOrEveryoneByTheDraw) {
    struct Case {
        Player::Gender gender;
        float draw;
        const char* line;
    } cases[] = {
        {Player::Gender::Male, 0.1f, "ninja 1"}, {Player::Gender::Male, 0.35f, "male 1"},
        {Player::Gender::Male, 0.9f, "all 1"},   {Player::Gender::Female, 0.35f, "female 1"},
        {Player::Gender::None, 0.35f, "all 2"},
    };
    // The cycles run on from case to case, so the order of the cases matters. The draw of 0.9 uses
    // up "all 1". A hero of no gender has no resource for the kind, so 0.35 falls through to the
    // lines for everyone and gets "all 2".
    for (const Case& c : cases) {
        hero.gender = c.gender;
        draws = {c.draw};
        EXPECT_EQ(quips.GetQuip(hero, OldWomanQuips::VisitType::Normal), c.line) << "draw " << c.draw;
    }
}

TEST_F(KeeperLines, EachResourceCyclesFromItsFirstLineAndSkipsBlankOnes) {
    // The text mixes an empty line, a line of spaces, a Windows line ending and a last line
    // without an ending. Three lines remain, so the fourth call is back at the first.
    Write("quick_return", "back 1\n\n   \nback 2\r\nback 3");
    std::vector<std::string> lines;
    for (int i = 0; i < 5; ++i) lines.push_back(quips.GetQuip(hero, OldWomanQuips::VisitType::QuickReturn));
    EXPECT_EQ(lines, (std::vector<std::string>{"back 1", "back 2", "back 3", "back 1", "back 2"}));
    EXPECT_EQ(quips.GetQuip(hero, OldWomanQuips::VisitType::FirstTime), "first 1") << "each resource has its own cycle";
}

TEST_F(KeeperLines, AResourceWithoutLinesGivesNothing) {
    // A resource that holds only blank lines gives the same empty result as one that does not
    // exist.
    Write("advert_available", "\n \n");
    EXPECT_EQ(quips.GetQuip(hero, OldWomanQuips::VisitType::AdvertAvailable), "");
    EXPECT_EQ(OldWomanQuips::NextEnglishLine("no such resource"), "");
}

TEST_F(KeeperLines, AWeaponPurchaseSometimesPraisesTheWeapon) {
    // The low draw of 0.1 picks the weapon lines and 0.5 the general ones. The last two calls
    // share the general cycle, hence "bought 1" and then "bought 2".
    draws = {0.1f, 0.5f};
    EXPECT_EQ(quips.GetPurchaseQuip(true), "sharp 1");
    EXPECT_EQ(quips.GetPurchaseQuip(true), "bought 1");
    EXPECT_EQ(quips.GetPurchaseQuip(false), "bought 2") << "other purchases never draw";
}

TEST(KeeperKeyLists, ListsCycleAndWrap) {
    OldWomanQuips::i18nQuipList list{{"shop_quip_general1", "shop_quip_general2"}};
    EXPECT_EQ(list.NextQuip(), "What's the weather like out there?");
    EXPECT_EQ(list.NextQuip(), "What can I get you?");
    EXPECT_EQ(list.NextQuip(), "What's the weather like out there?");
    // The index names the line to give next. With two entries, -1 wraps to 1, which gives the
    // second line, and the step after it wraps to 0.
    list.index = -1;
    EXPECT_EQ(list.NextQuip(), "What can I get you?") << "a negative place wraps into the list";
    EXPECT_EQ(list.index, 0);
}

}  // namespace
