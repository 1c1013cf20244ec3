#pragma once
// A small run for the tests: a world with physics and a default clock in seconds that steps with every frame, a
// finite board three columns wide, and a player on it whose hop lasts `hop` seconds. Frames are given in frames per
// second, so a test can play the same inputs at several rates. The clock and board makers are the run tests' one way
// to build either; the input kit builds on them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/game_board.h"
#include "board/piece.h"
#include "foundation/clock/stepper.h"
#include "foundation/clock_kit.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_image.h"
#include "run/health/has_health.h"
#include "run/hud/charge_bar.h"
#include "run/hud/combo_tracker.h"
#include "run/player/player.h"
#include "screens/widgets/progress_bar.h"

/// The default clock of the current world: a stepper in seconds that steps with every frame.
inline Stepper& MakeDefaultClock() {
    Stepper& clock = MakeClock("clock", true);
    clock.autoStep = true;
    return clock;
}

/// A board of kind B in the current world, tagged "board" and shared by the pieces; `setUp` fills in its values
/// before it wakes.
template <class B>
B& MakeSharedBoard(const std::function<void(B&)>& setUp = {}) {
    GameObject& object = GameObject::Create("board");
    object.SetActive(false);
    object.SetTag("board");
    auto& made = object.AddComponent<B>();
    if (setUp) setUp(made);
    object.SetActive(true);
    Piece::SetBoard(&made);
    return made;
}

/// A finite board of `width` columns and `length` rows.
inline GameBoardFinite& MakeFiniteBoard(int width, int length = 200) {
    return MakeSharedBoard<GameBoardFinite>([&](GameBoardFinite& board) {
        board.width = width;
        board.length = length;
    });
}

/// A player at the start cell with a contact sphere of radius 0.3, a combo of 1..5 and a hop of `hop` seconds,
/// awake but not yet started (the next frame starts it).
inline Player& MakeRunPlayer(float hop, int maxHealth = 1) {
    GameObject& object = GameObject::Create("player");
    object.SetActive(false);
    object.SetTag("Player");
    object.AddComponent<Rigidbody>().isKinematic = true;
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 0.3f;
    object.AddComponent<HasHealth>().maxHealth = maxHealth;
    auto& combo = object.AddComponent<ComboTracker>();
    combo.maxTicks = 5;
    Player& made = object.AddComponent<Player>();
    made.duration = hop;
    made.collider = &sphere;
    made.comboTracker = &combo;
    object.SetActive(true);
    return made;
}

/// A charge bar with one cell per fill, each cell a bar on a child with a glow beside it (hidden).
inline ChargeBar& MakeChargeBar(const std::vector<float>& fills) {
    GameObject& object = GameObject::Create("charge bar");
    object.SetActive(false);
    auto& bar = object.AddComponent<ChargeBar>();
    for (float start : fills) {
        GameObject& cell = GameObject::Create("cell", &object.transform());
        auto& fill = cell.AddComponent<ProgressBar>();
        fill.startProgress = start;
        bar.progressBars.emplace_back(&fill);
        GameObject& glow = GameObject::Create("glow", &object.transform());
        glow.SetActive(false);
        bar.glows.emplace_back(&glow.AddComponent<UiImage>());
    }
    object.SetActive(true);
    return bar;
}

class RunWorld : public ::testing::Test {
protected:
    static constexpr float hop = 0.25f;

    RunWorld() {
        PhysicsScene::Install(world);
        MakeDefaultClock();
        board = &MakeBoard(3);
    }

    GameBoardFinite& MakeBoard(int width) { return MakeFiniteBoard(width); }

    /// The player at the start cell, with its combo (1..5) and a contact sphere; started by one frame.
    Player& MakePlayer(int maxHealth = 1) {
        player = &MakeRunPlayer(hop, maxHealth);
        Frames(1);
        return *player;
    }

    ChargeBar& MakeChargeBar(std::vector<float> fills) { return ::MakeChargeBar(fills); }
    static std::vector<float> Fills(const ChargeBar& bar) {
        std::vector<float> out;
        for (int i = 0; i < bar.cellCount(); ++i) out.push_back(bar.fill(i));
        return out;
    }

    /// Frames at a rate; at least one physics step falls in every frame of 120 per second or fewer.
    void Frames(int count, float fps = 60) {
        for (int i = 0; i < count; ++i) world.Frame(1.0f / fps);
    }

    World world;
    GameBoardFinite* board = nullptr;
    Player* player = nullptr;
};
