/*
 * Runs the skill tree against a small scene built from YAML text held in memory, with a real save
 * in a temporary folder. Initialize builds the buttons from the save and the hero; a click puts a
 * question to the confirmation panel, and Confirm tries the purchase. A purchase needs both a free
 * skill point and enough gold, and it rebuilds the tree. The tests change the level, gold and
 * bought skills in the save, then read back the button states, the child counts and the save
 * itself.
 */
#include "screens/skill_tree/skill_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "foundation/clock/stepper.h"
#include "foundation/core/base_scene.h"
#include "foundation/core/dont_destroy_on_load.h"
#include "platform/scene/content.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "progression/save/sample_saves.h"
#include "progression/save/storage.h"
#include "run/buffs/buff.h"
#include "run/health/has_health.h"
#include "run/items/character_skill_tree.h"
#include "run/items/inventory.h"
#include "run/items/item.h"
#include "run/player/player.h"
#include "screens/skill_tree/skill_tree_button.h"
#include "screens/skill_tree/skill_tree_confirmation.h"

namespace {

using State = SkillTreeButton::State;

/// A hero with three weapons, two specials and two buff lists (of two and of one), each skill 100 gold more than the
/// one before, and a tree whose buff grid keeps three rows, so the short lists are filled up with blank places.
class SkillTreeScreen : public ::testing::Test {
protected:
    SkillTreeScreen() {
        // The scene and templates below name their components as text. Each type named there gets
        // a TypeOf call before the scene is loaded, so a component added to the YAML needs one
        // here as well.
        TypeOf<Player>();
        TypeOf<HasHealth>();
        TypeOf<Inventory>();
        TypeOf<CharacterSkillTree>();
        TypeOf<Item>();
        TypeOf<Buff>();
        TypeOf<Button>();
        TypeOf<SkillTree>();
        TypeOf<SkillTreeButton>();
        TypeOf<SkillTreeBlank>();
        TypeOf<SkillTreeConfirmation>();
        TypeOf<Stepper>();
        TypeOf<BaseScene>();
        // The class keyword makes the name mean the type even where a function of the same name is
        // in scope.
        TypeOf<class DontDestroyOnLoad>();
        docs["templates/singletons.yaml"] = "tag: default stepper\ncomponents: {DontDestroyOnLoad: {}, Stepper: {}}\n";
        const char* skills[][2] = {{"w0", "Item"}, {"w1", "Item"}, {"w2", "Item"}, {"s0", "Item"},
                                   {"s1", "Item"}, {"b0", "Buff"}, {"b1", "Buff"}, {"b2", "Buff"}};
        // Prices follow the order of the list: w0 costs 100, w1 200, w2 300, s0 400, s1 500 and
        // the three buffs 600 to 800. The gold checks below count on w1 costing 200, so a new
        // skill belongs at the end.
        int price = 100;
        for (auto [name, kind] : skills) {
            docs[std::string("templates/") + name + ".yaml"] = std::string("components: {") + kind +
                                                               ": {purchaseCost: " + std::to_string(price) +
                                                               ", requiredLevel: 1}}\n";
            price += 100;
        }
        docs["templates/button.yaml"] = "components: {Button: {}, SkillTreeButton: {button: /}}\n";
        docs["templates/blank.yaml"] = "components: {SkillTreeBlank: {}}\n";
        docs["scenes/tree.yaml"] = R"(
objects:
  hero:
    tag: hero
    components:
      HasHealth: {maxHealth: 1}
      Player: {characterName: Ninja, inventory: /hero}
      Inventory: {skillTree: /hero}
      CharacterSkillTree:
        weapons: [templates/w0, templates/w1, templates/w2]
        specials: [templates/s0, templates/s1]
        buffLists: [{buffs: [templates/b0, templates/b1]}, {buffs: [templates/b2]}]
  tree:
    tag: tree
    components:
      SkillTree: {buttonPrefab: templates/button, emptyItemPrefab: templates/blank, weaponSkillBranch: /tree/weapons,
                  specialSkillBranch: /tree/specials, buffLayout: /tree/buffs, confirmationPanel: /panel,
                  buffColumnLength: 3}
    children: {weapons: {}, specials: {}, buffs: {}}
  panel: {tag: panel, components: {SkillTreeConfirmation: {}}}
  scene controller: {tag: scene controller, components: {BaseScene: {singletonsPrefab: templates/singletons}}}
)";
        // Serves scenes and templates from the docs map and reports other paths as absent. The
        // reader points at this fixture, so the destructor replaces it.
        Content::SetReader([this](const std::string& path) -> std::optional<std::string> {
            if (auto it = docs.find(path); it != docs.end()) return it->second;
            return std::nullopt;
        });
        Content::Install(world);
        Resources::ClearRoots();
        Resources::AddRoot(folder.path);
        DataFolder::Set(folder.path);
        // The old storage instance is dropped after the data folder changes, so that the save used
        // from here on belongs to this test's folder.
        Storage::DropInstance();
        // A character has to exist before stats() is used, since that dereferences the current
        // character without a check.
        save().AddCharacter(Character::Ninja);
        save().currency = 10000;
        world.LoadScene("tree");
        // The scene gets its frames before the lookups below, which dereference what they find.
        world.Frame(0.02f);
        world.Frame(0.02f);
        tree = World::Current().FindWithTag("tree")->GetComponent<SkillTree>();
        panel = World::Current().FindWithTag("panel")->GetComponent<SkillTreeConfirmation>();
        hero = World::Current().FindWithTag("hero")->GetComponent<Player>();
    }
    ~SkillTreeScreen() override {
        Content::SetReader({});
        Resources::ClearRoots();
        Storage::DropInstance();
    }

