/*
 * Checks the items that fire several projectiles over a number of ticks, and the homing missiles
 * one of them launches. A quick shot fires its first arrow on use and one more for each hop,
 * recording the cells it has aimed at so that its arrows spread out. A missile speeds up towards
 * its target, shakes harder as it gets near and ends when it hits that target. The launcher holds
 * on to its missiles and outlives its last tick until they are gone. Automatic ticking is switched
 * off throughout, so the tests decide when a tick happens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "board/game_board.h"
#include "board/level/board_section_v2.h"
#include "board/level/level_v2.h"
#include "effects/shaker.h"
#include "foundation/sound/sound_effects.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_util.h"
#include "platform/particles/particle_system.h"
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
        // The board is inactive while its width is set, so it starts with three columns.
        grid.SetActive(false);
        board = &grid.AddComponent<GameBoardInfinite>();
        board->width = 3;
        grid.SetActive(true);

        auto made = GameObject::CreateDetached("arrow");
        arrowPrefab = &made->AddComponent<Projectile>();
        // The prefab is kept among the templates and not in the active scene, so Arrows finds
        // fired copies but not the prefab itself.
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
        // Recognises arrows by the name a copy of the prefab gets, and looks only at the roots of
        // the scene.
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
    // The player is marked as moving one row ahead, into a cell that holds an enemy. That cell
    // enters the list of targeted cells without being shot at, which leaves five of the six
    // enemies to choose from.
    player->SetCurrentMoveDelta({0, 1});
    QuickShotItem& item = MakeQuickShot(3);
    item.Use(player);
    // Use has fired the first tick already, so two hops complete the three. Raising the event does
    // not move the player, whose index stays as set above.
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
        // The duration is the square root of length over speed. Row 5 gives a length of 5.6 and
        // sqrt(2.8), about 1.67; row 6 gives 6.6 and sqrt(3.3), about 1.82. The far clip takes
        // over between these two lengths.
        item.projectileSpeed = 2;
        item.Use(player);
        std::vector<Projectile*> arrows = Arrows();
        ASSERT_EQ(arrows.size(), 1u) << "row " << c.row;
        const float length = glm::length(arrows[0]->distance);
        EXPECT_NEAR(length, static_cast<float>(c.row) + 0.6f, 1e-4f) << "overshoots the centre by 0.6";
        EXPECT_NEAR(arrows[0]->duration, std::sqrt(length / 2), 1e-5f);
        EXPECT_EQ(arrows[0]->animationClip, c.clip);
        // The arrow has to be gone before the second case, which again expects to find exactly
        // one.
        for (Projectile* arrow : arrows) Destroy(arrow->gameObject());
        // The board counts columns from its middle: with a width of 3, the enemy placed in column
        // 1 has index 0. Overriding its cell leaves the enemy in row 6 as the target of the second
        // shot.
        board->AddOverride({0, c.row});  // that enemy is done with
        world.Frame(0.01f);
    }
}

class Missiles : public ItemWorld {
protected:
    HomingProjectile& MakeMissile() {
        GameObject& object = GameObject::Create("missile");
        // The field holds the effector of the missile made last; a further call replaces it.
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
    // The speed grows by 0.1 per unit of time, from 1 to 1.5 after 5. After 11 it would be 2.1,
    // but the cap holds it at 2. The missile has then flown about 17 units, far from the target at
    // 100, so no hit interferes.
    Run(5);
    EXPECT_NEAR(missile.speed, 1.5f, 0.01f);
    Run(6);
    EXPECT_FLOAT_EQ(missile.speed, 2) << "capped";
    EXPECT_GT(missile.transform().position().z, 10) << "toward the target";

    effector->onEffect.Raise(health);
    world.Frame(0.01f);
    EXPECT_TRUE(ref) << "what is not its target takes the hit and it flies on";

    // Only the health on the target object ends the missile. It is marked complete at once, while
    // the object itself goes with the next frame.
    effector->onEffect.Raise(&targetHealth);
    EXPECT_TRUE(missile.complete);
    world.Frame(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_NE(destroyed, nullptr);
}

TEST_F(Missiles, AMissileJigglesHarderAsItNearsItsTargetAndItsSmokeTurnsWithIt) {
    GameObject& target = GameObject::Create("target");
    std::vector<HomingProjectile*> missiles;
    for (int i = 0; i < 2; ++i) {
        GameObject& object = GameObject::Create("missile");
        object.SetActive(false);
        HomingProjectile& missile = object.AddComponent<HomingProjectile>();
        missile.shaker = &GameObject::Create("wobble", &object.transform()).AddComponent<Shaker>();
        missile.trail = &GameObject::Create("smoke", &object.transform()).AddComponent<ParticleSystem>();
        missile.shakeByDistanceCurve = Curve::Linear(0, 0, 1, 1);
        // With no speed the missile stays at the origin, so the target's z is exactly the distance
        // between them.
        missile.startSpeed = missile.maxSpeed = 0;  // it stays where it is
        missile.target = &target;
        object.SetActive(true);
        missiles.push_back(&missile);
    }
    EXPECT_NE(missiles[0]->shaker->perlinOffset, missiles[1]->shaker->perlinOffset) << "each to its own beat";
    for (HomingProjectile* missile : missiles) EXPECT_LE(std::abs(missile->shaker->perlinOffset), 1000);

    HomingProjectile& missile = *missiles[0];
    missile.transform().SetEulerAngles(Vec3(0, 90, 0));
    // The shake is the curve at 1 - distance / 10, held at 0 from 10 units outwards. With this
    // straight curve 7.5 gives 0.25, 2 gives 0.8 and 0.5 gives 0.95.
    struct Case {
        float distance;
        float shake;
    } cases[] = {{20, 0}, {10, 0}, {7.5f, 0.25f}, {2, 0.8f}, {0.5f, 0.95f}};
    for (const Case& c : cases) {
        target.transform().SetPosition(Vec3(0, 0, c.distance));
        world.Frame(1 / 60.0f);
        EXPECT_NEAR(missile.shaker->randomMotion, c.shake, 1e-4f) << c.distance << " units from the target";
    }
    const MainModule& smoke = missile.trail->main;
    EXPECT_TRUE(smoke.startRotation3D);
    // Particle rotation is in radians and the transform's angles are in degrees, hence the factor
    // of pi / 180.
    EXPECT_NEAR(glm::length(smoke.startRotationXYZ - missile.transform().eulerAngles() * 0.017453292f), 0, 1e-4f)
        << "the smoke is born turned as the missile is";
}

TEST_F(Missiles, OnCompleteEndsAMissileOnceAndAnIdleOneShakesAsAtTheStart) {
    HomingProjectile& missile = MakeMissile();
    Ref<HomingProjectile> ref(missile);
    int ended = 0;
    missile.onDestroy.Add(nullptr, std::function<void(HomingProjectile*)>([&](HomingProjectile*) { ++ended; }));
    missile.OnComplete();
    // The second call must change nothing: the listener is counted once, even though the object
    // still exists until the frame below.
    missile.OnComplete();
    EXPECT_TRUE(missile.complete);
    world.Frame(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ended, 1);

    auto made = GameObject::CreateDetached("missile");
    HomingProjectile& prefab = made->AddComponent<HomingProjectile>();
    Shaker& wobble = GameObject::Create("wobble", &made->transform()).AddComponent<Shaker>();
    // The template's own shake of 0.9 differs from the curve's starting value of 0.2, so the check
    // at the end can tell whether the launch has set it from the curve.
    wobble.randomMotion = 0.9f;
    prefab.shaker = &wobble;
    prefab.shakeByDistanceCurve = Curve::Linear(0, 0.2f, 1, 1);
    world.AddRoot(std::move(made), world.templates());
    HomingMissilesItem& launcher = GameObject::Create("launcher").AddComponent<HomingMissilesItem>();
    launcher.prefab = &prefab;
    launcher.ticks = 1;
    launcher.autoTick = false;
    launcher.Use(player);
    ASSERT_EQ(launcher.missiles.size(), 1u);
    HomingProjectile& idle = *launcher.missiles[0];
    // A disabled missile gets no updates of its own, so its shake has to be right from the launch
    // on.
    EXPECT_FALSE(idle.enabled()) << "no target: it hovers";
    ASSERT_NE(idle.shaker.get(), nullptr);
    EXPECT_NE(idle.shaker.get(), &wobble) << "its own shaker, not the template's";
    EXPECT_FLOAT_EQ(idle.shaker->randomMotion, 0.2f) << "the shake of a missile far from any target";
}

TEST_F(Missiles, AMissileThatEndsSoundsItsHitWhenItHasOne) {
    audio_test::FreshEngine();
    auto made = GameObject::CreateDetached("source");
    AudioSource& source = made->AddComponent<AudioSource>();
    source.playOnAwake = false;
    world.AddRoot(std::move(made), world.templates());
    GameObject& library = GameObject::Create("sounds");
    library.SetActive(false);
    AudioSourcePool& pool = GameObject::Create("pool", &library.transform()).AddComponent<AudioSourcePool>();
    pool.prefabs.emplace_back(&source);
    pool.preCache = 2;
    SoundEffects& sounds = library.AddComponent<SoundEffects>();
    sounds.audioSourcePool = &pool;
    SoundEffects::SoundEffect boom;
    boom.name = "boom";
    boom.clips = {audio_test::Sine(220, 0.5)};
    sounds.sounds.push_back(boom);
    library.SetActive(true);

    for (const char* sound : {"boom", ""}) {
        MakeMissile();
        effector->soundEffect = sound;
        // The missile is reached through the effector field, which MakeMissile has just set.
        effector->gameObject().GetComponent<HomingProjectile>()->ReleaseAndDestroy();
        EXPECT_EQ(sounds.playing(), *sound ? 1 : 0) << "sound \"" << sound << "\"";
        // Lets the sound run out, so that it is not counted again in the next round.
        clock.Step(1);
        world.Frame(0.01f);
    }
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
    // Use counts as the first tick and makes the first missile. Five of these six calls make one
    // each, and the sixth meets the cap of 6 but still spends its tick. The call after the check
    // is the eighth and last tick.
    for (int i = 0; i < 6; ++i) launcher.Tick();
    EXPECT_EQ(launcher.missiles.size(), 6u) << "the seventh tick makes none";
    launcher.Tick();
    EXPECT_TRUE(launcher.doneFiring);
    EXPECT_FALSE(launcher.missiles[0]->enabled()) << "without a target it hovers";

    world.Frame(0.01f);
    EXPECT_TRUE(ref) << "it waits for its missiles";
    for (const Ref<HomingProjectile>& missile : launcher.missiles) Destroy(missile->gameObject());
    // One frame lets the missiles go and the other lets the launcher find them gone and leave as
    // well.
    world.Frame(0.01f);
    world.Frame(0.01f);
    EXPECT_FALSE(ref) << "and goes once they are gone";
}

}  // namespace
