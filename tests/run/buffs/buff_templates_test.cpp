/*
 * Checks the shipped buff templates against the game's own asset folder, so a mistake in the data
 * fails here without starting the game. The fixture registers the types the templates may name,
 * points the content reader at the source assets and keeps the sound library as plain text; those
 * steps have to come before the first template is loaded. One test walks the folder and checks
 * what the listed buffs have in common: icons, sound and text. The other loads skill buffs by name
 * and rebuilds their description parameters from the numbers they play with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/describe_types.h"
#include "foundation/describe_types.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/content.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_texture.h"
#include "run/buffs/kinds/guard_buffs.h"
#include "run/buffs/kinds/loot_buffs.h"
#include "run/buffs/kinds/rule_buffs.h"
#include "run/describe_types.h"
#include "run/items_kit.h"
#include "run/pieces/currency.h"

namespace {

namespace fs = std::filesystem;

/// What the run scene's charge bar fills in a second; the charge-bar buffs' texts count from it.
constexpr float BAR_FILL_RATE = 0.25f;

std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + "%"; }

/// The buff templates as the skill trees and pick-ups name them, read from the game's own files.
class BuffTemplates : public ItemWorld {
protected:
    BuffTemplates() {
        Foundation::DescribeTypes();
        TypeOf<ParticleSystem>();
        TypeOf<SphereCollider>();
        TypeOf<BoxCollider>();
        Board::DescribeTypes();
        Run::DescribeTypes();
        // From here on template names resolve inside the source assets, so this has to stand
        // before any call of Load.
        Content::SetReader(Content::FolderReader(QM_SOURCE_ASSETS));
        // A picture counts when its source file is there.
        Codec<std::shared_ptr<UiSprite>>::SetLoader([](std::string_view name) -> std::shared_ptr<UiSprite> {
            if (!fs::exists(fs::path(QM_SOURCE_ASSETS) / (std::string(name) + ".svg"))) return nullptr;
            auto sprite = std::make_shared<UiSprite>();
            sprite->name = std::string(name);
            return sprite;
        });
        // If this file can't be opened the text stays empty, and then every sound check fails
        // instead of passing unnoticed.
        std::ifstream library(fs::path(QM_SOURCE_ASSETS) / "templates/app/singletons_sound.yaml");
        std::stringstream text;
        text << library.rdbuf();
        sounds = text.str();
    }
    // Loader and reader are set through static calls and would outlive the fixture, so both are
    // cleared for the tests that follow in the same process.
    ~BuffTemplates() override {
        Codec<std::shared_ptr<UiSprite>>::SetLoader({});
        Content::SetReader(nullptr);
    }
    // The default T serves checks that hold for any buff; naming a kind gives access to that
    // kind's own fields and also demands that the template really has that component.
    template <class T = Buff>
    T& Load(const std::string& name) {
        T* buff = Content::Template("templates/buffs/" + name).GetComponent<T>();
        EXPECT_NE(buff, nullptr) << name;
        return *buff;
    }
    /// Every buff template but the hex: it names its look, a hero's view, which loads only in the game (the buff
    /// play scripts show the hex).
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        const fs::path folder = fs::path(QM_SOURCE_ASSETS) / "templates/buffs";
        for (const auto& file : fs::directory_iterator(folder)) {
            const std::string name = file.path().stem().string();
            // These share the folder but are neither counted nor loaded; a new template that is no
            // buff has to be added here, or Load reports it.
            if (name == "buff_entry" || name == "hex_view" || name == "shield_flash" || name == "poison_cloud")
                continue;
            if (name == "hex") continue;
            names.push_back(name);
        }
        return names;
    }
    std::string sounds;
};

TEST_F(BuffTemplates, EveryBuffHasAnIconAGreyIconASoundOfTheLibraryAndAFilledDescription) {
    const std::vector<std::string> names = Names();
    // A loop over an empty list would pass, so a lower bound is set. New templates need no change
    // here, but dropping below 27 does.
    EXPECT_GE(names.size(), 27u);
    for (const std::string& name : names) {
        const Buff& buff = Load(name);
        EXPECT_NE(buff.GetIcon(), nullptr) << name;
        EXPECT_NE(buff.GetGrayscaleIcon(), nullptr) << name;
        // The brace before and the comma after pin the whole name, so "hit" is not satisfied by an
        // entry "hit_2". It also means library entries must keep this exact spelling, with the
        // name first.
        EXPECT_NE(sounds.find("{name: " + buff.sound + ","), std::string::npos) << name << ": " << buff.sound;
        if (buff.descriptionKey.empty()) continue;
        const std::string text = buff.description();
        EXPECT_NE(text, buff.descriptionKey) << name << ": the key has a text";
        // A brace still in the text is a placeholder that no description parameter filled.
        EXPECT_EQ(text.find('{'), std::string::npos) << name << ": " << text;
    }
}

// A template whose number and text parameters drift apart fails here, because the expected strings
// come from the number.
TEST_F(BuffTemplates, EachSkillTextStatesTheNumberItsTemplateHas) {
    for (const char* name : {"damage_shield_2", "damage_shield_3"}) {
        const DamageShield& shield = Load<DamageShield>(name);
        EXPECT_EQ(shield.descriptionParameters, std::vector<std::string>{std::to_string(shield.count())}) << name;
        EXPECT_EQ(shield.maxStacks(), shield.count()) << name;
    }
    for (const char* name : {"shield_stacks", "shield_stacks_2"}) {
        const ShieldStacks& stacks = Load<ShieldStacks>(name);
        ASSERT_NE(stacks.shieldBuffPrefab.get(), nullptr) << name;
        // The text gives the total the hero can then carry, not the increase: a shield maximum of
        // 1 raised by 2 has to read "3".
        const int carried = stacks.shieldBuffPrefab->maxStacks() + stacks.stacksIncrease();
        EXPECT_EQ(stacks.descriptionParameters, std::vector<std::string>{std::to_string(carried)}) << name;
    }
    for (const char* name : {"pick_pocket", "pick_pocket_2", "pick_pocket_3", "pick_pocket_4"}) {
        const PickPocket& thief = Load<PickPocket>(name);
        std::vector<std::string> expected;
        // The highest multiplier with a chance above zero decides the text, so the order of the
        // branches matters. A triple chance of 0.25 with no quadruple chance expects "25%" and
        // "2"; the plain kind has a single parameter.
        if (thief.quadrupleProbability > 0)
            expected = {Percent(thief.quadrupleProbability), "3"};
        else if (thief.trippleProbability > 0)
            expected = {Percent(thief.trippleProbability), "2"};
        else
            expected = {Percent(thief.probability)};
        EXPECT_EQ(thief.descriptionParameters, expected) << name;
        EXPECT_NE(thief.coinPrefab.get(), nullptr) << name;
    }
    for (const char* name : {"chargebar_buff", "chargebar_buff_2", "chargebar_buff_3"}) {
        const ChargebarBuff& charge = Load<ChargebarBuff>(name);
        // The share is relative to the bar's normal fill: a rate of 0.05 against 0.25 reads "20%".
        EXPECT_EQ(charge.descriptionParameters, std::vector<std::string>{Percent(charge.rate / BAR_FILL_RATE)}) << name;
    }
}

}  // namespace
