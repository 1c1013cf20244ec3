/*
 * Tests what enemies see, how they attack, show their health, escape and die, and what shields,
 * throwers, casters and lightning bolts add to that. An enemy is placed on a board cell with its
 * health, the player is put on chosen rows, and move events are raised by hand, so the test
 * decides when a hop starts and ends. Some handlers are opened to the tests and called directly,
 * after the health they read has been set. Tweens and waits run on the clock, while removals and
 * per-frame checks need a frame, so several tests step both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/core/game_layers.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render/sprite_renderer.h"

#include "run/enemies/caster_enemy.h"
#include "run/enemies/enemy.h"
#include "run/enemies/hexer_lightning.h"
#include "run/enemies/shield_enemy.h"
#include "run/enemies/thrower_enemy.h"
#include "run/health/health_effector.h"
#include "run/input_kit.h"
#include "run/projectiles/projectile.h"

namespace {

/// Opens the enemy's hooks to the test and counts the hops it hears.
template <class Base>
struct Open : Base {
    // Registers the wrapped enemy as the base of this type. The extra template keyword is required
    // because type depends on the template's parameter.
    static void Describe(Type<Open>& type) { type.template Base<Base>(); }
    using Base::OnHealthEffected;
    using Base::OnKilled;
    int hopsHeard = 0;
    // The base goes first, so the enemy reacts as it would unwrapped; the count then shows that
    // the event arrived.
    void OnPlayerMoveStart(Index2 delta) override {
        Base::OnPlayerMoveStart(delta);
        ++hopsHeard;
    }
};
using TestEnemy = Open<Enemy>;
using TestShield = Open<ShieldEnemy>;

/// A shield's deflector; its moves are not exercised here.
struct Deflector : MoveEffectorPiece {
    static void Describe(Type<Deflector>& type) { type.Base<MoveEffectorPiece>(); }
    void MovePlayer(Index2, Index2, const LumoTween::TweenPtr&) override {}
    bool OnUnfinishedMove(Index2, Index2, Index2, const LumoTween::TweenPtr&) override { return false; }
    // Hands back the intended end, so this deflector redirects no hop.
    Index2 GetEndIndex(Index2, Index2 intendedEnd) override { return intendedEnd; }
};

class Enemies : public InputWorld {
protected:
    template <class E = TestEnemy>
    E& Place(Index2 cell, int health = 1) {
        // HasHealth goes on before the enemy so that the piece can find it, which several tests
        // assert. The object is active from the start, so index is set after the components are
        // added but before a frame runs.
        GameObject& object = GameObject::Create("enemy");
        object.transform().SetPosition(board->GetCellPosition(cell, false));
        HasHealth& h = object.AddComponent<HasHealth>();
        h.maxHealth = health;
        h.SetHealth(health);
        E& enemy = object.AddComponent<E>();
        enemy.index = cell;
        return enemy;
    }
    // The order carries meaning: the view at an index is the one shown at that health. An enemy
    // with health 2 therefore needs three views, for 0, 1 and 2.
    std::vector<GameObject*> Views(Enemy& enemy, int count) {
        std::vector<GameObject*> views;
        for (int i = 0; i < count; ++i) {
            views.push_back(&GameObject::Create("view " + std::to_string(i), &enemy.transform()));
            enemy.idleViews.emplace_back(views.back());
        }
        return views;
    }
    static std::vector<bool> Shown(const std::vector<GameObject*>& views) {
        std::vector<bool> shown;
        for (GameObject* view : views) shown.push_back(view->activeSelf());
        return shown;
    }
};

TEST_F(Enemies, SightReachesVisionRangeRowsEitherWay) {
    TestEnemy& enemy = Place({0, 10});
    enemy.visionRange = 3;
    // With the enemy on row 10 and a range of 3, rows 7 to 13 are in sight, both ends included.
    // The player stands in another column, so the column does not count.
    struct Case {
        int playerRow;
        bool sees;
    } cases[] = {{7, true}, {6, false}, {10, true}, {13, true}, {14, false}};
    for (const Case& c : cases) {
        PutPlayer({1, c.playerRow});
        EXPECT_EQ(enemy.seesPlayer(), c.sees) << "player on row " << c.playerRow;
    }
    Piece::SetPlayer(nullptr);
    EXPECT_FALSE(enemy.seesPlayer()) << "no player, no sight";
}

TEST_F(Enemies, AttacksStopAtTheCap) {
    TestEnemy& enemy = Place({0, 5});
    enemy.attackCap = 2;
    // Two tries more than the cap allows; they are turned down and the state stays Attack.
    for (int i = 0; i < 4; ++i) enemy.TryAttack({0, 4});
    EXPECT_EQ(enemy.attacks(), 2);
    EXPECT_EQ(enemy.state(), Enemy::State::Attack);
}

TEST_F(Enemies, TheViewsFollowHealthAndAttacks) {
    TestEnemy& enemy = Place({0, 5}, 2);
    ASSERT_NE(enemy.hasHealth(), nullptr) << "the piece finds its health";
    std::vector<GameObject*> views = Views(enemy, 3);
    Frame();
    enemy.SetState(Enemy::State::Attack);
    EXPECT_EQ(enemy.state(), Enemy::State::Attack);
    enemy.SetState(Enemy::State::Idle);
    EXPECT_EQ(Shown(views), (std::vector<bool>{false, false, true})) << "no attack view: an attack changes nothing";

    GameObject& attack = GameObject::Create("attack", &enemy.transform());
    enemy.attackView = &attack;
    enemy.SetState(Enemy::State::Attack);
    EXPECT_EQ(Shown(views), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(attack.activeSelf());

    // Health first, handler second, because the handler picks the view by the health it finds. At
    // 1 it also hides the attack view, and at 0 it leaves the enemy killed with view 0 showing.
    enemy.hasHealth()->SetHealth(1);
    enemy.OnHealthEffected(nullptr, -1);
    EXPECT_EQ(Shown(views), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(attack.activeSelf());
    enemy.hasHealth()->SetHealth(0);
    enemy.OnHealthEffected(nullptr, -1);
    EXPECT_EQ(enemy.state(), Enemy::State::Killed);
    EXPECT_EQ(Shown(views), (std::vector<bool>{true, false, false}));
}

TEST_F(Enemies, AnEnemyLeftBehindEscapesOnceTwoRowsPast) {
    TestEnemy& enemy = Place({0, 5});
    int escapes = 0;
    // The event is shared by the enemies, so the listener counts this one alone.
    Enemy::onEscaped.Add(&enemy, [&](Enemy* e) { escapes += e == &enemy; });
    // The enemy is on row 5. On row 6 the player is one row past and nothing happens; on row 7 the
    // gap of two is reached. Rows 8 and 9 show that the escape is not announced again.
    for (int row : {4, 5, 6}) {
        PutPlayer({0, row});
        Frame();
        EXPECT_EQ(escapes, 0) << "player on row " << row;
    }
    for (int row : {7, 8, 9}) {
        PutPlayer({0, row});
        Frame();
    }
    EXPECT_EQ(escapes, 1);
    EXPECT_TRUE(enemy.escaped());

    TestEnemy& dead = Place({0, 20});
    Frame();
    // Turned off before the player passes. Row 25 is five rows beyond it, well over the two that
    // would otherwise count as an escape.
    dead.TurnOff();
    PutPlayer({0, 25});
    Frame();
    EXPECT_EQ(escapes, 1);
    EXPECT_FALSE(dead.escaped()) << "a turned-off enemy never escapes";
}

// An enemy placed before its scene's first frame wakes before any piece has found the player; it must still hear
// the player's hops once the player is there.
TEST_F(Enemies, AnEnemyWokenBeforeThePlayerHearsItsHops) {
    // With the tag taken off and the stored player cleared, the frame in which the enemy wakes
    // finds no player.
    GameObject::Find("hero")->SetTag("Untagged");
    Piece::SetPlayer(nullptr);
    TestEnemy& early = Place({0, 5});
    Frame();
    EXPECT_EQ(early.hopsHeard, 0);

    GameObject::Find("hero")->SetTag("Player");
    Frame();
    player->onMoveStart.Raise(Index2(1, 1));
    EXPECT_EQ(early.hopsHeard, 1) << "found the player later and listens";

    early.SetEnabled(false);
    player->onMoveStart.Raise(Index2(1, 1));
    EXPECT_EQ(early.hopsHeard, 1) << "a disabled enemy does not listen";
    // Enabling has to subscribe once, not add to a subscription left from before, or the next hop
    // would bring the count to 3.
    early.SetEnabled(true);
    player->onMoveStart.Raise(Index2(1, 1));
    EXPECT_EQ(early.hopsHeard, 2) << "and listens again, once, when enabled";
}

TEST_F(Enemies, SightEventsComeAtTheLandings) {
    struct Watcher : Enemy {
        static void Describe(Type<Watcher>& type) { type.Base<Enemy>(); }
        // Holds true for the player coming into sight and false for leaving it, in the order they
        // happened.
        std::vector<bool> events;
        void OnPlayerEnterVisionRange() override { events.push_back(true); }
        void OnPlayerExitVisionRange() override { events.push_back(false); }
    };
    Watcher& watcher = Place<Watcher>({0, 10});
    watcher.visionRange = 2;
    Frame();
    // With the enemy on row 10 and a range of 2, row 6 is out of sight, row 8 comes in, 9 and 11
    // stay in, and 13 goes out. Just the two crossings are told.
    for (int row : {6, 8, 9, 11, 13}) {
        PutPlayer({0, row});
        // Raised after the player has been moved, as sight is judged from where it then stands.
        player->onMoveEnd.Raise();
    }
    EXPECT_EQ(watcher.events, (std::vector<bool>{true, false}));
}

TEST_F(Enemies, TheShieldSlidesOnceAndBreaksOnlyWhenTheFirstHitLeavesOneHealth) {
    GameObject& hitter = GameObject::Create("shuriken");
    HealthEffector& effector = hitter.AddComponent<HealthEffector>();
    // With 3 health the hits leave 2 and then 1, and the deflector stays through both. With 2
    // health the first hit already leaves 1, and that breaks it. One health left matters on the
    // first hit, not on the second.
    struct Case {
        int health;
        bool deflectsAfterFirst, deflectsAfterSecond;
    } cases[] = {{3, true, true}, {2, false, false}};
    for (const Case& c : cases) {
        TestShield& shield = Place<TestShield>({0, 5}, c.health);
        ASSERT_NE(shield.hasHealth(), nullptr) << "the piece finds its health";
        GameObject& view = GameObject::Create("view", &shield.transform());
        shield.moveEffector = &GameObject::Create("shield", &shield.transform()).AddComponent<Deflector>();
        Frame();

        shield.hasHealth()->SetHealth(c.health - 1);
        shield.OnHealthEffected(&effector, -1);
        // The clock finishes the slide, and the frame carries out the removal of a broken
        // deflector.
        clock.Step(1);
        Frame();
        EXPECT_NEAR(view.transform().localPosition().z, -0.4f, 1e-4f) << c.health << ": slides against the hit";
        EXPECT_EQ(shield.moveEffector.get() != nullptr, c.deflectsAfterFirst) << c.health;

        shield.hasHealth()->SetHealth(c.health - 2);
        shield.OnHealthEffected(&effector, -1);
        clock.Step(1);
        Frame();
        // A second slide would have taken the view on from -0.4.
        EXPECT_NEAR(view.transform().localPosition().z, -0.4f, 1e-4f) << c.health << ": only the first hit slides";
        EXPECT_EQ(shield.moveEffector.get() != nullptr, c.deflectsAfterSecond) << c.health;
    }
}

TEST_F(Enemies, AKillKnocksBackTurnsOffAndIsAnnouncedOnce) {
    TestEnemy& enemy = Place({0, 5});
    ASSERT_NE(enemy.hasHealth(), nullptr) << "the piece finds its health";
    enemy.killMoveAmount = 2;
    enemy.killMoveDuration = 1;
    Frame();
    int kills = 0;
    Enemy::onKilled.Add(&enemy, [&](Enemy* e, HealthEffector*) { kills += e == &enemy; });
    const Vec3 start = enemy.transform().position();
    // Mostly upward on purpose. With the height dropped and the rest brought to length 1 the
    // direction is (0, 0, 1), so a move of 2 ends at start + (0, 0, 2).
    enemy.hasHealth()->killedDirection = {0, 3, 1};
    enemy.OnKilled(nullptr);
    // The kill is announced and the enemy disabled at once, before the knockback has run; the
    // clock step afterwards covers the move's whole duration.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(enemy.enabled());
    clock.Step(1);
    EXPECT_NEAR(glm::distance(enemy.transform().position(), start + Vec3(0, 0, 2)), 0, 1e-4f)
        << "knocked back along the ground";
}

}  // namespace

namespace {

class Throwers : public Enemies {
protected:
    // Filled in while inactive, so the thrower wakes with its cell and range set. A cap of 5 is
    // more than these tests reach, so the cap does not decide a result.
    ThrowerEnemy& Thrower(Index2 cell, int visionRange) {
        GameObject& object = GameObject::Create("thrower");
        object.SetActive(false);
        object.transform().SetPosition(board->GetCellPosition(cell, false));
        object.AddComponent<HasHealth>();
        ThrowerEnemy& thrower = object.AddComponent<ThrowerEnemy>();
        thrower.index = cell;
        thrower.visionRange = visionRange;
        thrower.attackCap = 5;
        object.SetActive(true);
        return thrower;
    }
    // The player stays on the cell it is leaving, and the landing is from + delta, which a thrower
    // has to work out from the event. (-1, 7) with (1, 1) lands on (0, 8).
    void Hop(Index2 from, Index2 delta) {
        PutPlayer(from);
        player->onMoveStart.Raise(delta);
    }
};

TEST_F(Throwers, AThrowGoesAtAHopEndingInTheColumnWithinRange) {
    // The thrower is on row 10 and a hop adds one row. From row 7 it lands on 8, two rows off, and
    // from row 5 on 6, four off; both are thrown at. From row 8 it lands on 9, too near, and from
    // row 4 on 5, beyond a range of 4.
    struct Case {
        int visionRange;
        Index2 from;
        bool thrown;
    } cases[] = {
        {4, {-1, 7}, true},   // lands two rows in front
        {4, {-1, 8}, false},  // one row in front is too near
        {4, {-1, 5}, true},   // four rows: the edge of sight
        {4, {-1, 4}, false},  // five rows: out of sight
        {1, {-1, 7}, false},  // below two rows of sight it never throws
    };
    for (const Case& c : cases) {
        ThrowerEnemy& thrower = Thrower({0, 10}, c.visionRange);
        Frame();
        Hop(c.from, {1, 1});
        EXPECT_EQ(thrower.attacks(), c.thrown ? 1 : 0) << "vision " << c.visionRange << ", from row " << c.from.y;
        // The aimed cells are shared by the throwers, so this one is removed, and its cell freed,
        // before the next case; a cell still listed would hold back a later throw at it.
        Destroy(thrower.gameObject());
        Frame();
    }
}

TEST_F(Throwers, TwoThrowersInAColumnNeverAimAtOneCell) {
    // The landing on (0, 8) is two rows from one thrower and three from the other, so range holds
    // neither of them back.
    ThrowerEnemy& near = Thrower({0, 10}, 4);
    ThrowerEnemy& far = Thrower({0, 11}, 4);
    Frame();
    Hop({-1, 7}, {1, 1});
    EXPECT_EQ(near.attacks() + far.attacks(), 1) << "the cell is taken by the first";
    // The list belongs to the class and not to one thrower, which is how the second can know of
    // the first one's aim.
    EXPECT_EQ(ThrowerEnemy::thrownCells(), std::vector<Index2>{Index2(0, 8)});

    PutPlayer({0, 8});
    // A landing is another occasion to throw; the taken cell is what prevents it here, as the
    // throw after the list is emptied shows.
    player->onMoveEnd.Raise();
    EXPECT_EQ(near.attacks() + far.attacks(), 1) << "landing on the aimed cell brings no second throw";

    // The test does not settle which of the two threw, so the later count is compared with this
    // thrower's own earlier one.
    const int before = near.attacks();
    // Removing one thrower empties the whole list, whichever of them had put the cell there. The
    // other can then throw at (0, 8) when the landing is raised again.
    Destroy(far.gameObject());
    Frame();
    EXPECT_TRUE(ThrowerEnemy::thrownCells().empty()) << "a thrower gone frees every cell";
    player->onMoveEnd.Raise();
    EXPECT_EQ(near.attacks(), before + 1);
}

TEST_F(Throwers, AThrowIsAProjectileThatFliesItsOwnTimeAndHitsOnlyInTheAimedCell) {
    // Layer names are global state: the one defined here is cleared by Reset at the end, so it
    // does not reach the tests that follow.
    Layers::Define(9, "target projectile");
    // Built detached and then moved under the world's templates, so it counts as a template and
    // not as part of the scene. The world owns it after the move, and template_ still refers to
    // its component.
    auto rock = GameObject::CreateDetached("rock");
    rock->AddComponent<SphereCollider>();
    Projectile& template_ = rock->AddComponent<Projectile>();
    template_.duration = 0.8f;
    world.AddRoot(std::move(rock), world.templates());
    auto marker = GameObject::CreateDetached("marker");
    marker->AddComponent<SpriteRenderer>();
    // The reference is taken before marker is moved from, since marker cannot be used to reach the
    // object afterwards.
    GameObject& markerTemplate = *marker;
    world.AddRoot(std::move(marker), world.templates());

    ThrowerEnemy& thrower = Thrower({0, 10}, 4);
    thrower.projectilePrefab = &template_;
    thrower.targetIndicatorPrefab = &markerTemplate;
    // The colour goes from clear to opaque, so its alpha tells how far the flight has come.
    thrower.indicatorFrom = {1, 0, 0, 0};
    thrower.indicatorTo = {1, 0, 0, 1};
    Frame();
    Hop({-1, 7}, {1, 1});  // aims at (0, 8)

    Projectile* thrown = nullptr;
    SpriteRenderer* indicator = nullptr;
    // Finds the copies by type. The templates carry the same components, so they have to be
    // skipped, or the pointers could end up on them.
    world.ForEachComponent([&](Component& c) {
        if (c.gameObject().isTemplate()) return;
        if (auto* p = dynamic_cast<Projectile*>(&c)) thrown = p;
        if (auto* s = dynamic_cast<SpriteRenderer*>(&c)) indicator = s;
    });
    ASSERT_NE(thrown, nullptr);
    ASSERT_NE(indicator, nullptr);
    // The projectile goes when it lands, so its end is read through the Ref and not through
    // thrown.
    Ref<Projectile> ref(thrown);
    const Vec3 cell = board->GetCellPosition({0, 8}, false);
    EXPECT_TRUE(thrown->fired());
    EXPECT_EQ(thrown->source(), &thrower.gameObject());
    EXPECT_NEAR(glm::length(thrown->destination() - cell), 0, 1e-4f) << "fired at the cell's centre";

    // Half of the 0.8 flight. The second 0.4 completes it, and the indicator is read before the
    // frame in which the projectile goes.
    clock.Step(0.4f);
    Frame();
    EXPECT_EQ(thrown->gameObject().layer(), Layers::TARGET_PROJECTILE()) << "on its way it hurts nothing";
    clock.Step(0.4f);
    EXPECT_NEAR(indicator->color.a, 1, 1e-4f) << "the marker fills over the throw's own flight time";
    Frame();
    EXPECT_FALSE(ref) << "it goes when it lands";
    Layers::Reset();
}

}  // namespace

namespace {

class Casters : public Enemies {};

TEST_F(Casters, TheFirstCastWaitsOneToThreeUnitsAfterTheCasterSeesThePlayer) {
    GameObject& object = GameObject::Create("hexer");
    // Inactive while it is built, so that the caster wakes with its cell and range set.
    object.SetActive(false);
    object.transform().SetPosition(board->GetCellPosition({0, 10}, false));
    object.AddComponent<HasHealth>();
    CasterEnemy& caster = object.AddComponent<CasterEnemy>();
    caster.index = {0, 10};
    caster.visionRange = 3;
    object.SetActive(true);
    // Row 3 is seven rows off, against a range of 3. Row 7, used next, is exactly three off and
    // starts the wait.
    PutPlayer({0, 3});
    Frame();
    EXPECT_FALSE(caster.attackPending()) << "nothing out of sight";

    PutPlayer({0, 7});
    Frame();
    EXPECT_TRUE(caster.attackPending());
    // Just short of the shortest wait of 1. The next step brings the total to 3.01, just past the
    // longest, so the cast has come whatever wait was drawn.
    clock.Step(0.99f);
    EXPECT_EQ(caster.attacks(), 0);
    clock.Step(2.02f);
    EXPECT_EQ(caster.attacks(), 1);
    EXPECT_EQ(caster.state(), Enemy::State::Attack);

    caster.TurnOff();
    EXPECT_FALSE(caster.attackPending()) << "a turned-off caster waits for nothing";
}

TEST_F(Casters, ABoltEmitsAParticleEveryTenthOfAUnitAndCoversItsLengthWithItsTrigger) {
    // 0.95 holds nine and a half tenths and gets ten particles. A length of 0 gets none, and the
    // loop over the positions then does nothing.
    struct Case {
        float distance;
        int particles;
    } cases[] = {{1, 10}, {0.95f, 10}, {0, 0}};
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create("bolt");
        HexerLightning& bolt = object.AddComponent<HexerLightning>();
        bolt.particles = &object.AddComponent<ParticleSystem>();
        bolt.collider = &object.AddComponent<BoxCollider>();
        bolt.collider->size = {0.5f, 0.5f, 1};
        bolt.noiseCurve = Curve::Constant(0.2f);
        bolt.Cast(c.distance);
        EXPECT_EQ(bolt.particles->particleCount(), c.particles) << c.distance;
        EXPECT_FLOAT_EQ(bolt.collider->size.z, c.distance);
        // The bolt runs from its origin toward -z, so the box is centred half way along it: for
        // 0.95 at -0.475, covering 0 to -0.95.
        EXPECT_FLOAT_EQ(bolt.collider->center.z, -c.distance / 2);
        EXPECT_FLOAT_EQ(bolt.collider->size.x, 0.5f) << "width and height are kept";
        for (int i = 0; i < c.particles; ++i) {
            const Vec3 p = bolt.ParticlePosition(i, c.particles, c.distance, 0.25f, 3);
            // The spacing is a fixed 0.1 and not the length shared out: the tenth particle is at
            // -0.9 for a bolt of 0.95 just as for one of 1.
            EXPECT_FLOAT_EQ(p.z, -0.1f * i);
            // std::remainder gives the signed distance to the nearest multiple of 0.1, so a value
            // a hair below a grid line passes like one a hair above. With fmod the first would
            // come out near 0.1.
            EXPECT_NEAR(std::remainder(p.x, 0.1f), 0, 1e-5f) << "snapped to the voxel grid";
        }
    }
}

}  // namespace
