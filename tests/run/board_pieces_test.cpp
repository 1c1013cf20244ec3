#include <gtest/gtest.h>

#include <vector>

#include "board/cell.h"
#include "board/pieces/rhythm_trap.h"
#include "foundation/sound/simple_beat.h"
#include "platform/physics/layers.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/pieces/bats.h"
#include "run/pieces/environment_reverb.h"
#include "run/pieces/move_effectors.h"
#include "run/pieces/whisp.h"

namespace {

TEST(MoveEffectors, TheBoardEdgeWrapsAHopToTheOtherSideAsDeepAsItWentIn) {
    World world;
    MoveEffectorOB& edge = GameObject::Create("edge").AddComponent<MoveEffectorOB>();
    EXPECT_EQ(edge.GetEndIndex({1, 4}, {2, 5}), Index2(-1, 5));
    EXPECT_EQ(edge.GetEndIndex({-1, 4}, {-2, 5}), Index2(1, 5));
    EXPECT_EQ(edge.GetEndIndex({0, 4}, {-2, 4}), Index2(0, 4)) << "from the middle lane it mirrors onto itself";
    const float cell = 3;
    EXPECT_FLOAT_EQ(MoveEffectorOB::WrapX(1.3f * cell, 0.3f * cell), -1.0f * cell);
    EXPECT_FLOAT_EQ(MoveEffectorOB::WrapX(-1.3f * cell, 0.3f * cell), 1.0f * cell);
}

TEST(MoveEffectors, WallsBounceAlongOrAcrossTheLane) {
    using Wall = MoveEffectorWall;
    EXPECT_EQ(Wall::EndIndex(Wall::Direction::X, {0, 5}, {-1, 4}, {0, 5}, {1, 1}), Index2(1, 4))
        << "across the lane: the sideways step goes on, the forward step is reversed";
    EXPECT_EQ(Wall::EndIndex(Wall::Direction::Z, {1, 5}, {0, 4}, {1, 5}, {1, 1}), Index2(0, 6))
        << "along the lane: the sideways step is undone, the forward one goes on past";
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
        slope.moveAmount = {5, 5};
        slope.index = {0, 6};
        SlopeCell cell;
        cell.direction = c.direction;
        cell.AdjustPiece(slope);
        EXPECT_EQ(slope.GetEndIndex({1, 5}, {0, 6}), c.end) << static_cast<int>(c.direction);
        EXPECT_NEAR(view.transform().localEulerAngles().y, c.yaw < -1 ? c.yaw + 360 : c.yaw, 1e-3f)
            << static_cast<int>(c.direction);
    }
}

TEST(RhythmTraps, ATrapIsHarmfulOnItsPatternsBeatsAndChangesOnlyOnChanges) {
    World world;
    Layers::Define(9, "enemy");
    GameObject& object = GameObject::Create("trap");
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
    trap.toggle.SetToggled(true);
    changes = 0;
    cell.AdjustPiece(object.AddComponent<Piece>());
    EXPECT_EQ(trap.onBeats, cell.onBeats) << "the cell hands its pattern to the piece's toggle";
    EXPECT_FALSE(trap.toggle.toggled()) << "and the trap starts off";
    EXPECT_EQ(changes, 1);

    auto beat = [&](const char* number) -> SimpleBeat& {
        auto& marker = GameObject::Create(number).AddComponent<SimpleBeat>();
        marker.Initialize();
        return marker;
    };
    struct Step {
        const char* beat;
        bool harmful;
    };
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
    EXPECT_EQ(changes, 4) << "on at 0, off at 1, on at 3, off at 4; beats outside the pattern change nothing";
}

TEST(Whisps, AWispHopsOneRowForwardAndNeverLeavesTheThreeLanes) {
    struct Case {
        int column;
        float draw;
        int next;
    };
    const Case cases[] = {{0, 0.9f, 1}, {0, 0.5f, -1}, {0, 0.1f, -1}, {1, 0.9f, 0},
                          {1, 0.1f, 0}, {-1, 0.9f, 0}, {-1, 0.1f, 0}};
    for (const Case& c : cases) EXPECT_EQ(Whisp::NextColumn(c.column, c.draw), c.next) << c.column << " " << c.draw;
}

TEST(EnvironmentReverb, ReverbAmountsFadeToTheirLevelAlongAnEaseOutCubic) {
    const std::pair<float, float> cases[] = {{0, -80}, {0.5f, -10}, {1, 0}, {-1, -80}, {2, 0}};
    for (auto [reverb, db] : cases) EXPECT_NEAR(EnvironmentReverb::TargetVolume(reverb), db, 1e-4f) << reverb;
}

}  // namespace
