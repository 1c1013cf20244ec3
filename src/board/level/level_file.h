#pragma once
// The mapping between levels and the object graphs of level files. The graph's classes, their members and their
// order are those the game has always written: LevelV2 (name, length, environmentType, startSection, sections), the
// generic list of sections (its item array, count and change counter), BoardSectionV2 (name, weighting, size,
// canShiftX, cells as a two-dimensional array [column, row]), Index2 (x, y), and the cells under their own class
// names, a preset's own members before the two of Cell. Reading refuses, with a reason, any level that the
// generator could not run: a length below 1, a section without rows or columns, a grid whose lengths differ from
// the section's size, a beat pattern that is not 8 steps, a weighting that is negative or not a number, a type or
// direction outside its enumeration, an environment outside the known ones.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/level_v1.h"
#include "board/level/level_v2.h"
#include "platform/storage/object_graph.h"

namespace LevelFile {

/// The code library that the game's classes are recorded under, as in the saved game.
inline constexpr std::string_view kLibrary = "Quillmoor";

/// A stream that does not hold a level the game can run, with the reason.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
/// A readable stream whose root is some other record (such as a first-version level).
class NotALevel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The classes a level file may hold, the first version's included.
bool IsKnownClass(std::string_view className);

ObjectGraph::Graph ToGraph(const LevelV2& level);
std::vector<std::uint8_t> Write(const LevelV2& level);

/// Throws FormatError (the stream's own errors included) or NotALevel. `environmentCount` below 0 leaves the
/// environment unchecked but for being negative.
std::shared_ptr<LevelV2> FromGraph(const ObjectGraph::Graph& graph, int environmentCount = -1);
std::shared_ptr<LevelV2> Read(std::span<const std::uint8_t> bytes, int environmentCount = -1);

/// The first version's records (Level, BoardSection): written and read as the current ones, with a section's
/// rarity before its size and its difficulty after it in place of the weighting.
std::vector<std::uint8_t> Write(const Level& level);
/// Throws FormatError, or NotALevel for a stream whose root is not a first-version Level.
std::shared_ptr<Level> ReadFirstVersion(std::span<const std::uint8_t> bytes);

}  // namespace LevelFile
