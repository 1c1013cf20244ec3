/*
 * Puts hand-drawn rows onto the running endless board by wrapping them in a small level drawing,
 * parsing that with the bake's parser and swapping the resulting cells in. The checks and the
 * parse come before the first write, so a throw from them leaves the board as it was.
 */
#include "board_fixture.h"

#include <stdexcept>

#include "bake/bake_error.h"
#include "bake/level_drawing.h"
#include "board/game_board.h"
#include "board/level/level_v2.h"
#include "board/piece.h"
#include "board/view/game_board_view.h"
#include "platform/scene/game_object.h"

void LayRows(int firstRow, const std::vector<std::string>& lines) {
    auto* board = dynamic_cast<GameBoardInfinite*>(Piece::board());
    if (!board) throw std::runtime_error("there is no endless board to lay rows on");
    if (lines.empty()) throw std::runtime_error("expected the rows to lay");
    if (firstRow < 0) throw std::runtime_error("rows are counted from 0");

    // The rows as the start of a level drawing, so that they read with the drawings' characters and checks; a word
    // "R=x...x..." draws R as a rhythm trap of that beat pattern.
    std::string legend, rows;
    // With "R=x..x" the legend gains R as a RhythmTrap with beats "x..x". The size test needs a
    // pattern after the '=', so "R=" alone is taken as a row.
    for (const std::string& line : lines) {
        if (line.size() > 2 && line[1] == '=')
            legend += "  \"" + line.substr(0, 1) + "\": {type: RhythmTrap, beats: \"" + line.substr(2) + "\"}\n";
        else
            rows += "  " + line + "\n";
    }
    if (rows.empty()) throw std::runtime_error("expected the rows to lay");
    const std::string yaml =
        "length: 1\nenvironment: 0\n" + (legend.empty() ? "" : "legend:\n" + legend) + "start: |\n" + rows;
    std::shared_ptr<LevelV2> drawn;
    try {
        drawn = Bake::ParseLevelDrawing(yaml, "fixture");
    } catch (const Bake::BakeError& error) {
        throw std::runtime_error(std::string("the rows do not read: ") + error.what());
    }
    const BoardSectionV2& section = *drawn->startSection;
    if (section.size().x != board->width)
        throw std::runtime_error("the rows are " + std::to_string(section.size().x) + " wide, the board " +
                                 std::to_string(board->width));
    // Rows are numbered from the run's start, but the board holds a window that begins at
    // startRow. With startRow 5, three lines laid from row 10 end at row 12, index 7, so the board
    // must hold at least 8 rows.
    const int last = firstRow + section.size().y - 1;
    if (last - board->startRow >= board->rowCount())
        throw std::runtime_error("row " + std::to_string(last) + " is not generated yet; the board holds " +
                                 std::to_string(board->rowCount()) + " rows");

    for (int i = 0; i < section.size().y; ++i) {
        std::vector<std::shared_ptr<Cell>>& row = board->cells[static_cast<size_t>(firstRow + i - board->startRow)];
        for (int column = 0; column < board->width; ++column) {
            row[static_cast<size_t>(column)] = section(column, i);
            // Overrides are keyed by the absolute row, unlike the cells above, which are indexed
            // from startRow.
            board->cellOverrides.erase(Index2{column, firstRow + i});
        }
    }
    if (auto* view = board->gameObject().GetComponentInChildren<GameBoardView>()) view->Clear();
}
