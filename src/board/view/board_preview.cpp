/*
 * Drives board generation from a player piece that it moves itself. Started wires the player and
 * board into the shared piece slots, the generator and the view; after that, Hop and JumpToRow
 * place the player and refresh its index, and Frame repeats Hop at the set rate before moving the
 * camera. Without a tagged player carrying a Piece, nothing is set up or moved.
 */
#include "board/view/board_preview.h"

#include "board/game_board.h"
#include "board/level/level_generator.h"
#include "board/piece.h"
#include "board/view/game_board_view.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void BoardPreview::Describe(Type<BoardPreview>& type) {
    type.Base<Component>()
        .Field("generator", &BoardPreview::generator)
        .Field("view", &BoardPreview::view)
        .Field("levelsPath", &BoardPreview::levelsPath)
        .Field("hopsPerSecond", &BoardPreview::hopsPerSecond)
        .Field("camera", &BoardPreview::camera)
        .Field("cameraOffset", &BoardPreview::cameraOffset)
        .Action("Hop", &BoardPreview::Hop)
        .Action("JumpToRow", &BoardPreview::JumpToRow);
}

Piece* BoardPreview::hero() const {
    GameObject* object = GameObject::FindWithTag("Player");
    return object ? object->GetComponent<Piece>() : nullptr;
}

void BoardPreview::Started() {
    Piece* player = hero();
    if (!player) return;
    Piece::SetPlayer(player);
    if (LevelGenerator* levels = generator.get()) {
        // The board has to be in place before CalculateIndex, which would otherwise store (0, 0).
        // A board that is already shared is kept.
        if (!Piece::board()) Piece::SetBoard(levels->board.get());
        player->CalculateIndex();
        levels->Initialize(player, false, levelsPath);
    }
    if (GameBoardView* shown = view.get()) shown->SetPlayer(player);
}

void BoardPreview::JumpToRow(int row) {
    Piece* player = hero();
    GameBoard* board = Piece::board();
    if (!player || !board) return;
    // Resetting the lane keeps the hop sequence in step with the middle lane the player is put on.
    lane_ = 0;
    player->transform().SetPosition(board->GetCellPosition({0, row}, true));
    player->CalculateIndex();
}

void BoardPreview::Hop() {
    Piece* player = hero();
    GameBoard* board = Piece::board();
    if (!player || !board) return;
    // Lanes -1, 0, 1 in turn, one row forward each time.
    lane_ = lane_ >= board->halfWidth() ? -board->halfWidth() : lane_ + 1;
    // The row comes from the player's actual position and not the stored index, so hopping carries
    // on from wherever the player stands. With a half width of 1, the lanes after 0 run 1, -1, 0.
    const Index2 next{lane_, player->calculatedIndex().y + 1};
    player->transform().SetPosition(board->GetCellPosition(next, true));
    player->CalculateIndex();
}

void BoardPreview::Frame() {
    if (hopsPerSecond > 0) {
        untilHop_ -= Time::deltaTime();
        // A long frame makes up all the hops it owes: at 4 hops per second, with the timer at 0
        // and a frame of 0.6 s, it goes from -0.6 to -0.35, -0.1 and 0.15, which is three hops.
        // Adding the interval, and not resetting to it, keeps the average rate exact.
        while (untilHop_ <= 0) {
            Hop();
            untilHop_ += 1 / hopsPerSecond;
        }
    }
    Piece* player = hero();
    // Only the player's Z is followed, so lane changes do not sway the camera. It runs after the
    // hops and therefore uses this frame's row.
    if (GameObject* eye = camera.get(); eye && player)
        eye->transform().SetPosition(Vec3(0, 0, player->transform().position().z) + cameraOffset);
}
