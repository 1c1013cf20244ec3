/*
 * Shared lookup and cell arithmetic behind each board piece. Started fills the static board and
 * player slots by tag, stores the index, and only then picks the dark or light parts, since the
 * colour is read from the stored index. Moving a piece later changes neither: CalculateIndex must
 * be called to refresh the index, and the parts keep the choice made at the start.
 */
#include "board/piece.h"

#include "board/game_board.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void Piece::Describe(Type<Piece>& type) {
    type.Base<Component>()
        .Field("cellType", &Piece::cellType)
        .Field("noGround", &Piece::noGround)
        .Field("darkCellObjects", &Piece::darkCellObjects)
        .Field("lightCellObjects", &Piece::lightCellObjects)
        .Field("index", &Piece::index);
}

void MoveEffectorPiece::Describe(Type<MoveEffectorPiece>& type) { type.Base<Piece>(); }

// Without a board the centred index comes back unchanged, so the result alone does not tell
// whether a conversion took place.
Index2 Piece::zeroIndex() const {
    GameBoard* shared = board();
    return shared ? shared->AsZeroIndex(index) : index;
}

Index2 Piece::calculatedIndex() const {
    GameBoard* shared = board();
    if (!shared) return Index2::ZERO;
    return shared->GetPositionCell(transform().position(), false);
}

Index2 Piece::CalculateIndex() {
    index = calculatedIndex();
    return index;
}

// Cell (0, 3) is dark because 3 % 2 is 1, and (1, 2) is dark by the even rule. Cell (0, -1) is
// light, as -1 % 2 is -1. Columns beyond -1 to 1 are light on every row.
bool Piece::IsDarkCell(Index2 centred) {
    // The signed remainder: a negative odd row gives -1 and takes the even rows' rule.
    const bool oddRow = centred.y % 2 == 1;
    return oddRow ? centred.x == 0 : (centred.x == -1 || centred.x == 1);
}

void Piece::Started() {
    // A board handed over through SetBoard before this point wins, because the tag search runs
    // only for an empty slot.
    if (!board_)
        if (GameObject* object = GameObject::FindWithTag("board")) board_ = object->GetComponent<GameBoard>();
    if (!player_)
        if (GameObject* object = GameObject::FindWithTag("Player")) player_ = object->GetComponent<Piece>();
    CalculateIndex();
    const bool dark = isDarkCell();
    for (const Ref<GameObject>& part : darkCellObjects)
        if (GameObject* object = part.get()) object->SetActive(dark);
    for (const Ref<GameObject>& part : lightCellObjects)
        if (GameObject* object = part.get()) object->SetActive(!dark);
}

GameBoard* Piece::board() { return board_.get(); }

Piece* Piece::player() { return player_.get(); }

void Piece::SetBoard(GameBoard* board) { board_ = board; }

void Piece::SetPlayer(Piece* player) { player_ = player; }
