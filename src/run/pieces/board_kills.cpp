/*
 * Listens to the kill event shared by all killables and passes the dead piece on to the board. It
 * must unsubscribe when destroyed, as the event outlives it.
 */
#include "run/pieces/board_kills.h"

#include "board/game_board.h"
#include "board/piece.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/health/killable.h"

void BoardKills::Describe(Type<BoardKills>& type) { type.Base<Component>(); }

void BoardKills::Created() { Killable::onAnyKilled.Add(this, &BoardKills::OnAnyKilled); }

void BoardKills::Destroyed() { Killable::onAnyKilled.Remove(this, &BoardKills::OnAnyKilled); }

void BoardKills::OnAnyKilled(Killable* killable, HealthEffector* /*killer*/) {
    if (!killable) return;
    // The board on this object comes first; the shared one stands in when there is none.
    GameBoard* board = gameObject().GetComponent<GameBoard>();
    if (!board) board = Piece::board();
    if (!board) return;
    const Piece* piece = killable->piece.get();
    if (!piece) piece = killable->gameObject().GetComponent<Piece>();
    if (piece) board->OnPieceKilled(*piece);
}
