#pragma once
// What the game and the drive tool share before the first frame: the component types that content can name, the
// scenes of the build, and where content and settings are read from.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace GameSetup {

/// The scenes by build index; the game starts with the first.
const std::vector<std::string>& BuildList();

/// Describes every component type that content names, so that the loader finds each by its name.
void DescribeTypes();

/// The assets folder of the source tree that this program was built from.
std::filesystem::path SourceAssetsFolder();
/// The folder that the build bakes the assets into.
std::filesystem::path BakedAssetsFolder();
/// Where the build bakes a content folder of the source tree: the same place in the build folder (assets/ into
/// assets/ of it, tests/play/ into tests/play/ of it). None for a folder outside the source tree.
std::optional<std::filesystem::path> BakedFolderOf(const std::filesystem::path& source);

/// Reads content through the resource roots: `assets`, then the `overlays` ahead of it (a later one wins; the drive
/// tool's test content), each with what the build baked from it, and loads the settings (defaults from the assets, the
/// data folder's file over them) and the preferences. Set the data folder first. Throws std::runtime_error when
/// `assets` is not a folder.
void UseContent(const std::filesystem::path& assets, const std::vector<std::filesystem::path>& overlays = {});

}  // namespace GameSetup
