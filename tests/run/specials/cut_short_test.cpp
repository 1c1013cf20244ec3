/*
 * Cuts seven specials short, each once by the hero's death and once by the destruction of its
 * object, and checks that what they changed does not stay behind. Cuts() lists the fourteen
 * combinations, Make turns a name into an item, and the one parameterised test uses that item,
 * lets it work for a moment, ends it and runs on. The hero, the contact and the special may be
 * gone by the time they are checked, so the test reads them through references taken before the
 * cut.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/clock/time_manager.h"
#include "foundation/clock/time_scale.h"
#include "run/specials/berserk_item.h"
#include "run/specials/chicken_cluck.h"
#include "run/specials/dash_attack_item.h"
#include "run/specials/specials_kit.h"
#include "run/specials/teleport_attack_item.h"
#include "run/specials/throw_enemies_item.h"
#include "run/specials/time_dilation_item.h"
#include "run/summons/panda_cub.h"
#include "run/summons/panda_cub_item.h"

namespace {

/// Every special that stays at work, cut short by the hero's death or by the run being left (its object destroyed
/// with the scene): afterwards the time runs at full speed, the contact damage is the hero's own and no special
/// lingers; a death completes every one of them.
struct Cut {
    std::string special;
    bool death;
};

class CutShort : public SpecialsWorld, public ::testing::WithParamInterface<Cut> {
protected:
    CutShort() {
        GameObject& holder = GameObject::Create("time manager");
        TimeManager& time = holder.AddComponent<TimeManager>();
        Stepper& real = holder.AddComponent<Stepper>();
        real.ignoreGlobalTimescale = true;
        time.ignoreTimescaleStepper = &real;
        TimeScale::SetBase(1);
        auto cub = GameObject::CreateDetached("cub");
        // The component's address is taken before the cub moves into the world's templates, since
        // the local variable no longer owns it afterwards.
        cubPrefab = &cub->AddComponent<PandaCub>();
        world.AddRoot(std::move(cub), world.templates());
    }
    ~CutShort() override { TimeScale::SetBase(1); }

    RetainedItem& Make(const std::string& special) {
        GameObject& object = GameObject::Create(special);
        object.SetActive(false);
        RetainedItem* made = nullptr;
        if (special == "dash") {
            auto& dash = object.AddComponent<DashAttackItem>();
            dash.distance = 4;
            dash.duration = 2;
            made = &dash;
        } else if (special == "teleport") {
            auto& teleport = object.AddComponent<TeleportAttackItem>();
            teleport.cellTypes = {Cell::Type::Enemy};
            made = &teleport;
        } else if (special == "thrower") {
            made = &object.AddComponent<ThrowEnemiesItem>();
        } else if (special == "slow motion") {
            auto& slow = object.AddComponent<TimeDilationItem>();
            slow.fadeDuration = 0.2f;
            made = &slow;
        } else if (special == "cluck") {
            made = &object.AddComponent<ChickenCluck>();
        } else if (special == "berserk") {
            made = &object.AddComponent<BerserkItem>();
        } else {
            // Any name not matched above ends here, so a new special needs a branch of its own as
            // well as its name in Cuts().
            auto& cubs = object.AddComponent<PandaCubItem>();
            cubs.pandaCubPrefab = cubPrefab;
            made = &cubs;
        }
        made->blocksPlayerControls = special == "dash" || special == "teleport";
        made->canBeHurt = special != "dash";
        made->pauseLifebar = special == "teleport";
        object.SetActive(true);
        return *made;
    }

    PandaCub* cubPrefab = nullptr;
};

TEST_P(CutShort, LeavesTheGameAsItNeedsToBe) {
    const Cut cut = GetParam();
    Lay({{{0, 2}, Cell::Type::Enemy}, {{1, 4}, Cell::Type::Enemy}, {{0, 6}, Cell::Type::Enemy}});
    MakeHero();
    RetainedItem& special = Make(cut.special);
    Ref<RetainedItem> ref(special);
    player->UseItem(&special, false);
    // The special must still exist after this wait, because one branch below reaches for its
    // object; the dash, for one, has run 0.3 of its 2 seconds.
    Seconds(0.3f);
    // A death takes the hero's object away with it: what is left of it is read through references.
    Ref<Player> hero(*player);
    Ref<HealthEffector> touch(*contact);
    if (cut.death) {
        player->Kill(nullptr);
    } else {
        Destroy(special.gameObject());
    }
    Seconds(1);
    // These frames count real time, 120 / 60 = 2 seconds, so a slow motion still easing back has
    // time to finish its 0.2 second fade.
    for (int i = 0; i < 120; ++i) world.Frame(1.0f / 60);  // and a real second on
    EXPECT_FALSE(ref);
    EXPECT_NEAR(TimeScale::base(), 1, 1e-4f);
    if (HealthEffector* own = touch.get()) {
        EXPECT_EQ(own->healthEffect, -1);
    }
    if (cut.death) {
        if (Player* body = hero.get()) {
            EXPECT_TRUE(body->retainedItems.empty()) << "a death completes it";
        }
        // An entry in the list may outlast its cub, so an empty reference passes as well as a
        // finished cub.
        for (const Ref<PandaCub>& cub : PandaCub::activeCubs()) EXPECT_TRUE(!cub || cub->finished);
    }
}

std::vector<Cut> Cuts() {
    std::vector<Cut> cuts;
    for (const char* special : {"dash", "teleport", "thrower", "slow motion", "cluck", "berserk", "panda cub"})
        for (const bool death : {true, false}) cuts.push_back({special, death});
    return cuts;
}

INSTANTIATE_TEST_SUITE_P(EverySpecial, CutShort, ::testing::ValuesIn(Cuts()), [](const auto& info) {
    // GoogleTest accepts no spaces in a test name, so slow motion with the run left becomes
    // slow_motion_left.
    std::string name = info.param.special + (info.param.death ? "_death" : "_left");
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

}  // namespace
