#pragma once
// Runs a board without a run: at its start it hands the scene's player piece (tagged "Player") to the level
// generator and to the board view, so that the board is generated and built ahead of it, and it can walk the player
// forward on its own, one lane-changing hop per step, for previews, pictures and long-run checks, a camera following
// its row.

#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class GameBoardView;
class LevelGenerator;
class Piece;

class BoardPreview : public Component {
public:
    static void Describe(Type<BoardPreview>& type);

    Ref<LevelGenerator> generator;
    Ref<GameBoardView> view;
    /// Read from the folder of built-in levels when empty.
    std::string levelsPath;
    /// Hops forward per second of game time; 0 stands still.
    float hopsPerSecond = 0;
    /// Kept at `cameraOffset` from the player's row on the middle lane, when set.
    Ref<GameObject> camera;
    Vec3 cameraOffset{0, 18, -12.5f};

    /// Puts the player on row `row` at once (the middle lane).
    void JumpToRow(int row);
    /// One hop forward, to the next lane along.
    void Hop();

    void Started() override;
    void Frame() override;

private:
    Piece* hero() const;
    float untilHop_ = 0;
    int lane_ = 0;
};
