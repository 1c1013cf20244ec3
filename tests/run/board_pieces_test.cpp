/*
 * Checks the board pieces of a run by building small worlds in code, poking pieces through their
 * public calls and comparing the result with hand-worked numbers. The first tests exercise rules
 * that need no board, such as where a hop ends, which beats are harmful, which lane comes next and
 * how loud a reverb is. The rest share a fixture that supplies a three-lane board, a player in row
 * 4 and in-memory templates, and that undoes its static settings afterwards. Time moves only when
 * a test steps the clock or runs a frame, so effects are read after the step that should cause
 * them. Triggers are entered by direct calls, not by moving bodies into each other.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../foundation/clock_kit.h"
#include "board/cell.h"
#include "board/describe_types.h"
#include "board/game_board.h"
#include "board/level/board_section_v2.h"
#include "board/level/level_v2.h"
#include "board/pieces/board_markers.h"
#include "board/pieces/rhythm_trap.h"
#include "board/voxel/particles/voxel_particles.h"
#include "effects/juice.h"
#include "effects/kickback.h"
#include "effects/shaker.h"
#include "foundation/clock/time_dilation.h"
#include "foundation/clock/time_scale.h"
#include "foundation/sound/simple_beat.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/describe_types.h"
#include "run/enemies/enemy.h"
#include "run/health/has_health.h"
#include "run/health/killable.h"
#include "run/pieces/bats.h"
#include "run/pieces/board_kills.h"
#include "run/pieces/board_pickups.h"
#include "run/pieces/environment_reverb.h"
#include "run/pieces/gates.h"
#include "run/pieces/move_effectors.h"
#include "run/pieces/whisp.h"
#include "run/player/player.h"
#include "run/projectiles/homing_projectile.h"
#include "run/projectiles/projectile.h"

namespace {

TEST(MoveEffectors, TheBoardEdgeWrapsAHopToTheOtherSideAsDeepAsItWentIn) {
    World world;
    MoveEffectorOB& edge = GameObject::Create("edge").AddComponent<MoveEffectorOB>();
    // The arguments are the hop's start and intended end. The expected column is the start column
    // with its sign flipped, and the row is that of the intended end: (1, 4) to (2, 5) gives
    // column -1, row 5.
    EXPECT_EQ(edge.GetEndIndex({1, 4}, {2, 5}), Index2(-1, 5));
    EXPECT_EQ(edge.GetEndIndex({-1, 4}, {-2, 5}), Index2(1, 5));
    EXPECT_EQ(edge.GetEndIndex({0, 4}, {-2, 4}), Index2(0, 4)) << "from the middle lane it mirrors onto itself";
    const float cell = 3;
    // With cells 3 wide this passes x = 3.9 and 0.9 and expects -3. The amount is taken off the
    // distance from the centre and the side is swapped: -(3.9 - 0.9). The next line is the mirror
    // case, -3.9 to 3.
    EXPECT_FLOAT_EQ(MoveEffectorOB::WrapX(1.3f * cell, 0.3f * cell), -1.0f * cell);
    EXPECT_FLOAT_EQ(MoveEffectorOB::WrapX(-1.3f * cell, 0.3f * cell), 1.0f * cell);
}

TEST(MoveEffectors, WallsBounceAlongOrAcrossTheLane) {
    using Wall = MoveEffectorWall;
    // The hop runs from (-1, 4) to (0, 5), a step of (1, 1). Continuing sideways gives column 0 +
    // 1 = 1, and reversing the forward part gives row 5 - 1 = 4.
    EXPECT_EQ(Wall::EndIndex(Wall::Direction::X, {0, 5}, {-1, 4}, {0, 5}, {1, 1}), Index2(1, 4))
        << "across the lane: the sideways step goes on, the forward step is reversed";
    // Here the step from (0, 4) to (1, 5) is again (1, 1), so undoing the column gives 1 - 1 = 0
    // and carrying on along the lane gives 5 + 1 = 6.
    EXPECT_EQ(Wall::EndIndex(Wall::Direction::Z, {1, 5}, {0, 4}, {1, 5}, {1, 1}), Index2(0, 6))
        << "along the lane: the sideways step is undone, the forward one goes on past";
    // The cast makes a direction that is neither X nor Z. Such a value must still give a usable
    // cell, and the one expected is (0, 4), where the hop began.
    EXPECT_EQ(Wall::EndIndex(static_cast<Wall::Direction>(7), {1, 5}, {0, 4}, {1, 5}, {1, 1}), Index2(0, 4));
}

TEST(MoveEffectors, ASlopeCellPointsItsPieceAndTheSlopePushesFromItsOwnCell) {
    struct Case {
        SlopeCell::Direction direction;
        Index2 end;  // from a slope at (0, 6)
        float yaw;
    };
    const Case cases[] = {{SlopeCell::Direction::Left, {-1, 6}, 0},
                          {SlopeCell::Direction::Right, {1, 6}, 180},
                          {SlopeCell::Direction::Forward, {0, 7}, 90},
                          {SlopeCell::Direction::Back, {0, 5}, -90}};
    World world;
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create("slope");
        GameObject& view = GameObject::Create("view", &object.transform());
        auto& slope = object.AddComponent<MoveEffectorSlope>();
        slope.view = &view;
        // The preset is deliberately unlike the one-cell pushes in the table. If AdjustPiece left
        // it alone, the slope would not be set to push to a neighbour of (0, 6).
        slope.moveAmount = {5, 5};
        slope.index = {0, 6};
        SlopeCell cell;
        cell.direction = c.direction;
        cell.AdjustPiece(slope);
        // The hop arrives diagonally from (1, 5), yet the expected ends are neighbours of the
        // slope's own cell. Left gives (-1, 6) whatever the approach was, so the incoming step
        // must not be added.
        EXPECT_EQ(slope.GetEndIndex({1, 5}, {0, 6}), c.end) << static_cast<int>(c.direction);
        // Angles are read back as 0 to 360, so the table's -90 has to be compared as 270. The
        // threshold of -1 leaves the yaws 0, 90 and 180 as they are.
        EXPECT_NEAR(view.transform().localEulerAngles().y, c.yaw < -1 ? c.yaw + 360 : c.yaw, 1e-3f)
            << static_cast<int>(c.direction);
    }
}

TEST(RhythmTraps, ATrapIsHarmfulOnItsPatternsBeatsAndChangesOnlyOnChanges) {
    World world;
    // The loop below expects the harmful child on layer 9 while the trap is on and on layer 0
    // while it is off, so the name must be tied to a known number first.
    Layers::Define(9, "enemy");
    GameObject& object = GameObject::Create("trap");
    // The trap stays inactive until its three children are assigned, so that it becomes active
    // with its references in place.
    object.SetActive(false);
    GameObject& harm = GameObject::Create("harm", &object.transform());
    GameObject& on = GameObject::Create("on", &object.transform());
    GameObject& off = GameObject::Create("off", &object.transform());
    auto& trap = object.AddComponent<RhythmTrap>();
    trap.collider = &harm;
    trap.onView = &on;
    trap.offView = &off;
    object.SetActive(true);
    int changes = 0;
    trap.toggle.AddToggleListener([&](bool) { ++changes; });

    RhythmTrapCell cell;
    cell.onBeats = {true, false, false, true, false, false, false, false};
    // The trap is switched on first, and the counter cleared after that, so that the cell's
    // adjustment has something to switch off. Starting from off, the single expected change could
    // not be seen.
    trap.toggle.SetToggled(true);
    changes = 0;
    cell.AdjustPiece(object.AddComponent<Piece>());
    EXPECT_EQ(trap.onBeats, cell.onBeats) << "the cell hands its pattern to the piece's toggle";
    EXPECT_FALSE(trap.toggle.toggled()) << "and the trap starts off";
    EXPECT_EQ(changes, 1);

    // The beat number is passed only as the object's name, so the marker has to take it from
    // there, and Initialize must run before the marker is handed to the trap.
    auto beat = [&](const char* number) -> SimpleBeat& {
        auto& marker = GameObject::Create(number).AddComponent<SimpleBeat>();
        marker.Initialize();
        return marker;
    };
    struct Step {
        const char* beat;
        bool harmful;
    };
    // The steps share one trap, so their order matters. Beats 3.5, 8 and -1 arrive while it is on
    // from beat 3 and must leave it on. Wrapping -1 round to slot 7 would wrongly switch it off.
    // Beat 4 is the next one that turns it off, and 7 finds it off already.
    const Step steps[] = {{"0", true}, {"1", false}, {"2", false}, {"3", true}, {"3.5", true},
                          {"8", true}, {"-1", true}, {"4", false}, {"7", false}};
    changes = 0;
    for (const Step& step : steps) {
        trap.OnBeat(beat(step.beat));
        EXPECT_EQ(trap.toggle.toggled(), step.harmful) << "beat " << step.beat;
        EXPECT_EQ(harm.layer(), step.harmful ? 9 : 0) << "beat " << step.beat;
        EXPECT_EQ(on.activeSelf(), step.harmful);
        EXPECT_EQ(off.activeSelf(), !step.harmful);
    }
    // Nine beats give four changes because a beat that asks for the present state must not raise
    // the listener: 2, 3.5, 8, -1 and 7 add nothing to the count.
    EXPECT_EQ(changes, 4) << "on at 0, off at 1, on at 3, off at 4; beats outside the pattern change nothing";
}

TEST(Whisps, AWispHopsOneRowForwardAndNeverLeavesTheThreeLanes) {
    struct Case {
        int column;
        float draw;
        int next;
    };
    // From the middle lane a high draw goes right, while a draw of exactly 0.5 counts as left.
    // From either outer lane the draw makes no difference and the next column is 0, so the column
    // stays within -1 to 1.
    const Case cases[] = {{0, 0.9f, 1}, {0, 0.5f, -1}, {0, 0.1f, -1}, {1, 0.9f, 0},
                          {1, 0.1f, 0}, {-1, 0.9f, 0}, {-1, 0.1f, 0}};
    for (const Case& c : cases) EXPECT_EQ(Whisp::NextColumn(c.column, c.draw), c.next) << c.column << " " << c.draw;
}

TEST(EnvironmentReverb, ReverbAmountsFadeToTheirLevelAlongAnEaseOutCubic) {
    // The scale runs from -80 dB to 0 dB. At 0.5 the eased value is 1 - 0.5 * 0.5 * 0.5 = 0.875,
    // and -80 + 80 * 0.875 = -10. The inputs -1 and 2 show that the amount is held to 0 to 1,
    // since 2 would otherwise give +80 dB.
    const std::pair<float, float> cases[] = {{0, -80}, {0.5f, -10}, {1, 0}, {-1, -80}, {2, 0}};
    for (auto [reverb, db] : cases) EXPECT_NEAR(EnvironmentReverb::TargetVolume(reverb), db, 1e-4f) << reverb;
}

/// A world with a hand-stepped default clock, a three-lane board of cells 3 units wide, a player on it and the
/// templates the pieces make.
class PiecesOnTheBoard : public ClockWorld {
protected:
    void SetUp() override {
        Board::DescribeTypes();
        Run::DescribeTypes();
        // Templates are served from this map instead of from disk, and any other path reads as
        // absent. A test that needs a further template must add its text here. The bat's speed of
        // 0 keeps it from flying off by itself.
        Content::SetReader([](const std::string& path) -> std::optional<std::string> {
            static const std::map<std::string, std::string> docs{
                {"templates/whisp.yaml", "components: {Whisp: {cellType: EmptyTarget}}\n"},
                {"templates/bat.yaml", "components: {Bat: {speed: 0}}\n"}};
            auto it = docs.find(path);
            return it == docs.end() ? std::nullopt : std::optional(it->second);
        });
        GameObject& boardObject = GameObject::Create("board");
        // Width and cell size are set while the board is inactive, so that it wakes with its final
        // measurements.
        boardObject.SetActive(false);
        board = &boardObject.AddComponent<GameBoardInfinite>();
        board->width = 3;
        board->cellSize = 3;
        boardObject.SetActive(true);
        Piece::SetBoard(board);
        player = &GameObject::Create("hero").AddComponent<Player>();
        // The middle lane is column 0, and the wisp test counts its rows ahead from this row 4.
        player->index = {0, 4};
        Piece::SetPlayer(player);
    }
    // The board, the player and the content reader are set through static calls, so they would
    // outlive this fixture's world. Clearing them keeps a later test from reaching objects of a
    // world that is gone.
    void TearDown() override {
        Piece::SetBoard(nullptr);
        Piece::SetPlayer(nullptr);
        Content::SetReader({});
    }
    // Counts components of type T, or derived from it, throughout the world. Objects marked as
    // templates are left out, so that a loaded prefab is not taken for a spawned copy.
    template <class T>
    int Count() const {
        int n = 0;
        world.ForEachComponent(
            [&](Component& c) { n += dynamic_cast<T*>(&c) != nullptr && !c.gameObject().isTemplate(); });
        return n;
    }

    GameBoardInfinite* board = nullptr;
    Player* player = nullptr;
};

TEST_F(PiecesOnTheBoard, ACoinShowsItsBigFaceExactlyWhileThePlayerHasTheCoinBuff) {
    GameObject& object = GameObject::Create("coin");
    GameObject& plain = GameObject::Create("plain", &object.transform());
    GameObject& big = GameObject::Create("big", &object.transform());
    auto& coin = object.AddComponent<Coin>();
    coin.view = &plain;
    coin.buffedView = &big;
    // The last false matters as much as the true: the coin must go back to its plain face when the
    // buff ends, not just switch once. A frame is run after each change because the coin is
    // expected to follow the flag as frames pass.
    for (bool buffed : {false, true, false}) {
        player->hasCoinBuff = buffed;
        world.Frame(0.02f);
        EXPECT_EQ(plain.activeSelf(), !buffed);
        EXPECT_EQ(big.activeSelf(), buffed);
    }
}

TEST_F(PiecesOnTheBoard, HealthPickUpsAreCountedWhileTheyLive) {
    // Both counters are static and may already be above zero from earlier tests, so the
    // expectations are relative to what is read here. Destroying the pick-up lowers the live count
    // again but not the number spawned.
    const int live = HealthPickup::currentCount, spawned = HealthPickup::numSpawned;
    GameObject& object = GameObject::Create("heal");
    object.AddComponent<HealthPickup>();
    world.Frame(0.02f);
    EXPECT_EQ(HealthPickup::currentCount, live + 1);
    EXPECT_EQ(HealthPickup::numSpawned, spawned + 1);
    Destroy(object);
    world.Frame(0.02f);
    EXPECT_EQ(HealthPickup::currentCount, live);
    EXPECT_EQ(HealthPickup::numSpawned, spawned + 1);

    KeyPickup& key = GameObject::Create("key").AddComponent<KeyPickup>();
    key.amount = 2;
    // The first Take hands over the whole amount and marks the key as taken. A second Take yields
    // 0, so touching the key twice cannot pay out twice.
    EXPECT_EQ(key.Take(), 2);
    EXPECT_EQ(key.Take(), 0);
    EXPECT_TRUE(key.taken());
}

TEST_F(PiecesOnTheBoard, WispsAreSentAheadOnForwardHopsOnly) {
    auto level = std::make_shared<LevelV2>("forest", 90, 0);
    BoardSectionV2 section("full", 20);
    // All 60 cells of the 20 rows are filled, which leaves no empty target inside the section and
    // forces the search past its end.
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 3; ++c) section.Set({c, r}, std::make_shared<Cell>(Cell::Type::Enemy, 1));
    board->Load(level, section, 0, true);
    GameObject& holder = GameObject::Create("whisps");
    auto& generator = holder.AddComponent<WhispGenerator>();
    generator.prefab = Content::Template("templates/whisp").GetComponent<Whisp>();
    generator.rowsAhead = 8;
    generator.probabilityPerMove = 1;
    world.Frame(0.02f);  // the generator finds the player

    // These hops go sideways, backwards and nowhere. With the probability at 1, chance cannot hide
    // a wisp that is wrongly sent, so a count of 0 proves that the direction alone ruled it out.
    for (Index2 delta : {Index2(1, 0), Index2(-1, -1), Index2(0, 0)}) player->onMoveStart.Raise(delta);
    EXPECT_EQ(Count<Whisp>(), 0);
    player->onMoveStart.Raise({1, 1});
    ASSERT_EQ(Count<Whisp>(), 1);
    Whisp* whisp = nullptr;
    world.ForEachComponent([&](Component& c) {
        if (auto* w = dynamic_cast<Whisp*>(&c); w && !c.gameObject().isTemplate()) whisp = w;
    });
    // The player is in row 4 and the search starts 8 rows ahead, at row 12. Rows 12 to 19 are
    // occupied, so the wisp lands in row 20, at z = 20 * 3 = 60.
    EXPECT_FLOAT_EQ(whisp->transform().position().z, 20 * 3.0f)
        << "the first empty cell from eight rows past the player is past the generated rows";
    generator.probabilityPerMove = 0;
    for (int i = 0; i < 20; ++i) player->onMoveStart.Raise({1, 1});
    EXPECT_LE(Count<Whisp>(), 2) << "with no chance only a draw of exactly 0 sends one";
}

TEST_F(PiecesOnTheBoard, ABatSwarmLetsOneBatOutEveryCooldownUntilAllAreOut) {
    GameObject& object = GameObject::Create("swarm");
    GameObject& exit = GameObject::Create("exit", &object.transform());
    auto& swarm = object.AddComponent<BatSwarmTrigger>();
    swarm.numBats = 3;
    swarm.cooldown = 0.5f;
    swarm.prefab = Content::Template("templates/bat").GetComponent<Bat>();
    swarm.emitLocations = {&exit};
    Collider& body = GameObject::Create("body").AddComponent<SphereCollider>();
    swarm.TriggerEntered(body);
    // The second entry must not start another round of bats or restart the wait. Either would show
    // in the emission times or in the final count of 3.
    swarm.TriggerEntered(body);
    EXPECT_TRUE(swarm.triggered);
    std::vector<int> out;
    for (int step = 0; step < 8; ++step) {
        clock.Step(0.25f);
        out.push_back(swarm.numEmitted);
    }
    // Each entry is the count after another 0.25 s. The first bat also waits out the cooldown, so
    // bats appear at 0.5, 1.0 and 1.5 s. The last entry is at 2.0 s, when a fourth would be due if
    // numBats did not stop the swarm.
    EXPECT_EQ(out, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 3}));
    EXPECT_EQ(Count<Bat>(), 3);
}

TEST_F(PiecesOnTheBoard, AKilledPieceEmptiesItsStoredCellSilently) {
    auto level = std::make_shared<LevelV2>("forest", 90, 0);
    BoardSectionV2 section("s", 2);
    // Section columns count from 0 while piece columns are centred on 0, so on this three-wide
    // board column 0 here is piece column -1, and column 2 is piece column 1.
    section.Set({0, 1}, std::make_shared<Cell>(Cell::Type::Enemy, 1));
    section.Set({2, 1}, std::make_shared<Cell>(Cell::Type::Chest, 1));
    board->Load(level, section, 0, true);
    board->gameObject().AddComponent<BoardKills>();
    int told = 0;
    // The listener counts override announcements. The kills must record their overrides without
    // raising this event, which is why the count is expected to stay at 0.
    board->onCellOverride.Add(nullptr, [&](Index2) { ++told; });

    GameObject& enemy = GameObject::Create("enemy");
    enemy.AddComponent<Piece>().index = {-1, 1};
    enemy.transform().SetPosition(Vec3(3, 0, 0));  // where it stands now does not count
    Killable& killed = enemy.AddComponent<Killable>();
    GameObject& chest = GameObject::Create("chest");
    Killable& other = chest.AddComponent<Killable>();
    Piece& chestPiece = GameObject::Create("chest piece").AddComponent<Piece>();
    chestPiece.index = {1, 1};
    // The chest object has no Piece of its own. Its Killable points at a piece on another object,
    // and that piece's index (1, 1) decides which cell is emptied.
    other.piece = &chestPiece;
    GameObject& loose = GameObject::Create("loose");
    // This one has neither a Piece nor a piece reference. Its kill must pass without effect, so
    // the number of overrides stays at 2 after three kills.
    Killable& stray = loose.AddComponent<Killable>();

    Killable::onAnyKilled.Raise(&killed, nullptr);
    Killable::onAnyKilled.Raise(&other, nullptr);
    Killable::onAnyKilled.Raise(&stray, nullptr);
    EXPECT_FALSE(board->At(0, 1));
    EXPECT_FALSE(board->At(2, 1)) << "a killable's own piece reference comes first";
    EXPECT_EQ(board->cellOverrides.size(), 2u);
    EXPECT_EQ(told, 0);
}

TEST_F(PiecesOnTheBoard, AnObstacleStopsProjectilesAndMissilesByTheirOwnInteraction) {
    using Interaction = Unbreakable::UnbreakableInteraction;
    GameObject& rock = GameObject::Create("rock");
    Unbreakable& obstacle = rock.AddComponent<Unbreakable>();
    Collider& touched = rock.AddComponent<SphereCollider>();
    struct Case {
        const char* what;
        bool missile;
        Interaction interaction;
        bool gone;
        bool moves;
    } cases[] = {
        {"a sticking shuriken", false, Interaction::Stick, false, false},
        {"a destroyed shuriken", false, Interaction::Destroy, true, false},
        {"a shuriken that passes", false, Interaction::None, false, true},
        {"a sticking missile", true, Interaction::Stick, false, false},
        {"a destroyed missile", true, Interaction::Destroy, true, false},
        {"a missile that passes", true, Interaction::None, false, true},
    };
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create(c.what);
        Collider& body = object.AddComponent<SphereCollider>();
        // The weak reference turns false once the object is destroyed, which lets the loop ask
        // whether it is gone without touching it.
        Ref<GameObject> ref(object);
        int stuck = 0;
        if (c.missile) {
            object.AddComponent<HomingProjectile>().unbreakableInteraction = c.interaction;
        } else {
            Projectile& shuriken = object.AddComponent<Projectile>();
            shuriken.unbreakableInteraction = c.interaction;
            // The flight covers 6 units in 1 s, while the steps below stay under that second. The
            // shuriken therefore cannot finish its path by itself, and a completion count of 1
            // must come from sticking.
            shuriken.distance = Vec3(0, 0, 6);
            shuriken.duration = 1;
            shuriken.onCompleteNotDestroyed.Add(nullptr, std::function<void()>([&] { ++stuck; }));
            shuriken.Fire(&player->gameObject(), board);
        }
        clock.Step(0.05f);
        world.Frame(0.05f);
        obstacle.TriggerEntered(body);
        // A frame has to pass before the reference is checked, so that a destroy requested during
        // the hit has taken effect.
        world.Frame(0.02f);
        EXPECT_EQ(!ref, c.gone) << c.what;
        // The reference named object is dangling once the projectile is gone, so the movement
        // checks and the clean-up below must be skipped.
        if (c.gone) continue;
        const Vec3 at = object.transform().position();
        for (int i = 0; i < 5; ++i) {
            clock.Step(0.05f);
            world.Frame(0.05f);
        }
        // At an even pace five steps of 0.05 s carry the shuriken about 1.5 units, well over the
        // 0.1 limit. The margin allows for tiny shifts in a projectile that has stopped.
        EXPECT_EQ(glm::length(object.transform().position() - at) > 0.1f, c.moves) << c.what;
        if (!c.missile) {
            EXPECT_EQ(stuck, c.interaction == Interaction::Stick ? 1 : 0) << c.what;
        }
        // The survivor is removed and a frame is run, so that a missile still in flight does not
        // linger into the next case.
        Destroy(object);
        world.Frame(0.02f);
    }

    // A thrown enemy dies at the obstacle without a killer, its voxels flying back off it onto the ground.
    GameObject& bandit = GameObject::Create("thrown bandit");
    // The bandit is put together while inactive, so its health, projectile and particle references
    // are linked before its components wake.
    bandit.SetActive(false);
    Collider& body = bandit.AddComponent<SphereCollider>();
    HasHealth& health = bandit.AddComponent<HasHealth>();
    bandit.AddComponent<Enemy>();
    Projectile& thrown = bandit.AddComponent<Projectile>();
    GameObject& burst = GameObject::Create("burst", &bandit.transform());
    ParticleSystem& particles = burst.AddComponent<ParticleSystem>();
    GameObject& floor = GameObject::Create("floor");
    // The floor starts at a height of 1.5 so that the drop to the ground shows. The kill must
    // bring its y to 0 while x = 2 and z = 7 stay put.
    floor.transform().SetPosition(Vec3(2, 1.5f, 7));
    particles.collision.planes = {&floor};
    VoxelParticles& voxels = burst.AddComponent<VoxelParticles>();
    voxels.particles = &particles;
    health.killedParticles = &voxels;
    bandit.SetActive(true);
    bandit.transform().SetEulerAngles(Vec3(0, 90, 0));  // flying along +x
    obstacle.TriggerEntered(body);
    EXPECT_TRUE(health.killed);
    // A yaw of 90 degrees turns forward from +z to +x, so the expected kill direction is about (1,
    // 0, 0). The direction thus follows the bandit's heading, although Fire was never called on
    // it.
    EXPECT_NEAR(health.killedDirection.x, 1, 1e-5f);
    EXPECT_NEAR(health.killedDirection.z, 0, 1e-5f);
    EXPECT_EQ(floor.transform().position(), Vec3(2, 0, 7));
    EXPECT_FALSE(thrown.fired());

    // What is marked for it goes too.
    GameObject& crate = GameObject::Create("crate");
    crate.AddComponent<DestroyedByUnbreakable>();
    Ref<GameObject> crateRef(crate);
    obstacle.TriggerEntered(crate.AddComponent<SphereCollider>());
    world.Frame(0.02f);
    EXPECT_FALSE(crateRef);
    (void)touched;
}

TEST_F(PiecesOnTheBoard, GatesAndTriggersKickTheCameraBigOrSmall) {
    GameObject& rig = GameObject::Create("camera rig");
    Shaker& shaker = rig.AddComponent<Shaker>();
    Kickback& kickback = rig.AddComponent<Kickback>();
    TimeDilation& dilation = rig.AddComponent<TimeDilation>();
    // Time dilation is given the hand-stepped clock, so any slowdown it starts advances with the
    // steps in this test and not with real time.
    dilation.stepper = &clock;
    GameObject& holder = GameObject::Create("juice");
    // The pieces below are never handed this Juice object, so they have to find it themselves. The
    // tag is in place before the component is added.
    holder.SetTag(std::string(Juice::TAG));
    Juice& juice = holder.AddComponent<Juice>();
    juice.cameraShaker = &shaker;
    juice.kickback = &kickback;
    juice.timeDilation = &dilation;
    world.Frame(0.02f);
    Collider& hero = player->gameObject().AddComponent<SphereCollider>();

    // Gates are opened by killing their health, without naming a killer. The cases add HasHealth
    // before the gate component, so the health is already there when the gate is added.
    auto killed = [](GameObject& gate) { gate.GetComponent<HasHealth>()->Kill(nullptr, false); };
    // Each case is one piece and the call that sets it off. The entrances and the exit expect a
    // big kick of 1.5, the bridge collapse and the bat swarm a small one of 0.5.
    struct Case {
        const char* what;
        std::function<void()> fire;
        float kick;  // along -z, the way the camera recoils without a player bound
    } cases[] = {
        {"castle entrance",
         [&] {
             GameObject& gate = GameObject::Create("castle entrance");
             gate.AddComponent<HasHealth>();
             gate.AddComponent<CastleEntrance>();
             killed(gate);
         },
         1.5f},
        {"castle exit",
         [&] {
             GameObject& gate = GameObject::Create("castle exit");
             gate.AddComponent<HasHealth>();
             gate.AddComponent<CastleExit>();
             killed(gate);
         },
         1.5f},
        {"cemetery entrance",
         [&] {
             GameObject& gate = GameObject::Create("cemetery entrance");
             gate.AddComponent<HasHealth>();
             gate.AddComponent<CemeteryEntrance>();
             killed(gate);
         },
         1.5f},
        {"desert entrance", [&] { GameObject::Create("desert").AddComponent<DesertEntrance>().TriggerEntered(hero); },
         1.5f},
        {"bridge collapse",
         [&] { GameObject::Create("bridge").AddComponent<DesertEntranceAnimationEvents>().OnBridgeCollapse(); }, 0.5f},
        {"bat swarm", [&] { GameObject::Create("swarm").AddComponent<BatSwarmTrigger>().TriggerEntered(hero); }, 0.5f},
    };
    for (const Case& c : cases) {
        // Clearing the amount lets each case be measured alone. Without this, what is left of the
        // previous kick would add to the new one.
        kickback.amount = Vec3(0);
        c.fire();
        EXPECT_NEAR(kickback.amount.z, -c.kick, 1e-5f) << c.what;
        // Two seconds give the shake and slowdown of this case time to run out before the next
        // piece fires.
        clock.Step(2);
        world.Frame(0.02f);
    }
    // The time scale is set through a static call, so a base changed by the dilation would carry
    // over into later tests unless it is put back to 1.
    TimeScale::SetBase(1);
}

TEST_F(PiecesOnTheBoard, BatsOfASwarmJiggleOutOfStep) {
    std::vector<Shaker*> shakers;
    for (int i = 0; i < 3; ++i) {
        GameObject& object = GameObject::Create("bat");
        GameObject& body = GameObject::Create("body", &object.transform());
        shakers.push_back(&body.AddComponent<Shaker>());
        Bat& bat = object.AddComponent<Bat>();
        bat.speed = 0;
        // The field takes the child object that carries the Shaker, not the component itself.
        bat.shaker = &body;
    }
    world.Frame(0.02f);
    for (Shaker* shaker : shakers) {
        // Each bat must give its shaker an offset of its own, non-zero and within 1000 either way.
        // With equal offsets, neighbouring bats would shake in the same pattern.
        EXPECT_NE(shaker->perlinOffset, 0);
        EXPECT_LE(std::abs(shaker->perlinOffset), 1000);
    }
    EXPECT_NE(shakers[0]->perlinOffset, shakers[1]->perlinOffset);
    EXPECT_NE(shakers[1]->perlinOffset, shakers[2]->perlinOffset);
}

}  // namespace
