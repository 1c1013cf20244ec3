#pragma once
// Turns the logical board into scene objects, row by row, a fixed number of rows ahead of the player: for each held
// cell a piece made from a random template of the row's environment, scenery that covers two rows at a time, and
// transition scenery where one place gives way to another. It tells listeners of every change of environment. It
// never removes what it built during a run: a destroyer volume behind the player takes that away.
//
// Placement: scenery stands at x = 0 (the middle lane), z = row x cellSize + cellSize / 2, so one piece spans the
// row it starts on and the next. Pieces stand at the view's own transformation of the zero-based cell position, so
// the view object stands at x = -halfWidth x cellSize from the board, unrotated and unscaled.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/cell.h"
#include "board/piece.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class EnvironmentRow;
class GameBoard;
class GroundRow;
class LevelV2;
class TransitionRow;

class GameBoardView : public Component {
public:
    /// A place of the world: its scenery, its pieces per cell type, its ways in and out, and its air and echo.
    struct Environment {
        static void Describe(Type<Environment>& type);
        std::string name;
        /// Scenery pieces; one is drawn for every pair of rows.
        std::vector<Ref<EnvironmentRow>> rows;
        /// Piece templates; each serves the cell type in its own cellType, several may serve one type.
        std::vector<Ref<Piece>> pieces;
        Ref<TransitionRow> transitionIn;
        Ref<TransitionRow> transitionOut;
        Color fogColor{0.7f, 0.8f, 0.9f, 1};
        float sunIntensity = 1;
        float ambientIntensity = 1;
        /// The sun's colour and the sky's ambient colour here. A colour with alpha 0 (as when not given) keeps
        /// the scene's own.
        Color sunColor{1, 1, 1, 0};
        Color ambientColor{1, 1, 1, 0};
        /// 0 dry .. 1 full echo.
        float reverb = 0;
    };
    using TemplatesByType = std::map<Cell::Type, std::vector<Ref<Piece>>>;

    static void Describe(Type<GameBoardView>& type);

    static constexpr const char* ENVIRONMENT_NAME = "environment";

    /// Rows from the player's row onward that must be built.
    int numRows = 12;
    /// Rows below this get no scenery.
    int skipEnvironmentRows = 0;
    Ref<GameBoard> gameBoard;
    /// A level's environmentType indexes this list.
    std::vector<Environment> environments;

    /// Ordinary rows built since the last change of environment.
    int environmentRowsGenerated = 0;
    /// (old, new)
    Event<const Environment&, const Environment&> onChangeEnvironment;
    /// Per environment, its templates grouped by cell type in the order of `pieces`.
    std::vector<TemplatesByType> envCellTypePieces;

    /// The next row to build.
    int endRow = 0;

    Piece* player() const { return player_.get(); }
    /// Binds the player, starts at its stored row and builds at once.
    void SetPlayer(Piece* player);
    /// Builds rows up to the player's row plus numRows, stopping at the first row the board does not hold yet.
    void FillRows();
    /// Removes everything built and builds again from the player's stored row.
    void Clear();
    bool EnvironmentHasPieceForType(int environment, Cell::Type type) const;
    /// The container of every scenery piece, once made.
    GameObject* environmentContainer() const { return container_.get(); }

    void AddRow(int environmentType);
    void AddTransition(int environmentType, const TransitionRow& transition);
    void AddRowPieces(int rowIndex, const TemplatesByType& templates, GroundRow* groundRow);
    EnvironmentRow* AddEnvironmentRow(int rowIndex, const Environment& environment);

    void Created() override;
    void Frame() override { FillRows(); }

private:
    float cellSize() const;
    Vec3 SceneryPosition(int row) const;

    Ref<Piece> player_;
    // The level of the last row built, kept by value: the board may drop its levels (Clear) before the view does.
    const LevelV2* previousLevel_ = nullptr;  // compared only, never read through
    int previousEnvironment_ = 0;
    bool previousTutorial_ = false;
    Ref<EnvironmentRow> newEnvironmentRow_;
    Ref<GameObject> container_;
};
