#pragma once
// The base of everything that stands on a board cell: enemies, traps, pick-ups, gates, scenery markers and the
// player. A piece knows its centred cell index, finds the one board and the one player of the scene when it starts,
// and shows the parts meant for dark or for light cells of the board's checkerboard. A move effector is a piece that
// changes a move of the player that reaches it.

#include <vector>

#include "board/cell.h"
#include "foundation/core/index.h"
#include "foundation/tween/tween.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class GameBoard;

class Piece : public Component {
public:
    static void Describe(Type<Piece>& type);

    /// The cell type this object serves as a template for in an environment's piece list.
    Cell::Type cellType = Cell::Type::Enemy;
    /// The ground tile under the piece is hidden when the view places it.
    bool noGround = false;
    std::vector<Ref<GameObject>> darkCellObjects;
    std::vector<Ref<GameObject>> lightCellObjects;

    /// The centred cell index as last stored.
    Index2 index;

    /// The board and the player shared by every piece; null until a piece start finds them, or once they are gone.
    static GameBoard* board();
    static Piece* player();
    static void SetBoard(GameBoard* board);
    static void SetPlayer(Piece* player);

    Index2 zeroIndex() const;
    /// The cell under the piece's world position, the board taken to stand at the world origin; (0, 0) without a
    /// board.
    Index2 calculatedIndex() const;
    /// Stores calculatedIndex as index and returns it.
    Index2 CalculateIndex();
    /// The checkerboard: dark on odd rows in the middle column, and on even rows in the columns beside it.
    bool isDarkCell() const { return IsDarkCell(index); }
    static bool IsDarkCell(Index2 centred);

    void Started() override;

private:
    static inline Ref<GameBoard> board_;
    static inline Ref<Piece> player_;
};

class MoveEffectorPiece : public Piece {
public:
    static void Describe(Type<MoveEffectorPiece>& type);

    /// The player's trigger touched the effector during a hop from startIndex towards intendedEnd.
    virtual void MovePlayer(Index2 startIndex, Index2 intendedEnd, const LumoTween::TweenPtr& currentMove) = 0;
    /// A new move came while the hop that ends on this effector was still in flight; true lets the new move go on.
    virtual bool OnUnfinishedMove(Index2 startIndex, Index2 intendedEnd, Index2 desiredMove,
                                  const LumoTween::TweenPtr& currentMove) = 0;
    /// Where the redirected move ends.
    virtual Index2 GetEndIndex(Index2 startIndex, Index2 intendedEnd) = 0;
};
