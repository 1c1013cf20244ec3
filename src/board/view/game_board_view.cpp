/*
 * Builds the board's scene in rows through FillRows, which runs each frame and whenever the player
 * is set or the view is cleared. Created must have grouped the templates first, because the row
 * builders look them up by environment index. endRow is the shared cursor: AddRow moves it by one,
 * AddTransition by one for each ground row. Both go through AddRowPieces, which turns cells into
 * pieces and hides ground tiles where a piece asks for it. Scenery goes under a container, pieces
 * directly under the view.
 */
#include "board/view/game_board_view.h"

#include "board/game_board.h"
#include "board/level/level_v2.h"
#include "board/view/environment_row.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

namespace {

const Quat kUnrotated(1, 0, 0, 0);

// An empty list gives null without using up a random number. The index is used as it comes, so the
// upper bound of Range has to be exclusive. An empty reference can be drawn too, which also gives
// null.
template <class T>
const T* Draw(const std::vector<Ref<T>>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))].get();
}

}  // namespace

void GameBoardView::Environment::Describe(Type<Environment>& type) {
    type.Field("name", &Environment::name)
        .Field("rows", &Environment::rows)
        .Field("pieces", &Environment::pieces)
        .Field("transitionIn", &Environment::transitionIn)
        .Field("transitionOut", &Environment::transitionOut)
        .Field("fogColor", &Environment::fogColor)
        .Field("sunIntensity", &Environment::sunIntensity)
        .Field("ambientIntensity", &Environment::ambientIntensity)
        .Field("sunColor", &Environment::sunColor)
        .Field("ambientColor", &Environment::ambientColor)
        .Field("reverb", &Environment::reverb);
}

void GameBoardView::Describe(Type<GameBoardView>& type) {
    type.Base<Component>()
        .Field("numRows", &GameBoardView::numRows)
        .Field("skipEnvironmentRows", &GameBoardView::skipEnvironmentRows)
        .Field("gameBoard", &GameBoardView::gameBoard)
        .Field("environments", &GameBoardView::environments)
        .Property("environmentRowsGenerated", [](const GameBoardView& v) { return v.environmentRowsGenerated; })
        .Property("endRow", [](const GameBoardView& v) { return v.endRow; });
}

// Makes one map per environment, even an empty one, so that both lists share their indexes.
// FillRows checks an index against environments alone, so a change to that list calls for a
// regrouping.
void GameBoardView::Created() {
    envCellTypePieces.clear();
    for (const Environment& environment : environments) {
        TemplatesByType byType;
        for (const Ref<Piece>& piece : environment.pieces)
            if (const Piece* original = piece.get()) byType[original->cellType].push_back(piece);
        envCellTypePieces.push_back(std::move(byType));
    }
}

float GameBoardView::cellSize() const {
    const GameBoard* board = gameBoard.get();
    return board ? board->cellSize : 1;
}

// With cells of 3, row 4 gives z 13.5, halfway between 4 x 3 and 5 x 3.
Vec3 GameBoardView::SceneryPosition(int row) const {
    const float size = cellSize();
    return {0, 0, static_cast<float>(row) * size + size / 2};
}

bool GameBoardView::EnvironmentHasPieceForType(int environment, Cell::Type type) const {
    if (environment < 0 || environment >= static_cast<int>(envCellTypePieces.size())) return false;
    const TemplatesByType& byType = envCellTypePieces[static_cast<size_t>(environment)];
    auto it = byType.find(type);
    return it != byType.end() && !it->second.empty();
}

// The cursor is set before filling, so building starts at the player's row; a null player leaves
// it alone, and FillRows then does nothing.
void GameBoardView::SetPlayer(Piece* newPlayer) {
    player_ = newPlayer;
    if (newPlayer) endRow = newPlayer->index.y;
    FillRows();
}

void GameBoardView::FillRows() {
    Piece* hero = player_.get();
    GameBoard* board = gameBoard.get();
    if (!hero || !board || environments.empty()) return;
    if (!container_) {
        GameObject& container = GameObject::Create(ENVIRONMENT_NAME, &transform());
        container.transform().SetLocalPosition(Vec3(0, 0, 0));
        container_ = &container;
    }
    // A player on row 5 with numRows 12 gives 17, so rows up to 16 are built. A transition can
    // carry endRow past this, since its rows are added together.
    const int limit = hero->calculatedIndex().y + numRows;
    const auto count = static_cast<int>(environments.size());
    while (endRow < limit) {
        const LevelV2* level = board->GetLevelAtRow(endRow);
        if (!level) break;  // not generated yet; built once it is
        // An environment outside the list is refused when levels load; here it falls back to the first.
        const int type = level->environmentType >= 0 && level->environmentType < count ? level->environmentType : 0;
        const int oldType =
            previousLevel_ && previousEnvironment_ >= 0 && previousEnvironment_ < count ? previousEnvironment_ : 0;
        const Environment& next = environments[static_cast<size_t>(type)];
        const Environment& old = environments[static_cast<size_t>(oldType)];
        // The first row after a start or a Clear is no change, nor is leaving a tutorial level.
        // Levels are compared, not environments, so two successive levels with the same
        // environment count as a change.
        const bool changed = previousLevel_ && previousLevel_ != level && !previousTutorial_;
        const TransitionRow* out = old.transitionOut.get();
        const TransitionRow* in = next.transitionIn.get();
        // Scenery pairs begin on even rows, so a transition may start only there. On an odd row,
        // or with either half missing, the new level begins with an ordinary row.
        if (changed && out && in && endRow % 2 == 0) {
            // The outgoing half uses the old environment's templates and moves endRow on: from row
            // 20 with two ground rows, the incoming half starts at 22.
            AddTransition(oldType, *out);
            AddTransition(type, *in);
        } else {
            AddRow(type);
            ++environmentRowsGenerated;
        }
        if (changed && !onChangeEnvironment.empty()) {
            environmentRowsGenerated = 0;
            onChangeEnvironment.Raise(old, next);
        }
        previousLevel_ = level;
        previousEnvironment_ = level->environmentType;
        previousTutorial_ = level->isTutorial();
    }
}

