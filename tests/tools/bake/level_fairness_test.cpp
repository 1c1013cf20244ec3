// Every built-in level is fair: whatever order the generator lays its sections in, and however it shifts their
// columns, a hero who never uses an item finds a way through each section from any column it enters by. A hop always
// changes column and the board's edges wrap, so from a column the two others are reachable; a way is a chain of rows
// each of whose cells is not spikes or a hole (a trap with a chance counts as there). Rhythm traps, slopes, tar and
// enemies can be got past, so they count as passable.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "bake/level_drawing.h"
#include "board/level/board_section_v2.h"
#include "board/level/level_v2.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(QM_SOURCE_ASSETS) / "levels";

bool Deadly(const BoardSectionV2& section, int column, int row) {
    const auto& cell = section(column, row);
    return cell && (cell->type == Cell::Type::Trap || cell->type == Cell::Type::Hole);
}

/// The entry column (before the first row) and shift from which no way leads through, or an empty text.
std::string Unfair(const BoardSectionV2& section) {
    const int width = section.size().x, length = section.size().y;
    for (int shift = 0; shift < (section.canShiftX ? width : 1); ++shift)
        for (int entry = 0; entry < width; ++entry) {
            std::set<int> reach{entry};
            for (int row = 0; row < length && !reach.empty(); ++row) {
                std::set<int> next;
                for (int column = 0; column < width; ++column) {
                    bool fromOther = reach.size() > 1 || !reach.contains(column);
                    if (fromOther && !Deadly(section, (column + width - shift) % width, row)) next.insert(column);
                }
                reach = std::move(next);
                if (reach.empty())
                    return "entered from column " + std::to_string(entry) + " shifted by " + std::to_string(shift) +
                           ", row " + std::to_string(row) + " has no safe cell to land on";
            }
        }
    return {};
}

TEST(Levels, EverySectionOfEveryLevelHasASafeWayThroughFromAnyColumn) {
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kLevels)) {
        std::string name = Bake::LevelDrawingName("levels/" + entry.path().filename().string());
        if (name.empty()) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        auto level = Bake::ParseLevelDrawing(text.str(), name);
        ++levels;
        EXPECT_EQ(Unfair(*level->startSection), "") << name << ": the start";
        for (const auto& section : level->sections) EXPECT_EQ(Unfair(*section), "") << name << ": " << section->name;
    }
    EXPECT_GT(levels, 0);
}

TEST(Levels, AnUnfairSectionIsFound) {
    // Spikes on both other columns of the row after the entry: no hop lands safely.
    auto level = Bake::ParseLevelDrawing(
        "length: 4\nenvironment: 0\nstart: |\n  ...\n  ...\nsections:\n"
        "  - name: wall\n    shift: false\n    rows: |\n      ...\n      t.t\n",
        "unfair");
    EXPECT_NE(Unfair(*level->sections.at(0)), "");
}

}  // namespace