    Save& save() { return Storage::instance().save(); }
    CharacterStats& stats() { return *save().GetCurrentCharacter(); }
    // Gives the hero exactly the experience that the level needs and rebuilds the tree. Bought
    // skills stay as they are, so a test that wants some sets them first.
    void AtLevel(int level) {
        stats().xp = stats().GetLevelTotalXpRequired(level);
        Build();
    }
    // Rebuilds from the save, then runs a frame so that the tree has settled before its states or
    // children are read.
    void Build() {
        tree->Initialize(save(), *hero);
        world.Frame(0.02f);
    }
    /// The state of each button in build order: weapons, specials, then the buffs list by list.
    std::vector<State> States() {
        std::vector<State> states;
        for (const auto& button : tree->buttons()) states.push_back(button->GetState());
        return states;
    }
    size_t Children(const std::string& branch) {
        const Ref<GameObject>& parent = branch == "weapons"    ? tree->weaponSkillBranch
                                        : branch == "specials" ? tree->specialSkillBranch
                                                               : tree->buffLayout;
        return parent->transform().childCount();
    }

    std::map<std::string, std::string> docs;
    SampleSaves::Folder folder{"skill-tree"};
    World world;
    SkillTree* tree = nullptr;
    SkillTreeConfirmation* panel = nullptr;
    Player* hero = nullptr;
};

// Short names let each expected row read as a table of eight: three weapons, two specials, then b0
// and b1 of the first buff list and b2 of the second.
constexpr State U = State::Unavailable, A = State::Available, L = State::LockedIn;

TEST_F(SkillTreeScreen, ButtonStatesFollowTheLevelAndWhatIsBought) {
    // The weapon and special numbers are the highest place owned, with 0 for the starting one. The
    // map goes from a buff list to the highest place owned in it, so {0, 0} means that the first
    // buff of the first list is bought, and an empty map means no buffs.
    struct Case {
        int level;
        int weapons, specials;
        std::map<int, int> buffs;
        std::vector<State> expected;
    } cases[] = {
        // Level 1: no point, so only the starting weapon and special are lit.
        {1, 0, 0, {}, {L, U, U, L, U, U, U, U}},
        // Level 3: the next of every branch and the first of every buff list are for sale.
        {3, 0, 0, {}, {L, A, U, L, A, A, U, A}},
        // Two points spent of two: nothing more is for sale.
        {3, 1, 0, {{0, 0}}, {L, L, U, L, U, L, U, U}},
        // One point left: the next steps of what was bought open up.
        {4, 1, 0, {{0, 0}}, {L, L, A, L, A, L, A, A}},
    };
    // Points are the level less one, less what was bought. At level 4 that is three points, of
    // which weapon 1 and the first buff use two. The point left puts w2, s1, b1 and b2 on sale.
    for (const Case& c : cases) {
        stats().primaryAbility = c.weapons;
        stats().specialAbility = c.specials;
        stats().buffs = c.buffs;
        // This comes after the purchases are set, because the buttons take their states during the
        // rebuild.
        AtLevel(c.level);
        EXPECT_EQ(States(), c.expected) << "level " << c.level;
        EXPECT_EQ(tree->points(), stats().SkillSlotsAvailable());
    }
}

