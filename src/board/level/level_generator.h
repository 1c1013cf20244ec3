#pragma once
// Keeps the endless board filled a number of rows ahead of the player. It loads every level, plays them in the order
// of their names (after the last comes the first again), lays a level's start section when the level begins and
// sections drawn by weighting for the rest of it, and once per run lets a level's chest section in, with a weighting
// that grows along a curve over the minutes since the last chest section. It also answers which level covers a row
// and how far into it the row lies.
//
// Rows: board rows count from 0 at the player's start; a level row is a board row plus skipRows. Level k of the
// endless sequence is levels[k mod n] and covers level rows S(k) .. S(k+1) - 1, S(k) being the sum of the lengths of
// the k levels before it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/game_board.h"
#include "board/level/level_v2.h"
#include "board/piece.h"
#include "board/view/game_board_view.h"
#include "platform/animation/curve.h"
#include "platform/core/date_time.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class LevelGenerator : public Component {
public:
    static void Describe(Type<LevelGenerator>& type);

    /// The resource folder of the built-in levels.
    static constexpr const char* BUILD_LEVELS_PATH = "levels";

    /// Multiplier of the base chest weighting over t = the elapsed share of maxChestMinutes (0..1).
    Curve chestProbabilityMultiplier = Curve::Constant(1);
    float maxChestMinutes = 10;
    /// Rows past the player's row that must be generated.
    int lookahead = 20;
    Ref<GameBoardInfinite> board;
    /// The view whose list of environments the levels index; a level naming another is refused. Without a view
    /// nothing is checked.
    Ref<GameBoardView> boardView;

    int rowsGenerated = 0;
    int skipRows = 0;
    Ref<Piece> player;
    std::vector<std::shared_ptr<LevelV2>> levels;
    std::shared_ptr<LevelV2> tutorialLevel;
    bool tutorialGenerated = false;
    std::shared_ptr<LevelV2> levelGenerating;
    std::shared_ptr<LevelV2> previousLevelGenerating;
    bool chestGenerated = false;
    float baseChestWeighting = 0;

    /// Whether any owned character has reached a level above 1; the saved game sets it. Chest sections are drawn
    /// only once it answers true.
    static inline std::function<bool()> anyCharacterLevelledUp;
    /// When the last chest section was laid: for the whole life of the application, starting 2 minutes before the
    /// first use.
    static DateTime& PreviousChestTime();

    /// Loads the levels (from the built-in resources, or from the ".txt" files directly in `path` when it is not
    /// empty), lays the first start section (the tutorial's when asked and there is one) and runs a generation
    /// step. A level that cannot be read is logged and skipped; a file that cannot be opened or holds another
    /// record throws.
    void Initialize(Piece* player, bool includeTutorial, const std::string& path);

    /// How many environments the board view offers; -1 without a view.
    int environmentCount() const;
    /// The player's row plus lookahead.
    int endRow() const;
    /// Appends whole sections until rowsGenerated reaches endRow.
    void Step();
    /// Lays one section (columns rotated by 0, 1 or 2 when it may shift) and returns its rows.
    int GenerateSection(const BoardSectionV2& section, const std::shared_ptr<LevelV2>& level);

    /// The k of the level that covers a level row; -1 for a negative row; 0 without levels.
    int GetLevelIndexForRow(int rowIndex) const;
    /// S(levelIndex), the first level row of that level (0 for a level index of 0 or less, or without levels).
    int GetEstimatedRowIndex(int levelIndex) const;
    /// How far into its level a row lies: 0 at its first row, below 1 at its last; 0 for a negative row or
    /// without levels.
    float GetLevelProgressForRow(int rowIndex) const;
    void SetSkippedRows(int rows) { skipRows = rows; }
    /// Passes over the level sequence up to the next start of the named level: the next section laid is its start.
    /// A play script uses it to reach a later place at once. An unknown name is logged and changes nothing.
    void SkipToLevel(const std::string& name);
    /// The chest section's weighting becomes baseChestWeighting x the curve at the minutes since the last chest.
    void AdjustChestSectionWeighting(BoardSectionV2& chestSection) const;

    void Frame() override { Step(); }

private:
    int TotalLength() const;
};
