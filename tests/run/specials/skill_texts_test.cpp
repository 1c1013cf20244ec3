// The heroes' skill trees as the shop reads them from the game's own files: every step has a text of the game's table
// with its numbers filled in, those numbers are the ones the templates play with, every skill of the table has a place
// in some tree, and the prices run from about 100 to about 1000 gold over at least fourteen steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "platform/scene/content.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_texture.h"
#include "run/buffs/buff.h"
#include "run/items/character_skill_tree.h"
#include "run/items/homing_missiles_item.h"
#include "run/items/multi_throw_item.h"
#include "run/items/quick_shot_item.h"
#include "run/items/throw_item.h"
#include "run/items_kit.h"
#include "run/projectiles/projectile.h"
#include "run/specials/berserk_item.h"
#include "run/specials/dash_attack_item.h"
#include "run/specials/teleport_attack_item.h"
#include "run/specials/throw_enemies_item.h"
#include "run/specials/time_dilation_item.h"
#include "run/summons/gremlin_throw_item.h"
#include "run/summons/gremlins_item.h"
#include "run/summons/panda_cub_item.h"

namespace {

namespace fs = std::filesystem;

// Both tests build a tree's path from these names, "templates/heroes/" + name + "_skills", so a
// hero missing here has neither texts nor prices checked, and a skill found in that tree alone is
// reported as having no place.
constexpr const char* HEROES[] = {"ninja", "archer", "warlock",  "amazon", "wizard",
                                  "monk",  "sumo",   "werewolf", "panda"};
/// A board row is three units deep; the default clock runs two units a second.
constexpr float ROW = 3;
// Divides the durations that templates hold in clock units: at two units a second, a duration of
// 12 has to read "6" in the text.
constexpr float UNITS_PER_SECOND = 2;

std::string Whole(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

/// Rows a thrown thing reaches up the board.
std::string Rows(float depth) { return Whole(depth / ROW); }

// Works on the real templates but not on real pictures. The content reader and the sprite loader
// it sets are static, so they hold for the whole process and the destructor has to take them back.
class SkillTexts : public ItemWorld {
public:
    SkillTexts() {
        // Comes before the first template is asked for: Load and the tests look for components by
        // their type.
        GameSetup::DescribeTypes();
        Content::SetReader(Content::FolderReader(QM_SOURCE_ASSETS));
        // Stands in for picture loading: a sprite gets its name and nothing else, so templates
        // that refer to sprites can be read without an image being opened.
        Codec<std::shared_ptr<UiSprite>>::SetLoader([](std::string_view name) -> std::shared_ptr<UiSprite> {
            auto sprite = std::make_shared<UiSprite>();
            sprite->name = std::string(name);
            return sprite;
        });
    }
    ~SkillTexts() override {
        // An empty loader and a null reader undo the constructor, so a later test in the same
        // process does not go on reading through this fixture's settings.
        Codec<std::shared_ptr<UiSprite>>::SetLoader({});
        Content::SetReader(nullptr);
    }
    // Finds the component of type T on an item's template; T may be a base, as in Load<Item>. It
    // hands out a reference and so cannot return null: a template without the component throws,
    // and googletest reports that as a failure with the name in it.
    template <class T>
    const T& Load(const std::string& name) {
        const T* found = Content::Template("templates/items/" + name).GetComponent<T>();
        if (!found) throw std::runtime_error(name + " is not the item it should be");
        return *found;
    }
};

TEST_F(SkillTexts, EveryStepHasAFilledTextAPriceAndEverySkillHasAPlace) {
    // Collects the keys of all nine heroes and is checked after the loop, because a skill needs a
    // place in just one of the trees.
    std::set<std::string> placed;
    for (const char* hero : HEROES) {
        SCOPED_TRACE(hero);
        const auto* tree =
            Content::Template(std::string("templates/heroes/") + hero + "_skills").GetComponent<CharacterSkillTree>();
        ASSERT_NE(tree, nullptr);
        std::vector<const Purchasable*> steps;
        // Notes the key as placed and checks its text. A text equal to its key counts as missing,
        // and a brace left in it means a parameter was not filled in. It uses EXPECT, so one bad
        // text does not hide the others.
        auto text = [&](const std::string& key, const std::string& shown) {
            placed.insert(key);
            EXPECT_NE(shown, key) << "the key has a text";
            EXPECT_EQ(shown.find('{'), std::string::npos) << key << ": " << shown;
        };
        for (const auto* list : {&tree->weapons, &tree->specials}) {
            ASSERT_GE(list->size(), 3u);
            for (size_t i = 0; i < list->size(); ++i) {
                const Item* item = (*list)[i].get();
                // ASSERT, because the next line dereferences the item. A failure here ends the
                // whole test, including the heroes still to come.
                ASSERT_NE(item, nullptr);
                text(item->descriptionKey, item->description());
                // The first entry of a list has its text checked but is not counted as a step, so
                // its price plays no part below. Two lists of three entries give 2 + 2 = 4 steps,
                // which leaves at least ten for the buffs to reach fourteen.
                if (i > 0) steps.push_back(item);
            }
        }
        // Buffs have no such first entry: the whole of a column counts as steps.
        for (const CharacterSkillTree::BuffList& column : tree->buffLists)
            for (const Ref<Buff>& ref : column.buffs) {
                const Buff* buff = ref.get();
                ASSERT_NE(buff, nullptr);
                text(buff->descriptionKey, buff->description());
                steps.push_back(buff);
            }
        EXPECT_GE(steps.size(), 14u) << "a choice for the ten skill points";
        // The cheapest starts above any expected price (1 << 30 is 1073741824) and the dearest at
        // 0, so the first step replaces both. With no steps at all they keep these values and the
        // price checks fail.
        int cheapest = 1 << 30, dearest = 0;
        for (const Purchasable* step : steps) {
            cheapest = std::min(cheapest, step->purchaseCost());
            dearest = std::max(dearest, step->purchaseCost());
        }
        // The lower end is exact, while the dearest step may lie anywhere from 900 to 1000, both
        // included. The bounds hold for each hero on its own, not for all the trees together.
        EXPECT_EQ(cheapest, 100);
        EXPECT_GE(dearest, 900);
        EXPECT_LE(dearest, 1000);
    }
    // The check runs one way: a key listed here must turn up in some tree, but a key that a tree
    // has and this list lacks passes unnoticed. A new skill therefore has to be added here by
    // hand.
    for (const char* key : {"skill_description_chargebar_buff",
                            "skill_description_ghost_amulet1",
                            "skill_description_ghost_amulet2",
                            "skill_description_collector_weapons",
                            "skill_description_helmet1",
                            "skill_description_helmet2",
                            "skill_description_lifebar_buff1",
                            "skill_description_lifebar_buff2",
                            "skill_description_pickpocket_a",
                            "skill_description_pickpocket_b",
                            "skill_description_shield_a",
                            "skill_description_shield_b",
                            "skill_description_shield_stacks",
                            "skill_description_special_retain_charge",
                            "skill_description_weapon_pickup_charge",
                            "skill_description_poison_immunity",
                            "skill_description_dash",
                            "skill_description_gremlins",
                            "skill_description_homing_missiles",
                            "skill_description_quick_shot",
                            "skill_description_teleport",
                            "skill_description_teleport_alt",
                            "skill_description_throw_enemies",
                            "skill_description_time_dilation",
                            "skill_description_panda_cub"})
        EXPECT_TRUE(placed.count(key)) << key << " has no place in any tree";
}

// Works out each number again from the fields the item plays with and compares it, as a string,
// with the parameter stored beside the text. Changing a template's field without its parameter, or
// the other way round, fails here.
TEST_F(SkillTexts, EachTextStatesTheNumberItsTemplateHas) {
    // The frenzy's reach: rows its claws rake up the lanes beside the Werewolf.
    auto frenzy = [](const Item& special) {
        std::vector<Projectile*> claws;
        special.gameObject().GetComponentsInChildren<Projectile>(claws, true);
        float reach = 0;
        // The claw that goes furthest decides. A reach of 3 units gives "1" and 6 gives "2"; an
        // item without projectiles gives "0".
        for (const Projectile* claw : claws) reach = std::max(reach, claw->distance.z);
        return Rows(reach);
    };
    // The path serves both to load the item and to label a failure. The number is worked out only
    // when the loop calls the function, which gets the fixture so that it can use Load.
    struct Case {
        const char* item;
        std::function<std::string(SkillTexts&)> number;
    };
    // The unit differs by kind. Ticks, shuriken counts and the distances of the dash and the
    // gremlin wave go in as they are, durations on the board's clock are divided by its rate, and
    // depths in units become rows.
    const std::vector<Case> cases = {
        {"ninja/special", [](SkillTexts& t) { return Whole(t.Load<TeleportAttackItem>("ninja/special").ticks); }},
        {"ninja/special_2", [](SkillTexts& t) { return Whole(t.Load<TeleportAttackItem>("ninja/special_2").ticks); }},
        {"ninja/special_3",
         [](SkillTexts& t) { return Whole(t.Load<TeleportAttackItem>("ninja/special_3").throwShurikensOnComplete); }},
        {"archer/special", [](SkillTexts& t) { return Whole(t.Load<QuickShotItem>("archer/special").ticks); }},
        {"archer/special_2", [](SkillTexts& t) { return Whole(t.Load<QuickShotItem>("archer/special_2").ticks); }},
        {"archer/special_3", [](SkillTexts& t) { return Whole(t.Load<QuickShotItem>("archer/special_3").ticks); }},
        {"warlock/special", [](SkillTexts& t) { return Whole(t.Load<GremlinsItem>("warlock/special").distance); }},
        {"warlock/special_2", [](SkillTexts& t) { return Whole(t.Load<GremlinsItem>("warlock/special_2").distance); }},
        {"warlock/special_3",
         [](SkillTexts& t) {
             float run = 0;
             // These distances are in board units, unlike GremlinsItem's, which already counts
             // rows. The longest run is the one stated: with depths of 10, 12 and 10 it would be
             // 12 / 3 = "4".
             for (const Vec3& gremlin : t.Load<GremlinThrowItem>("warlock/special_3").gremlinDistances)
                 run = std::max(run, gremlin.z);
             return Rows(run);
         }},
        {"amazon/special", [](SkillTexts& t) { return Whole(t.Load<DashAttackItem>("amazon/special").distance); }},
        {"amazon/special_2", [](SkillTexts& t) { return Whole(t.Load<DashAttackItem>("amazon/special_2").distance); }},
        {"amazon/special_3", [](SkillTexts& t) { return Whole(t.Load<DashAttackItem>("amazon/special_3").distance); }},
        {"wizard/special", [](SkillTexts& t) { return Whole(t.Load<HomingMissilesItem>("wizard/special").ticks); }},
        {"wizard/special_2", [](SkillTexts& t) { return Whole(t.Load<HomingMissilesItem>("wizard/special_2").ticks); }},
        {"wizard/special_3", [](SkillTexts& t) { return Whole(t.Load<HomingMissilesItem>("wizard/special_3").ticks); }},
        // Slow motion's timer runs on real seconds.
        {"monk/special", [](SkillTexts& t) { return Whole(t.Load<TimeDilationItem>("monk/special").duration); }},
        {"monk/special_2", [](SkillTexts& t) { return Whole(t.Load<TimeDilationItem>("monk/special_2").duration); }},
        {"monk/special_3", [](SkillTexts& t) { return Whole(t.Load<TimeDilationItem>("monk/special_3").duration); }},
        {"sumo/special",
         [](SkillTexts& t) { return Whole(t.Load<ThrowEnemiesItem>("sumo/special").duration / UNITS_PER_SECOND); }},
        {"sumo/special_2",
         [](SkillTexts& t) { return Whole(t.Load<ThrowEnemiesItem>("sumo/special_2").duration / UNITS_PER_SECOND); }},
        {"sumo/special_3",
         [](SkillTexts& t) { return Whole(t.Load<ThrowEnemiesItem>("sumo/special_3").duration / UNITS_PER_SECOND); }},
        {"werewolf/special_2",
         [&](SkillTexts& t) { return frenzy(*t.Load<BerserkItem>("werewolf/special_2").temporarySpecial.get()); }},
        {"werewolf/special_3",
         [&](SkillTexts& t) { return frenzy(*t.Load<BerserkItem>("werewolf/special_3").temporarySpecial.get()); }},
        {"panda/special",
         [](SkillTexts& t) { return Whole(t.Load<PandaCubItem>("panda/special").pandaDuration / UNITS_PER_SECOND); }},
        {"panda/special_2",
         [](SkillTexts& t) { return Whole(t.Load<PandaCubItem>("panda/special_2").pandaDuration / UNITS_PER_SECOND); }},
        {"panda/special_3",
         [](SkillTexts& t) { return Whole(t.Load<PandaCubItem>("panda/special_3").pandaDuration / UNITS_PER_SECOND); }},
    };
    for (const Case& c : cases) {
        const Item& item = Load<Item>(c.item);
        // Comparing whole vectors also fixes the count: an item with no parameter, or with two,
        // fails even if the first one is right.
        EXPECT_EQ(item.descriptionParameters, std::vector<std::string>{c.number(*this)}) << c.item;
    }
    // The berserk's first step: the frenzy rakes one row, which the text without a number says.
    const BerserkItem& berserk = Load<BerserkItem>("werewolf/special");
    EXPECT_EQ(berserk.descriptionKey, "item_description_claw_special_a");
    EXPECT_EQ(frenzy(*berserk.temporarySpecial.get()), "1");

    // A weapon's upgrade says how many rows up the lane it throws.
    for (const char* hero : HEROES) {
        const auto* tree =
            Content::Template(std::string("templates/heroes/") + hero + "_skills").GetComponent<CharacterSkillTree>();
        for (const Ref<Item>& ref : tree->weapons) {
            const Item& weapon = *ref.get();
            // A weapon without parameters has a text that states no number, so there is nothing to
            // compare. The first test still checks that its text exists.
            if (weapon.descriptionParameters.empty()) continue;
            std::vector<Projectile*> thrown;
            weapon.gameObject().GetComponentsInChildren<Projectile>(thrown, true);
            float reach = 0;
            // As with the claws, the furthest of the projectiles on the weapon and its children
            // sets the number, so a weapon that throws several things states its longest throw.
            for (const Projectile* one : thrown) reach = std::max(reach, one->distance.z);
            EXPECT_EQ(weapon.descriptionParameters, std::vector<std::string>{Rows(reach)})
                << weapon.gameObject().name << " of the " << hero;
        }
    }
}

}  // namespace
