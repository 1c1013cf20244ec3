#pragma once
// The game's resources, found by relative path over a list of roots: the source assets folder and the baked build
// folder, where a later root wins over an earlier one. Paths use '/', and one that would leave its root (a ".."
// part, an absolute path, a backslash) is refused and logged. Roots are added at start, before any loading thread
// reads resources.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"

namespace Resources {

/// Adds a root searched before all those added earlier.
void AddRoot(const std::filesystem::path& root);
void ClearRoots();
const std::vector<std::filesystem::path>& Roots();

/// Whether `relativePath` stays inside a root: not empty, not absolute, no backslash, no empty, "." or ".." part.
/// A trailing '/' is allowed (a folder).
bool IsSafePath(std::string_view relativePath);

/// The file of `relativePath` with the first of `extensions` that exists (".yaml"; none given: the path as it is),
/// looking in the latest root first.
std::optional<std::filesystem::path> Find(std::string_view relativePath,
                                          std::initializer_list<std::string_view> extensions = {});

std::optional<std::string> LoadText(std::string_view relativePath,
                                    std::initializer_list<std::string_view> extensions = {});
std::optional<Files::Bytes> LoadBytes(std::string_view relativePath,
                                      std::initializer_list<std::string_view> extensions = {});

/// The names, without extension, of the files in `folder` ("levels", "skins/Ninja/") that have `extension`, over all
/// roots, each once, sorted. An empty extension lists every file by its full name.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Resources
