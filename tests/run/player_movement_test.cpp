/*
 * Drives the player's hops over a board and checks when a hop is accepted, where it ends and which
 * events it raises. Most tests make one player, call Move, then let frames pass at 60 a second,
 * where a default hop takes 0.25 s. Move accepts one hop per frame and physics step, so tests that
 * hop again run frames in between. Two helper components stand in for an input controller and for
 * a piece that takes over hops. The timing test builds a world of its own for each frame rate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/game_board.h"
#include "platform/scene/type.h"
#include "run/health/health_effector.h"
#include "run/health/killable.h"
#include "run/player/fast_foward.h"
#include "run/player/player.h"
#include "run/player/restrict_player_to_x.h"
#include "run_kit.h"

namespace {

/// Hands a queued hop to the player at its next physics step, as the input controllers do.
class QueuedHops : public Component {
public:
    static void Describe(Type<QueuedHops>& type) { type.Base<Component>(); }
    Player* player = nullptr;
    bool queued = false;
    void PhysicsStep() override {
        if (!queued) return;
        // Cleared before the hop, so one key gives one hop. The flag stays up through frames that
        // have no physics step, so a key is not lost at high frame rates.
        queued = false;
        player->Move(Index2{0, 1});
    }
};

/// An effector that answers a hop in flight as told and notes what it was asked.
class AnsweringEffector : public MoveEffectorPiece {
public:
    static void Describe(Type<AnsweringEffector>& type) { type.Base<MoveEffectorPiece>(); }
    bool letsGo = true;
    std::vector<Index2> asked;
    int touched = 0;
    void MovePlayer(Index2, Index2, const LumoTween::TweenPtr&) override { ++touched; }
    // Adds two entries to asked per call, the old hop's end and then the wanted delta. True means
    // the old hop was stopped here and the new one may start; false swallows the new one.
    bool OnUnfinishedMove(Index2, Index2 intendedEnd, Index2 desired, const LumoTween::TweenPtr& move) override {
        asked.push_back(intendedEnd);
        asked.push_back(desired);
        if (letsGo) move->Stop(false);
        return letsGo;
    }
    // Leaves the target as it is, so the end cells in these tests come from the player's own
    // rules.
    Index2 GetEndIndex(Index2, Index2 intendedEnd) override { return intendedEnd; }
};

class PlayerMoves : public RunWorld {
protected:
    /// Records the hop events of the player in order.
    void Listen() {
        // A start notes the row delta and an end notes the row reached, so two hops forward read
        // "start 1", "end 1", "start 1", "end 2".
        player->onMoveStart.Add(nullptr, [this](Index2 d) { log.push_back("start " + std::to_string(d.y)); });
        player->onMoveEnd.Add(nullptr, [this] { log.push_back("end " + std::to_string(player->index.y)); });
    }
    std::vector<std::string> log;
};

TEST_F(PlayerMoves, OneHopPerFrameAndPhysicsStep) {
    MakePlayer();
    Listen();
    // The count is taken before the hop, because other tweens may already be listed.
    const float listed = Stepper::defaultStepper()->count();
    player->Move({0, 1});
    EXPECT_EQ(Stepper::defaultStepper()->count(), listed + 1) << "a hop is one tween";
    player->Move({0, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"start 1"})) << "the second command of the frame is refused";

    // 1/144 s is shorter than a physics step: the frame passes but no step does.
    Frames(1, 144);
    player->Move({0, 1});
    EXPECT_EQ(log.size(), 1u) << "a frame without a physics step keeps the gate shut";
    // The second short frame brings the time up to a physics step, which opens the gate again.
    Frames(1, 144);
    player->Move({0, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "end 1", "start 1"}))
        << "a hop in flight on plain ground lands, with its events, before the next one starts";
    Frames(60);
    EXPECT_EQ(player->index, (Index2{0, 2}));
    EXPECT_EQ(log.back(), "end 2");
    // Once the hop is over the stepper must have let go of the tween, or the count would be 2.
    EXPECT_EQ(player->move().use_count(), 1) << "only the player holds the finished hop";
}

TEST(PlayerHopTiming, EightHopsASecondComeOutTheSameAtEveryFrameRate) {
    struct Run {
        int hops = 0, kills = 0;
        Index2 end;
        std::vector<double> starts;
    };
    // Builds a fresh world, clock and board per call, so nothing carries over from one frame rate
    // to the next.
    auto play = [](float fps) {
        World world;
        PhysicsScene::Install(world);
        MakeDefaultClock();
        MakeFiniteBoard(3, 100);
        // A bandit on every row of the centre lane, cut down by the player's body as it passes.
        for (int row = 1; row <= 16; ++row) {
            GameObject& bandit = GameObject::Create("bandit");
            bandit.transform().SetPosition({0, 0, static_cast<float>(row)});
            bandit.AddComponent<BoxCollider>().SetSize({0.6f, 1, 0.6f});
            bandit.AddComponent<HasHealth>();
        }
        GameObject& object = GameObject::Create("player");
        // Kept inactive until its collider and input are wired, so the components do not come to
        // life half set up.
        object.SetActive(false);
        object.AddComponent<Rigidbody>().isKinematic = true;
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 0.3f;
        object.AddComponent<HasHealth>();
        object.AddComponent<HealthEffector>().healthEffect = -1;
        Player& player = object.AddComponent<Player>();
        player.collider = &sphere;
        // Four times the interval between keys (0.125 s), so a new key finds the last hop still
        // running and has to cut it short.
        player.duration = 0.5f;
        auto& input = object.AddComponent<QueuedHops>();
        input.player = &player;
        object.SetActive(true);

        Run run;
        Killable::onAnyKilled.Add(&object, [&](Killable*, HealthEffector*) { ++run.kills; });
        player.onMoveStart.Add(nullptr, [&](Index2) {
            ++run.hops;
            run.starts.push_back(world.time());
        });
        world.Frame(1 / fps);
        // A key every 1/8 s for two seconds, each read at the start of the first frame after it.
        double nextKey = world.time();
        while (world.time() < 2.0) {
            // The queued hop counts towards the 16, or a key could be taken while the last one
            // still waits. The small margin absorbs rounding in the summed frame times.
            if (world.time() >= nextKey - 1e-6 && run.hops + (input.queued ? 1 : 0) < 16) {
                input.queued = true;
                // Steps from the planned time and not from the current one, so lateness does not
                // add up: the sixteenth key is due 1.875 s after the first.
                nextKey += 0.125;
            }
            world.Frame(1 / fps);
        }
        // One more second of frames lets the last hop of 0.5 s land.
        for (int i = 0; i < fps; ++i) world.Frame(1 / fps);
        run.end = player.index;
        return run;
    };
    for (float fps : {20.0f, 30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        Run run = play(fps);
        EXPECT_EQ(run.hops, 16) << "no key is dropped: a quicker key cuts the running hop short";
        EXPECT_EQ(run.end, (Index2{0, 16}));
        EXPECT_EQ(run.kills, 16) << "every bandit passed is hit, however coarse the frames";
        // A key can wait up to a frame to be read and up to a physics step to be carried out, so
        // both are allowed on top of the 0.125 s between keys.
        for (size_t i = 1; i < run.starts.size(); ++i)
            EXPECT_LE(run.starts[i] - run.starts[i - 1], 0.125 + 1.0 / fps + World::kPhysicsStep);
    }
}

TEST_F(PlayerMoves, AHopInFlightIsOfferedToTheEffectorOnItsEndCell) {
    MakePlayer();
    GameObject& slope = GameObject::Create("slope");
    slope.transform().SetPosition({1, 0, 1});
    slope.AddComponent<BoxCollider>();
    auto& effector = slope.AddComponent<AnsweringEffector>();
    Frames(1);
    Listen();

    // It lets the new hop go: the player leaves the old hop to it.
    player->Move({1, 1});
    // Three frames are 0.05 s, so the 0.25 s hop is still in the air when the next one is asked
    // for.
    Frames(3);
    player->Move({-1, 1});
    EXPECT_EQ(effector.asked, (std::vector<Index2>{{1, 1}, {-1, 1}}));
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "start 1"})) << "no landing of the old hop by the player";
    Frames(30);

    // It swallows the new hop: nothing starts, and the attempt is stamped.
    player->OccupySpace({0, 0}, false);
    log.clear();
    effector.letsGo = false;
    // Opens the gate for another hop; without it the next Move would be refused before the
    // effector is asked.
    Frames(1);
    player->Move({1, 1});
    Frames(3);
    player->Move({-1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"start 1"}));
    EXPECT_FLOAT_EQ(player->timeSinceMove(), 0);

    // Vetoed, the effector is passed over and the hop snaps as on plain ground.
    player->beforeMoveEffector.Add(nullptr, [](MoveEffectorPiece*) { return false; });
    Frames(1);
    player->Move({-1, 1});
    // The hop that survived the swallowed attempt is still running, so it is landed first ("end
    // 1") before the new one starts.
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "end 1", "start 1"}));
    // Two questions with two entries each. The vetoed hop did not add a third.
    EXPECT_EQ(effector.asked.size(), 4u);

    // Lifted off the board, the player finds no effector at all.
    player->SetMapState(false, false);
    EXPECT_EQ(player->GetMoveEffector({1, 1}), nullptr);
    player->SetMapState(true, false);
    EXPECT_EQ(player->GetMoveEffector({1, 1}), &effector);
    EXPECT_EQ(player->GetMoveEffector({0, 1}), nullptr);
}

TEST_F(PlayerMoves, TouchingAnEffectorOrSomethingWithHealthIsHeard) {
    MakePlayer();
    GameObject& slope = GameObject::Create("slope");
    slope.transform().SetPosition({0, 0, 1});
    slope.AddComponent<BoxCollider>();
    auto& effector = slope.AddComponent<AnsweringEffector>();
    GameObject& bandit = GameObject::Create("bandit");
    bandit.transform().SetPosition({0, 0, 2});
    bandit.AddComponent<BoxCollider>();
    bandit.AddComponent<HasHealth>();
    int attacks = 0;
    player->onAttack.Add(nullptr, [&] { ++attacks; });
    player->Move({0, 1});
    // Half a second, twice the length of a hop, so the player stands on row 1 before the second
    // hop meets the bandit on row 2.
    Frames(30);
    EXPECT_EQ(effector.touched, 1);
    player->Move({0, 1});
    Frames(30);
    EXPECT_EQ(attacks, 1);
    EXPECT_LT(player->timeSinceAttack(), 0.5f) << "stamped during the second hop";
}

TEST_F(PlayerMoves, HopsEndNoMoreThanThreeRowsBehindTheFurthestRow) {
    MakePlayer();
    struct Case {
        Index2 from;
        int furthest;
        Index2 delta;
        bool clamp;
        Index2 end;
    };
    // With the furthest row at 12 the lowest allowed end is row 9: 10 - 2 = 8 becomes 9 with the
    // clamp and stays 8 without it. In the first case row -1 becomes 0 while the sideways step to
    // column 1 is kept.
    const Case cases[] = {
        {{0, 0}, 3, {1, -1}, true, {1, 0}},
        {{0, 10}, 12, {0, -2}, true, {0, 9}},
        {{0, 10}, 12, {0, -2}, false, {0, 8}},
        {{0, 10}, 12, {-1, 1}, true, {-1, 11}},
    };
    for (const Case& c : cases) {
        // Visiting the furthest row first raises the record, and going back to the start does not
        // lower it. The record also carries over between cases, so they must be listed with
        // furthest not falling. It reads 3 at the least.
        player->OccupySpace({0, c.furthest}, false);
        player->OccupySpace(c.from, false);
        EXPECT_EQ(player->furthestRow(), std::max(3, c.furthest));
        Frames(1);
        player->Move(c.delta, 0, true, c.clamp);
        EXPECT_EQ(player->moveEnd(), c.end) << c.from.y << " by " << c.delta.y;
        Frames(40);
        EXPECT_EQ(player->index, c.end);
    }
}

TEST_F(PlayerMoves, AZeroHopLandsInsideTheCallBeforeTheDeltaIsStored) {
    MakePlayer();
    player->duration = 0;
    // A value no hop here produces, so a landing handler that never ran would show.
    Index2 deltaAtLanding{9, 9};
    player->onMoveEnd.Add(nullptr, [&] { deltaAtLanding = player->currentMoveDelta(); });
    player->Move({1, 1});
    EXPECT_EQ(player->index, (Index2{1, 1}));
    EXPECT_EQ(deltaAtLanding, (Index2{0, 0}));
    EXPECT_EQ(player->currentMoveDelta(), (Index2{1, 1}));
    // One column across and one row ahead is a turn of 45 degrees.
    EXPECT_FLOAT_EQ(player->transform().localEulerAngles().y, 45) << "faces the move it made";
}

TEST_F(PlayerMoves, VetoesPauseAndLossOfControlRefuseHops) {
    MakePlayer();
    int starts = 0;
    player->onMoveStart.Add(nullptr, [&](Index2) { ++starts; });
    player->canBeControlled = false;
    player->Move({0, 1});
    EXPECT_EQ(starts, 0);
    // The time since the last hop still equals the whole age of the world, as if no hop had been
    // tried.
    EXPECT_NEAR(player->timeSinceMove(), world.time(), 1e-6) << "a refused hop leaves no time stamp";
    player->canBeControlled = true;
    player->beforeMove.Add(nullptr, [](Index2) { return true; });
    // Refuses straight hops and allows diagonal ones, against the first handler, which allows all.
    player->beforeMove.Add(nullptr, [](Index2 d) { return d.x != 0; });
    player->Move({0, 1});
    EXPECT_EQ(starts, 0) << "the handler added last decides";
    EXPECT_FLOAT_EQ(player->timeSinceMove(), 0) << "a vetoed hop is stamped";
    // No frame has passed since the vetoed hop, so a veto does not use up the hop of the frame.
    player->Move({1, 1});
    EXPECT_EQ(starts, 1);
}

TEST_F(PlayerMoves, ReAimingAHopTeleportsOnceAndRunsTheRestOfIt) {
    MakePlayer();
    int teleports = 0, ends = 0;
    player->beforeTeleport.Add(nullptr, [&] { ++teleports; });
    player->onMoveEnd.Add(nullptr, [&] { ++ends; });
    player->Move({1, 1});
    Frames(6);  // 0.1 s of a 0.25 s hop
    const float left = player->move()->timeRemaining();
    player->ChangeMove({1, 0, 0.5f}, {0, 1});
    EXPECT_EQ(teleports, 1);
    // The new tween gets the time that was left, about 0.15 s, and not a full hop, so the 20
    // frames after it (0.33 s) cover the landing.
    EXPECT_NEAR(player->move()->GetDuration(), left, 1e-5);
    EXPECT_EQ(player->moveEnd(), (Index2{1, 1})) << "the target of the hop stays";
    Frames(20);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->index, (Index2{0, 1})) << "lands on the cell under it";
    // A placement with the flag set raises beforeTeleport as well.
    player->OccupySpace({0, 2}, true);
    EXPECT_EQ(teleports, 2);
}

TEST_F(PlayerMoves, MovingOffBoardIsMeasuredAgainstTheBoardsHalfWidth) {
    // Replaced before the player is made, so the player is set up on the wide board.
    board = &MakeBoard(7);
    MakePlayer();
    player->OccupySpace({3, 0}, false);
    player->Move({1, 1}, 0, true, true);
    EXPECT_TRUE(player->isMovingOffBoard()) << "column 4 on a board of half width 3";
}

TEST_F(PlayerMoves, AStrayPlayerIsPutBackOnTheCentreColumnAfterItsAllowance) {
    MakePlayer();
    auto& restrict = player->gameObject().AddComponent<RestrictPlayerToX>();
    player->OccupySpace({0, 4}, false);
    player->transform().SetPosition({6, 0, 4});
    Frames(6);  // 0.1 s out
    player->transform().SetPosition({4, 0, 4});
    Frames(1);
    EXPECT_FLOAT_EQ(restrict.timeOutOfBounds(), 0) << "coming back resets the count";
    player->transform().SetPosition({-6, 0, 4});
    // Ten frames are about 0.17 s, still within the allowance. Had the first 0.1 s outside been
    // kept, the total would be 0.27 s and the player would already be back.
    Frames(10);
    EXPECT_FLOAT_EQ(player->transform().position().x, -6) << "not yet past 0.2 s";
    // Brings the stay outside to 14 frames, about 0.23 s.
    Frames(4);
    EXPECT_EQ(player->index, (Index2{0, 4}));
    EXPECT_FLOAT_EQ(player->transform().position().x, 0);
}

TEST_F(PlayerMoves, FlyingForwardLiftsThePlayerAndLandsItOnTheCellUnderIt) {
    MakePlayer();
    auto& fly = GameObject::Create("fly").AddComponent<FastFoward>();
    fly.SetSpeed(30);
    Frames(12);  // 0.2 s at 30 units a second
    EXPECT_FALSE(player->onMap());
    EXPECT_FALSE(player->collider->enabled());
    // 0.2 s at 30 units a second is 6 units, which is 6 rows.
    EXPECT_EQ(player->index.y, 6);
    fly.SetSpeed(0);
    Frames(1);
    EXPECT_TRUE(player->onMap());
    EXPECT_TRUE(player->collider->enabled());
    // Rows passed in flight count towards the furthest row, and with it towards how far back the
    // player may hop.
    EXPECT_EQ(player->furthestRow(), 6);
}

}  // namespace
