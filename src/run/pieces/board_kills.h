#pragma once
// Empties the board cell of anything killed on it, so that searches and the player's aim treat the cell of a dead
// enemy, chest, gate or pick-up as empty for the rest of the run. It stands on the board's object and hears every
// kill; the cell is the one the piece last stored, not where it happens to be now.

#include "platform/scene/component.h"

class GameBoard;
class HealthEffector;
class Killable;

class BoardKills : public Component {
public:
    static void Describe(Type<BoardKills>& type);

    /// The killable's own piece, else a piece on its object; nothing happens without one or without a board.
    void OnAnyKilled(Killable* killable, HealthEffector* killer);

    void Created() override;
    void Destroyed() override;
};
