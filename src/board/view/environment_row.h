#pragma once
// The scenery of the board, in pieces that the board view places: a scenery piece covers two board rows and carries
// the ground tiles of both; a transition covers the rows where one place gives way to another. Ground tiles are kept
// one per board column, so that a piece standing on a pit can hide the tile under it.

#include <vector>

#include "board/piece.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Transform;

/// The ground tiles of one board row, one per column in zero-based column order.
class GroundRow : public Component {
public:
    static void Describe(Type<GroundRow>& type);

    std::vector<Ref<GameObject>> cells;

    /// Hides tile x; a column without a tile is passed over.
    void TurnOff(int x);
    /// Shows every tile.
    void Reset();
};

/// One scenery piece spanning an even board row and the odd row after it.
class EnvironmentRow : public Component {
public:
    static void Describe(Type<EnvironmentRow>& type);

    Ref<GroundRow> groundRow1;
    Ref<GroundRow> groundRow2;
    /// The piece may be turned half round.
    bool flippable = true;
    /// A part that may be mirrored along X, or none.
    Ref<GameObject> mirrorable;

    /// Parents the piece under `parent`, turns and mirrors it at random, and puts it at `position` (world space). A
    /// turned piece swaps its two ground rows back, so the first still lies on the even row, tiles in column order.
    virtual void Initialize(const Vec3& position, Transform* parent);
    /// Shows every tile of both ground rows.
    void ResetGround();
};

/// A castle scenery piece: its particle effects are never mirrored with the rest.
class CastleEnvironmentRow : public EnvironmentRow {
public:
    static void Describe(Type<CastleEnvironmentRow>& type);
    void Initialize(const Vec3& position, Transform* parent) override;
};

/// Scenery where one place ends or begins: one ground row per board row that it covers, in row order.
class TransitionRow : public Component {
public:
    static void Describe(Type<TransitionRow>& type);
    std::vector<Ref<GroundRow>> groundRows;
};

/// A piece that, once started, leaves one unparented copy of its template standing at its own position.
class TransitionPiece : public Piece {
public:
    static void Describe(Type<TransitionPiece>& type);
    Ref<GameObject> prefab;
    void Started() override;
};

/// The placements of one row of board cells; no behaviour.
class BoardRow : public Component {
public:
    static void Describe(Type<BoardRow>& type);
    std::vector<Ref<GameObject>> cells;
};

/// A marker on the tutorial's scene objects.
class TutorialBoardSection : public Component {
public:
    static void Describe(Type<TutorialBoardSection>& type);
};