TEST_F(SkillTreeScreen, RebuildsLeaveOneSetOfButtonsAndBlankPlaces) {
    AtLevel(3);
    const size_t buffs = Children("buffs");
    EXPECT_EQ(buffs, 6u) << "two lists of three rows: three buffs and three blank places";
    EXPECT_EQ(tree->blankCount(), 3);
    // If a rebuild left the old places behind, four more would take the buff grid from 6 children
    // to 30.
    for (int i = 0; i < 4; ++i) Build();
    EXPECT_EQ(Children("buffs"), buffs);
    EXPECT_EQ(Children("weapons"), 3u);
    EXPECT_EQ(Children("specials"), 2u);
    EXPECT_EQ(tree->blankCount(), 3);

    // A purchase rebuilds the tree too.
    tree->ClickWeapon(1);
    panel->Confirm();
    world.Frame(0.02f);
    EXPECT_EQ(Children("buffs"), buffs);
    EXPECT_EQ(Children("weapons"), 3u);
}

TEST_F(SkillTreeScreen, ConfirmingTwiceBuysOnceAndChargesOnce) {
    AtLevel(2);  // one point
    int purchases = 0;
    tree->onPurchase.Add(nullptr, std::function<void(bool)>([&](bool) { ++purchases; }));
    const int gold = save().currency;
    tree->ClickWeapon(1);
    panel->Confirm();
    // The question stays on the panel after the first Confirm, so this one asks for the same
    // weapon again. The only point is gone by then, and the gold stays at 10000 - 200 = 9800.
    panel->Confirm();
    world.Frame(0.02f);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(stats().primaryAbility, 1);
    EXPECT_EQ(save().currency, gold - 200);
    EXPECT_EQ(stats().SkillSlotsAvailable(), 0);

    // The question about the next weapon is still on screen from before: with no point left it buys nothing.
    tree->ClickWeapon(2);
    // There is gold to spare for this weapon at 300, so it is the missing point that stops the
    // purchase.
    panel->Confirm();
    EXPECT_EQ(stats().primaryAbility, 1);
    EXPECT_EQ(save().currency, gold - 200);
    EXPECT_EQ(stats().SkillSlotsAvailable(), 0);
}

TEST_F(SkillTreeScreen, AQuestionLeftOpenAcrossAPurchaseCannotSpendThePointTwice) {
    AtLevel(2);  // one point, two skills for sale
    tree->ClickSpecial(1);
    // This question takes the place of the one about the special, so the next Confirm buys the
    // weapon.
    tree->ClickWeapon(1);
    panel->Confirm();  // buys the weapon with the only point
    tree->ClickSpecial(1);
    panel->Confirm();  // the special was for sale when asked about before, but not now
    EXPECT_EQ(stats().specialAbility, 0);
    EXPECT_EQ(stats().SkillSlotsUsed(), 1);
}

TEST_F(SkillTreeScreen, TooLittleGoldBuysNothingAndTellsTheShop) {
    AtLevel(3);
    // One gold short of the price. The refusal must leave the points alone as well, so both points
    // of level 3 are still there afterwards.
    save().currency = 199;
    int fails = 0;
    Save::onCreditCheckFail.Add(nullptr, std::function<void()>([&] { ++fails; }));
    tree->ClickWeapon(1);  // costs 200
    panel->Confirm();
    EXPECT_EQ(stats().primaryAbility, 0);
    EXPECT_EQ(save().currency, 199);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(stats().SkillSlotsAvailable(), 2);

    save().currency = 200;
    // A refused purchase keeps its question, and each Confirm looks at the gold afresh, so no
    // second click is needed.
    panel->Confirm();  // the same question, now affordable
    EXPECT_EQ(stats().primaryAbility, 1);
    EXPECT_EQ(save().currency, 0);
}

TEST_F(SkillTreeScreen, BuyingABuffOpensTheNextOfItsList) {
    AtLevel(3);
    // The two numbers are the buff list and the place in it, both counted from 0.
    tree->Click({SkillTree::Branch::Buff, 0, 0});
    panel->Confirm();
    EXPECT_EQ(stats().BuffLevel(0), 0);
    // Against the level 3 row with nothing bought, b0 turns from available to locked in and b1
    // from unavailable to available. One of the two points is left, so w1, s1 and b2 stay on sale.
    EXPECT_EQ(States(), (std::vector<State>{L, A, U, L, A, L, A, A}));
}

}  // namespace
