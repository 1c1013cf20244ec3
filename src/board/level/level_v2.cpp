/*
 * Creates current levels, saves them under their own names and loads them from a file or from
 * resource bytes. Both loaders rely on LevelFile::Read for checking the content; they differ in
 * how they report errors and in where the level's name comes from.
 */
#include "board/level/level_v2.h"

#include <stdexcept>
#include <utility>

#include "board/level/level_file.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

LevelV2::LevelV2(std::string name, int length, int environmentType)
    : name(std::move(name)),
      length(length),
      environmentType(environmentType),
      startSection(std::make_shared<BoardSectionV2>("start", 4)) {}

void LevelV2::Save(const std::filesystem::path& directory) {
    if (name.empty()) name = UNNAMED;
    // The name becomes a file name: nothing in it may reach another folder.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos || name == "." || name == "..")
        throw std::runtime_error("the level name \"" + name + "\" cannot be a file name");
    if (!Files::CreateFolders(directory))
        throw std::runtime_error("cannot make the level folder " + directory.string());
    // The extension is appended, not substituted, so a dot in the name survives: "stage.2" is
    // saved as "stage.2.txt", and Load, which strips just the last extension, names it "stage.2"
    // again.
    const std::filesystem::path file = directory / (name + EXTENSION);
    if (!Files::WriteAtomic(file, LevelFile::Write(*this)))
        throw std::runtime_error("cannot write the level file " + file.string());
}

std::shared_ptr<LevelV2> LevelV2::Load(const std::filesystem::path& path, int environmentCount) {
    std::string failure;
    std::optional<Files::Bytes> bytes = Files::ReadBytes(path, &failure);
    if (!bytes)
        throw std::runtime_error("cannot read the level file " + path.string() +
                                 (failure.empty() ? ": it is missing" : ": " + failure));
    std::shared_ptr<LevelV2> level;
    try {
        // A level with unusable content gives null, so a caller loading a whole folder can go on
        // with the next file; a NotALevel passes through the catch.
        level = LevelFile::Read(*bytes, environmentCount);
    } catch (const LevelFile::FormatError& error) {
        Log::Error("Error loading Level at path " + path.string() + " " + error.what());
        return nullptr;
    }
    level->name = path.stem().string();
    return level;
}

// Nothing is caught or renamed here: the caller handles FormatError and knows which resource to
// name in its log.
std::shared_ptr<LevelV2> LevelV2::Load(std::span<const std::uint8_t> bytes, int environmentCount) {
    return LevelFile::Read(bytes, environmentCount);
}
