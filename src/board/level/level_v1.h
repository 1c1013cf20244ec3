#pragma once
// The first version of the level records, kept so that old level files can still be read and converted: the same
// level, with sections that carry a rarity and a difficulty where the current ones carry a weighting. Nothing in the
// game reads either value; only the level converter reads these records (a level by path, and per section its name,
// size, shift and cells).

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "board/level/board_section_v2.h"

class BoardSection {
public:
    using CellPtr = BoardSectionV2::CellPtr;
    using Grid = BoardSectionV2::Grid;

    BoardSection() = default;
    /// Three columns by `length` rows, all empty, shift allowed, rarity and difficulty 0.
    BoardSection(std::string name, int length);

    std::string name;
    float rarity = 0;
    int difficulty = 0;
    bool canShiftX = true;

    Index2 size() const { return cells_.size(); }
    /// A new width x length grid that keeps the cells of the part both grids share.
    void SetSize(int width, int length) { cells_.SetSize(width, length); }
    /// The grid [column, row], the row index running fastest.
    const Grid& GetCells() const { return cells_.grid(); }
    /// Takes the grid as it is; the size must match it.
    void SetCells(Grid grid) { cells_.SetCells(std::move(grid)); }
    const CellPtr& operator()(int x, int y) const { return cells_(x, y); }
    const CellPtr& operator[](Index2 index) const { return cells_[index]; }
    void Set(Index2 index, CellPtr cell) { cells_.Set(index, std::move(cell)); }
    void Clear() { cells_.Clear(); }
    void Shift(int x, int y) { cells_.Shift(x, y); }
    int Count(Cell::Type type) const { return cells_.Count(type); }
    void SetAllProbabilities(float probability, Cell::Type forType) {
        cells_.SetAllProbabilities(probability, forType);
    }

private:
    BoardSectionV2 cells_;  // the grid and its operations, as the current sections have them
};

class Level {
public:
    Level() = default;
    /// A start section named "start" (3 columns by 4 rows, empty) and no other sections.
    Level(std::string name, int length, int environmentType);

    std::string name;
    int length = 0;
    int environmentType = 0;
    std::shared_ptr<BoardSection> startSection;
    std::vector<std::shared_ptr<BoardSection>> sections;

    bool isTutorial() const;
    std::string ToString() const { return name; }
    /// A section drawn uniformly from `sections`; null when there are none.
    std::shared_ptr<BoardSection> RandomSection() const;

    /// As LevelV2::Save, in the first version's records.
    void Save(const std::filesystem::path& directory);
    /// As LevelV2::Load by path: named after the file; a stream that does not read logs "Error loading Level at path
    /// <path> <reason>" and gives null.
    static std::shared_ptr<Level> Load(const std::filesystem::path& path);
    /// As LevelV2::Load of a resource: the stored name is kept. Throws LevelFile::FormatError or NotALevel.
    static std::shared_ptr<Level> Load(std::span<const std::uint8_t> bytes);
};
