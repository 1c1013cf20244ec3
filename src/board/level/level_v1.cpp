/*
 * Builds first-version levels and moves them between memory and disk. LevelFile converts between
 * records and bytes, Files does the disk access, and the code here settles names and decides which
 * failures throw and which are logged.
 */
#include "board/level/level_v1.h"

#include <stdexcept>
#include <utility>

#include "board/level/level_file.h"
#include "board/level/level_v2.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"

BoardSection::BoardSection(std::string name, int length) : name(std::move(name)) { SetSize(3, length); }

Level::Level(std::string name, int length, int environmentType)
    : name(std::move(name)),
      length(length),
      environmentType(environmentType),
      startSection(std::make_shared<BoardSection>("start", 4)) {}

bool Level::isTutorial() const { return name == LevelV2::TUTORIAL_LEVEL_NAME; }

std::shared_ptr<BoardSection> Level::RandomSection() const {
    // Without this check the draw would index into an empty list.
    if (sections.empty()) return nullptr;
    return sections[static_cast<size_t>(Random::Range(0, static_cast<int>(sections.size())))];
}

void Level::Save(const std::filesystem::path& directory) {
    // The replacement name stays in the level after saving, which is why Save is not const.
    if (name.empty()) name = LevelV2::UNNAMED;
    // The explicit length of 3 brings the NUL into the searched set; a view built from the bare
    // literal would end before it.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos || name == "." || name == "..")
        throw std::runtime_error("the level name \"" + name + "\" cannot be a file name");
    if (!Files::CreateFolders(directory))
        throw std::runtime_error("cannot make the level folder " + directory.string());
    const std::filesystem::path file = directory / (name + LevelV2::EXTENSION);
    if (!Files::WriteAtomic(file, LevelFile::Write(*this)))
        throw std::runtime_error("cannot write the level file " + file.string());
}

std::shared_ptr<Level> Level::Load(const std::filesystem::path& path) {
    std::string failure;
    std::optional<Files::Bytes> bytes = Files::ReadBytes(path, &failure);
    if (!bytes)
        throw std::runtime_error("cannot read the level file " + path.string() +
                                 (failure.empty() ? ": it is missing" : ": " + failure));
    std::shared_ptr<Level> level;
    try {
        // Only FormatError becomes a logged null. NotALevel does not derive from it and reaches
        // the caller, as does the error for a file that could not be read.
        level = LevelFile::ReadFirstVersion(*bytes);
    } catch (const LevelFile::FormatError& error) {
        Log::Error("Error loading Level at path " + path.string() + " " + error.what());
        return nullptr;
    }
    // The file name wins over the stored name, so renaming a file renames its level.
    level->name = path.stem().string();
    return level;
}

std::shared_ptr<Level> Level::Load(std::span<const std::uint8_t> bytes) { return LevelFile::ReadFirstVersion(bytes); }
