/*
 * Checks how board sections hold, resize, shift and sort their cells, and how the board stacks
 * sections into rows, empties cells, searches them and converts positions to indices. Two column
 * numberings meet here: sections and At count from 0 at the left, while searches, overrides,
 * pieces and cell positions count from the middle lane, so on a board 3 wide column 0 is -1. Each
 * Load puts its rows after those already there, so the row numbers in a test depend on the loads
 * before it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

#include "board/cell.h"
#include "board/game_board.h"
#include "board/level/board_section_v2.h"
#include "board/level/level_v2.h"
#include "board/piece.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

std::shared_ptr<Cell> Of(Cell::Type type, float probability = 1) { return std::make_shared<Cell>(type, probability); }

/// A 3 x 2 section: column c holds a cell of type c in both rows.
BoardSectionV2 Columns() {
    BoardSectionV2 section("columns", 2);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) section.Set({c, r}, Of(static_cast<Cell::Type>(c)));
    return section;
}

// Gives the cell's type as a number, or -1 for an empty cell, so that whole rows can be compared
// as lists.
int TypeAt(const BoardSectionV2& section, int x, int y) {
    const auto& cell = section(x, y);
    return cell ? static_cast<int>(cell->type) : -1;
}

TEST(BoardSection, ResizingShiftingAndLookingUpKeepCellsWhereTheyBelong) {
    BoardSectionV2 section("s", 4);
    section.Set({2, 3}, Of(Cell::Type::Coin));
    section.SetSize(3, 6);
    EXPECT_EQ(section.size(), Index2(3, 6));
    EXPECT_EQ(TypeAt(section, 2, 3), 1);
    EXPECT_EQ(TypeAt(section, 2, 5), -1);
    section.SetSize(2, 4);
    EXPECT_EQ(section.Count(Cell::Type::Coin), 0) << "column 2 is dropped";

    // The section is 3 x 2, so these are one step past the right, lower, left and upper edges.
    // Reading there gives null and setting there changes nothing.
    for (Index2 outside : {Index2(3, 0), Index2(0, -1), Index2(-1, 0), Index2(0, 2)}) {
        BoardSectionV2 s = Columns();
        EXPECT_FALSE(s[outside]);
        s.Set(outside, Of(Cell::Type::Hole));
        EXPECT_EQ(s.Count(Cell::Type::Hole), 0);
    }

    struct Shift {
        int x, y;
        std::vector<int> row0;  // types along row 0 after the shift
    };
    // Columns wrap round: a shift of 1 moves column 2 to column 0, and a shift of 4 on three
    // columns equals a shift of 1.
    for (const Shift& s : {Shift{1, 0, {2, 0, 1}}, Shift{-1, 0, {1, 2, 0}}, Shift{4, 0, {2, 0, 1}}}) {
        BoardSectionV2 shifted = Columns();
        shifted.Shift(s.x, s.y);
        EXPECT_EQ((std::vector<int>{TypeAt(shifted, 0, 0), TypeAt(shifted, 1, 0), TypeAt(shifted, 2, 0)}), s.row0)
            << s.x;
    }
    BoardSectionV2 rows("rows", 3);
    rows.Set({0, 2}, Of(Cell::Type::Chest));
    rows.Shift(0, 1);
    EXPECT_EQ(TypeAt(rows, 0, 0), static_cast<int>(Cell::Type::Chest)) << "the last row moves to row 0";
    EXPECT_TRUE(rows.HasCellType(Cell::Type::Chest));

    BoardSectionV2 probable = Columns();
    // Only the named type is changed: column 1 holds coins and gets 0.25, while column 0 keeps the
    // 1 it was made with.
    probable.SetAllProbabilities(0.25f, Cell::Type::Coin);
    EXPECT_EQ(probable(1, 1)->probability, 0.25f);
    EXPECT_EQ(probable(0, 1)->probability, 1);
}

TEST(BoardSection, SectionsSortByWeightingThenName) {
    BoardSectionV2 heavy("z", 2), light("a", 2), lightB("b", 2), nan("n", 2);
    // By name "z" would come last, so its place before "a" shows that the greater weighting is
    // compared first.
    heavy.SetWeighting(2);
    nan.SetWeighting(std::numeric_limits<float>::quiet_NaN());
    EXPECT_LT(heavy.CompareTo(light), 0);
    EXPECT_GT(light.CompareTo(heavy), 0);
    EXPECT_LT(light.CompareTo(lightB), 0);
    EXPECT_EQ(light.CompareTo(light), 0);
    EXPECT_LT(light.CompareTo(nan), 0) << "not a number counts as the smallest";
    EXPECT_GT(nan.CompareTo(light), 0);
}

class Board : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& object = GameObject::Create("board");
        // The object stays inactive until the width is set, so that the board starts with three
        // columns and builds xCache for them.
        object.SetActive(false);
        board = &object.AddComponent<GameBoardInfinite>();
        board->width = 3;
        object.SetActive(true);
    }
    std::vector<int> Row(int row) const {
        std::vector<int> types;
        for (int c = 0; c < board->width; ++c) {
            const Cell* cell = board->At(c, row);
            types.push_back(cell ? static_cast<int>(cell->type) : -1);
        }
        return types;
    }
    World world;
    GameBoardInfinite* board = nullptr;
};

TEST_F(Board, SectionsAreLaidRotatedCutToTheBoardAndThinnedByProbability) {
    EXPECT_EQ(board->halfWidth(), 1);
    EXPECT_EQ(board->xCache, (std::vector<int>{-1, 0, 1}));
    auto level = std::make_shared<LevelV2>("L", 10, 0);
    // Board column c takes section column (c + 2) % 3, which gives 2, 0, 1. These two rows become
    // board rows 0 and 1.
    board->Load(level, Columns(), 2, false);
    EXPECT_EQ(Row(0), (std::vector<int>{2, 0, 1})) << "offset 2 puts column 2 at board column 0";

    BoardSectionV2 narrow("narrow", 1);
    narrow.SetSize(2, 1);
    narrow.Set({0, 0}, Of(Cell::Type::Coin));
    narrow.Set({1, 0}, Of(Cell::Type::Coin));
    board->Load(level, narrow, 0, false);
    // A section narrower than the board is not repeated: its two columns fill board columns 0 and
    // 1, and column 2 stays empty.
    EXPECT_EQ(Row(2), (std::vector<int>{1, 1, -1}));
    BoardSectionV2 wide("wide", 1);
    wide.SetSize(5, 1);
    for (int c = 0; c < 5; ++c) wide.Set({c, 0}, Of(static_cast<Cell::Type>(c)));
    board->Load(level, wide, 0, false);
    // Of the five columns the first three are kept, since the offset is 0.
    EXPECT_EQ(Row(3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(board->rowCount(), 4);
    EXPECT_EQ(board->GetLevelAtRow(3), level.get());
    EXPECT_EQ(board->GetLevelAtRow(4), nullptr);
    EXPECT_FALSE(board->At(-1, 0));
    EXPECT_FALSE(board->At(3, 0));
    EXPECT_FALSE(board->At(0, 4));

    // Probability 0 survives only a draw of exactly 0; probability 1 always; the section's own cell objects are held.
    BoardSectionV2 chances("chances", 200);
    auto never = Of(Cell::Type::Trap, 0), always = Of(Cell::Type::Coin, 1), half = Of(Cell::Type::Enemy, 0.5f);
    for (int r = 0; r < 200; ++r) {
        chances.Set({0, r}, never);
        chances.Set({1, r}, always);
        chances.Set({2, r}, half);
    }
    // A fixed seed makes the draws the same on each run. About 100 of the 200 half-chance cells
    // should stay; the tolerance of 25 is some 3.5 standard deviations, as one is about 7.
    Random::Seed(3);
    board->Load(level, chances, 0, false);
    int kept[3] = {0, 0, 0};
    for (int r = 4; r < 204; ++r)
        for (int c = 0; c < 3; ++c) kept[c] += board->At(c, r) != nullptr;
    EXPECT_EQ(kept[0], 0);
    EXPECT_EQ(kept[1], 200);
    EXPECT_NEAR(kept[2], 100, 25);
    EXPECT_EQ(board->At(1, 4), always.get());
    // The same 200 rows are laid again as rows 204 to 403, this time without draws.
    board->Load(level, chances, 0, true);
    EXPECT_EQ(board->At(0, 204), never.get()) << "ignoring probabilities keeps every cell";
}

TEST_F(Board, KilledAndOverriddenCellsReadEmptyAndSearchesFindTheNextMatch) {
    auto level = std::make_shared<LevelV2>("L", 10, 0);
    BoardSectionV2 section("s", 3);
    section.Set({0, 1}, Of(Cell::Type::Coin));
    section.Set({2, 2}, Of(Cell::Type::Chest));
    for (int c = 0; c < 3; ++c) section.Set({c, 0}, Of(Cell::Type::Enemy));
    board->Load(level, section, 0, true);

    const Cell::Type chest[] = {Cell::Type::Chest};
    // The chest was set at section column 2, which is column 1 counted from the middle.
    EXPECT_EQ(board->FindNextCellType(chest, 0, nullptr, false, GameBoard::MAX_FIND_ROWS), Index2(1, 2));
    EXPECT_EQ(board->FindNextCellType({}, 0, nullptr, false, GameBoard::MAX_FIND_ROWS), Index2(0, 0));
    // With the fourth argument true the search looks for empty cells. Row 1 has two of them, at x
    // 0 and 1, and either may be returned, so only the row and the excluded column are checked.
    const Index2 empty = board->FindNextCellType({}, 1, nullptr, true, GameBoard::MAX_FIND_ROWS);
    EXPECT_EQ(empty.y, 1);
    EXPECT_NE(empty.x, -1) << "(-1, 1) holds the coin";
    // Rows 0 to 2 are loaded, so row 3 is empty. Ignoring its three cells pushes the search on to
    // row 4.
    std::unordered_set<Index2> ignore{{0, 3}, {-1, 3}, {1, 3}};
    EXPECT_EQ(board->FindNextCellType({}, 3, &ignore, true, GameBoard::MAX_FIND_ROWS).y, 4)
        << "rows not generated count as empty";

    std::vector<Index2> told;
    board->onCellOverride.Add(nullptr, [&](Index2 index) { told.push_back(index); });
    board->AddOverride({1, 2});
    EXPECT_EQ(told, std::vector<Index2>{Index2(1, 2)});
    EXPECT_FALSE(board->At(2, 2));
    // The overridden chest no longer matches, and a search without a match answers (0, 0). That is
    // also a real cell, here holding an enemy, so the answer alone does not tell a caller that
    // nothing was found.
    EXPECT_EQ(board->FindNextCellType(chest, 0, nullptr, false, GameBoard::MAX_FIND_ROWS), Index2(0, 0));

    Piece& piece = GameObject::Create("enemy").AddComponent<Piece>();
    // Column -1 from the middle is column 0 for At.
    piece.index = {-1, 0};
    board->OnPieceKilled(piece);
    EXPECT_FALSE(board->At(0, 0));
    EXPECT_EQ(told.size(), 1u) << "a kill empties the cell silently";
    board->Clear();
    EXPECT_EQ(board->rowCount(), 0);
    EXPECT_TRUE(board->cellOverrides.empty());
}

TEST_F(Board, PositionsAndTheCheckerboard) {
    board->cellSize = 1;
    // The position's x gives the column and its z the row; y plays no part. Both 1.5 and 2.5 round
    // to 2.
    EXPECT_EQ(board->GetPositionCell(Vec3(1.5f, 7, 2.5f), false), Index2(2, 2)) << "halves go to the even neighbour";
    EXPECT_EQ(board->GetPositionCell(Vec3(-0.5f, 0, 0.49f), false), Index2(0, 0));
    board->cellSize = 2;
    EXPECT_EQ(board->GetCellPosition({-1, 3}, false), Vec3(-2, 0, 6));
    board->transform().SetPosition(Vec3(10, 0, 0));
    // With true the board's own position counts: -1 * 2 + 10 = 8. The next line takes the same
    // path back.
    EXPECT_EQ(board->GetCellPosition({-1, 3}, true), Vec3(8, 0, 6));
    EXPECT_EQ(board->GetPositionCell(Vec3(8, 0, 6), true), Index2(-1, 3));
    EXPECT_EQ(board->AsZeroIndex({-1, 5}), Index2(0, 5));
    EXPECT_EQ(board->FromZeroIndex({2, 5}), Index2(1, 5));

    // From row 0 up a cell is dark when x + y is odd: (0, 1) gives 1 and is dark, (1, 3) gives 4
    // and is not. The two cells of row -1 read like row 0 instead, so (1, -1) is dark although its
    // sum is 0.
    const std::pair<Index2, bool> cells[] = {{{0, 1}, true},   {{-1, 0}, true}, {{1, 0}, true},   {{0, 0}, false},
                                             {{-1, 1}, false}, {{1, 3}, false}, {{0, -1}, false}, {{1, -1}, true}};
    for (auto [cell, dark] : cells) EXPECT_EQ(Piece::IsDarkCell(cell), dark) << cell.ToString();
}

TEST_F(Board, APieceFindsTheBoardTakesItsCellAndShowsItsCheckerboardParts) {
    board->gameObject().SetTag("board");
    board->cellSize = 2;
    // With no board set, the piece has to find one for itself, which is why the board was given
    // its tag first.
    Piece::SetBoard(nullptr);
    GameObject& darkPart = GameObject::Create("dark");
    GameObject& lightPart = GameObject::Create("light");
    GameObject& object = GameObject::Create("piece");
    // Inactive until its position and part lists are set, because the piece reads them when it
    // starts.
    object.SetActive(false);
    object.transform().SetPosition(Vec3(0, 0, 2));  // centred cell (0, 1): dark
    Piece& piece = object.AddComponent<Piece>();
    piece.darkCellObjects = {&darkPart};
    piece.lightCellObjects = {&lightPart};
    object.SetActive(true);
    // At cell size 2, z 2 is row 1 and x 0 is the middle lane, so the index is (0, 1) from the
    // middle and (1, 1) from the left.
    world.Frame(0.02f);
    EXPECT_EQ(Piece::board(), board);
    EXPECT_EQ(piece.index, Index2(0, 1));
    EXPECT_EQ(piece.zeroIndex(), Index2(1, 1));
    EXPECT_TRUE(darkPart.activeSelf());
    EXPECT_FALSE(lightPart.activeSelf());
}

}  // namespace
