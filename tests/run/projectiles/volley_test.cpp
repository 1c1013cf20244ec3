#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "board/game_board.h"
#include "board/level/board_section_v2.h"
#include "board/level/level_v2.h"
#include "platform/scene/scene.h"
#include "run/health/health_effector.h"
#include "run/items/homing_missiles_item.h"
#include "run/items/quick_shot_item.h"
#include "run/items_kit.h"
#include "run/projectiles/homing_projectile.h"
#include "run/projectiles/projectile.h"

namespace {

class Volleys : public ItemWorld {
protected:
    Volleys() {
        GameObject& grid = GameObject::Create("board");
        grid.SetTag("board");
        grid.SetActive(false);
        board = &grid.AddComponent<GameBoardInfinite>();
        board->width = 3;
        grid.SetActive(true);

        auto made = GameObject::CreateDetached("arrow");
        arrowPrefab = &made->AddComponent<Projectile>();
        world.AddRoot(std::move(made), world.templates());
    }
    /// Enemies in the given cells (zero-based columns, rows from the start).
    void Enemies(const std::vector<Index2>& cells) {
        auto level = std::make_shared<LevelV2>("L", 10, 0);
        BoardSectionV2 section("s", 8);
        for (Index2 cell : cells) section.Set(cell, std::make_shared<Cell>(Cell::Type::Enemy, 1.0f));
        board->Load(level, section, 0, true);
    }
    QuickShotItem& MakeQuickShot(int ticks) {
        QuickShotItem& item = GameObject::Create("quick shot").AddComponent<QuickShotItem>();
        item.ticks = ticks;
        item.autoTick = false;
        item.projectilePrefab = arrowPrefab;
        item.throwTargetTypes = {Cell::Type::Enemy};
        return item;
    }
    std::vector<Projectile*> Arrows() {
        std::vector<Projectile*> arrows;
        for (const auto& root : world.activeScene().roots())
            if (root->name == "arrow(Clone)")
                if (Projectile* p = root->GetComponent<Projectile>()) arrows.push_back(p);
        return arrows;
    }

    GameBoardInfinite* board = nullptr;
    Projectile* arrowPrefab = nullptr;
};

TEST_F(Volleys, TheArrowsOfAVolleyGoToDifferentCellsAndNeverWhereThePlayerHops) {
    Enemies({{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    player->index = {0, 0};
    player->SetCurrentMoveDelta({0, 1});
    QuickShotItem& item = MakeQuickShot(3);
    item.Use(player);
    player->onMoveStart.Raise({0, 1});
    player->onMoveStart.Raise({0, 1});
    EXPECT_TRUE(item.completed()) << "every hop fired a tick, and the third was the last";
    EXPECT_EQ(Arrows().size(), 3u);
    EXPECT_EQ(item.targettedCells.size(), 4u) << "three targets and the cell hopped into";
    EXPECT_TRUE(item.targettedCells.contains({0, 1}));
    world.Frame(0.01f);
    player->onMoveStart.Raise({0, 1});
    EXPECT_EQ(Arrows().size(), 3u) << "a completed volley has left the player's hops";
}

TEST_F(Volleys, AnArrowsTimeAndClipFollowItsLength) {
    struct Case {
        int row;
        const char* clip;
    };
    Enemies({{1, 5}, {1, 6}});
    for (const Case c : {Case{5, "arrow_shot"}, Case{6, "arrow_shot_far"}}) {
        player->index = {0, 0};
        QuickShotItem& item = MakeQuickShot(1);
        item.projectileSpeed = 2;
        item.Use(player);
        std::vector<Projectile*> arrows = Arrows();
        ASSERT_EQ(arrows.size(), 1u) << "row " << c.row;
        const float length = glm::length(arrows[0]->distance);
        EXPECT_NEAR(length, static_cast<float>(c.row) + 0.6f, 1e-4f) << "overshoots the centre by 0.6";
        EXPECT_NEAR(arrows[0]->duration, std::sqrt(length / 2), 1e-5f);
        EXPECT_EQ(arrows[0]->animationClip, c.clip);
        for (Projectile* arrow : arrows) Destroy(arrow->gameObject());
        board->AddOverride({0, c.row});  // that enemy is done with
        world.Frame(0.01f);
    }
}

class Missiles : public ItemWorld {
protected:
    HomingProjectile& MakeMissile() {
        GameObject& object = GameObject::Create("missile");
        effector = &object.AddComponent<HealthEffector>();
        return object.AddComponent<HomingProjectile>();
    }
    HealthEffector* effector = nullptr;
};

TEST_F(Missiles, AMissileSpeedsUpToItsCapAndFliesOnPastWhatIsNotItsTarget) {
    HomingProjectile& missile = MakeMissile();
    Ref<HomingProjectile> ref(missile);
    GameObject& target = GameObject::Create("target");
    target.transform().SetPosition(Vec3(0, 0, 100));
    HasHealth& targetHealth = target.AddComponent<HasHealth>();
    missile.target = &target;
    HomingProjectile* destroyed = nullptr;
    missile.onDestroy.Add(nullptr, std::function<void(HomingProjectile*)>([&](HomingProjectile* m) { destroyed = m; }));

    EXPECT_FLOAT_EQ(missile.speed, 1);
    Run(5);
    EXPECT_NEAR(missile.speed, 1.5f, 0.01f);
    Run(6);
    EXPECT_FLOAT_EQ(missile.speed, 2) << "capped";
    EXPECT_GT(missile.transform().position().z, 10) << "toward the target";

    effector->onEffect.Raise(health);
    world.Frame(0.01f);
    EXPECT_TRUE(ref) << "what is not its target takes the hit and it flies on";

    effector->onEffect.Raise(&targetHealth);
    EXPECT_TRUE(missile.complete);
    world.Frame(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_NE(destroyed, nullptr);
}

TEST_F(Missiles, ALauncherKeepsAtMostItsCapAliveAndWaitsForThemOnceItsTicksAreSpent) {
    auto made = GameObject::CreateDetached("missile");
    HomingProjectile& prefab = made->AddComponent<HomingProjectile>();
    world.AddRoot(std::move(made), world.templates());
    HomingMissilesItem& launcher = GameObject::Create("launcher").AddComponent<HomingMissilesItem>();
    Ref<HomingMissilesItem> ref(launcher);
    launcher.prefab = &prefab;
    launcher.ticks = 8;
    launcher.autoTick = false;
    launcher.Use(player);
    for (int i = 0; i < 6; ++i) launcher.Tick();
    EXPECT_EQ(launcher.missiles.size(), 6u) << "the seventh tick makes none";
    launcher.Tick();
    EXPECT_TRUE(launcher.doneFiring);
    EXPECT_FALSE(launcher.missiles[0]->enabled()) << "without a target it hovers";

    world.Frame(0.01f);
    EXPECT_TRUE(ref) << "it waits for its missiles";
    for (const Ref<HomingProjectile>& missile : launcher.missiles) Destroy(missile->gameObject());
    world.Frame(0.01f);
    world.Frame(0.01f);
    EXPECT_FALSE(ref) << "and goes once they are gone";
}

}  // namespace