// Even rows make the scenery and odd rows finish it: row 6 creates a piece and uses its
// groundRow1, row 7 takes the same piece's groundRow2. With no held piece, as when building starts
// on an odd row, ground stays null and no tile is hidden.
void GameBoardView::AddRow(int environmentType) {
    const int row = endRow;
    GroundRow* ground = nullptr;
    if (row % 2 != 0) {
        if (EnvironmentRow* scenery = newEnvironmentRow_.get()) ground = scenery->groundRow2.get();
        newEnvironmentRow_ = nullptr;
    } else {
        EnvironmentRow* scenery = AddEnvironmentRow(row, environments[static_cast<size_t>(environmentType)]);
        newEnvironmentRow_ = scenery;
        if (scenery) ground = scenery->groundRow1.get();
    }
    AddRowPieces(row, envCellTypePieces[static_cast<size_t>(environmentType)], ground);
    ++endRow;
}

EnvironmentRow* GameBoardView::AddEnvironmentRow(int rowIndex, const Environment& environment) {
    if (rowIndex < skipEnvironmentRows) return nullptr;
    const EnvironmentRow* original = Draw(environment.rows);
    if (!original) return nullptr;
    // Made where it will stand, so that its colliders (the board-edge effectors) enter the physics world there: a
    // hop that asks for the effector at its end cell in this very frame must not meet one still at the origin.
    GameObject& copy = Content::Instantiate(original->gameObject(), SceneryPosition(rowIndex), kUnrotated,
                                            container_.get() ? &container_->transform() : nullptr);
    auto* scenery = copy.GetComponent<EnvironmentRow>();
    // Virtual, so a castle piece also corrects its effects here. The position is given again
    // because Initialize sets parent and rotation anew.
    if (scenery) scenery->Initialize(SceneryPosition(rowIndex), container_ ? &container_->transform() : nullptr);
    return scenery;
}

void GameBoardView::AddTransition(int environmentType, const TransitionRow& transition) {
    Transform* parent = container_ ? &container_->transform() : nullptr;
    GameObject& copy = Content::Instantiate(transition.gameObject(), SceneryPosition(endRow), kUnrotated, parent);
    auto* placed = copy.GetComponent<TransitionRow>();
    const TemplatesByType& templates = envCellTypePieces[static_cast<size_t>(environmentType)];
    if (!placed) return;
    // An empty ground reference still takes up a row: its pieces are placed, with no tile to hide.
    for (const Ref<GroundRow>& ground : placed->groundRows) {
        AddRowPieces(endRow, templates, ground.get());
        ++endRow;
    }
}

// Column numbers serve both the board's cells and the ground tiles, so a piece hides the tile of
// its own column.
void GameBoardView::AddRowPieces(int rowIndex, const TemplatesByType& templates, GroundRow* groundRow) {
    GameBoard* board = gameBoard.get();
    if (!board) return;
    for (int column = 0; column < board->width; ++column) {
        const Cell* cell = board->At(column, rowIndex);
        if (!cell) continue;
        auto it = templates.find(cell->type);
        if (it == templates.end() || it->second.empty()) {
            // No piece for this type here: the cell counts as empty from now on.
            board->cellOverrides.insert({column, rowIndex});
            continue;
        }
        const Piece* original = Draw(it->second);
        if (!original) continue;
        const Vec3 at = transform().TransformPoint(board->GetCellPosition({column, rowIndex}, false));
        GameObject& copy = Content::Instantiate(original->gameObject(), at, kUnrotated, &transform());
        Piece* piece = copy.GetComponent<Piece>();
        if (!piece) continue;
        cell->AdjustPiece(*piece);
        if (groundRow && piece->noGround) groundRow->TurnOff(column);
    }
}

// Takes down every child of the view, container included, and rebuilds in the same call. The
// children are listed first so that destroying cannot disturb the walk. container_ must be reset
// before FillRows, or new scenery would go under the old one; a null previousLevel_ keeps the
// first rebuilt row from counting as a change.
void GameBoardView::Clear() {
    std::vector<GameObject*> built;
    for (size_t i = 0; i < transform().childCount(); ++i) built.push_back(&transform().GetChild(i).gameObject());
    for (GameObject* object : built) Destroy(*object);
    container_ = nullptr;
    if (Piece* hero = player_.get()) endRow = hero->index.y;
    previousLevel_ = nullptr;
    newEnvironmentRow_ = nullptr;
    environmentRowsGenerated = 0;
    FillRows();
}
