#pragma once
// The persistent data folder: where saves, preferences, the settings override and shared pictures live. It is set
// once at start; until then it defaults to the system's per-user folder for the game.

#include <filesystem>

namespace DataFolder {

/// Makes `path` the data folder, creating it and its parents. Throws std::runtime_error when it cannot be created.
void Set(const std::filesystem::path& path);

/// The data folder; on first use without Set, the system's per-user folder (created).
const std::filesystem::path& Path();

/// A fresh, empty folder under the system's temporary folder, removed with its contents when the process exits.
/// For the drive tool and tests: pass it to Set to play with a clean data folder.
std::filesystem::path MakeTemporary();

/// The system's per-user folder for the game. Throws std::runtime_error when the system cannot give one.
std::filesystem::path SystemDefault();

}  // namespace DataFolder
