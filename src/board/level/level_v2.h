#pragma once
// A level: a named stretch of board rows in one environment, built from a start section laid when the level begins
// and weighted sections drawn for the rest of it. Levels are played in the order of their names; the one named
// "_tutorial" is the first-run tutorial. A level is stored one per file, named after it with ".txt", as an object
// graph (see level_file.h).

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/level/board_section_v2.h"

class LevelV2 {
public:
    static constexpr const char* TUTORIAL_LEVEL_NAME = "_tutorial";
    /// The name a level without one is saved under.
    static constexpr const char* UNNAMED = "level name";
    static constexpr const char* EXTENSION = ".txt";

    LevelV2() = default;
    /// A start section named "start" (3 columns by 4 rows, empty) and no other sections.
    LevelV2(std::string name, int length, int environmentType);

    std::string name;
    /// Rows that the level covers in the row-to-level count; at least 1.
    int length = 0;
    /// Index into the board view's environments.
    int environmentType = 0;
    std::shared_ptr<BoardSectionV2> startSection;
    std::vector<std::shared_ptr<BoardSectionV2>> sections;

    bool isTutorial() const { return name == TUTORIAL_LEVEL_NAME; }
    std::string ToString() const { return name; }

    /// Writes the level into `directory`/<name>.txt, atomically, creating the folder when missing. An empty name
    /// becomes "level name" first. Throws std::runtime_error when the name would lead out of the folder (a '/', a
    /// '\\', "." or "..", a NUL) or the file cannot be written; an existing file is then left as it was.
    void Save(const std::filesystem::path& directory);

    /// Reads a level file and names the level after the file, without its extension. A stream that cannot be read
    /// or that holds a level the game cannot run logs "Error loading Level at path <path> <reason>" and gives
    /// nullopt. Throws std::runtime_error for a file that cannot be opened or that holds another record.
    /// `environmentCount`, when 0 or more, refuses an environment index outside 0..count-1.
    static std::shared_ptr<LevelV2> Load(const std::filesystem::path& path, int environmentCount = -1);
    /// Reads a built-in level from a resource's bytes, keeping its stored name. Throws LevelFormatError (a
    /// std::runtime_error) for bytes that do not hold a runnable level.
    static std::shared_ptr<LevelV2> Load(std::span<const std::uint8_t> bytes, int environmentCount = -1);
};
