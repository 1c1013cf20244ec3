#pragma once
// The record of the last bake, kept in the output folder: the version of the tool that wrote it and, for each source,
// the hash of its content, the recipe it was baked with and the files it became. Comparing it with the sources as
// they are now decides what to rebake and which outputs to remove.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// What shapes a source's outputs.
struct Fingerprint {
    std::string hash;    ///< Of the source's content.
    std::string recipe;  ///< The kind's version and settings, and the files outside the tree that it reads.

    bool operator==(const Fingerprint&) const = default;
};

struct ManifestEntry {
    Fingerprint fingerprint;
    std::vector<std::string> outputs;  ///< Under the output folder, with '/'.
};

struct Manifest {
    std::string tool;                              ///< The bake's version when it was written.
    std::map<std::string, ManifestEntry> sources;  ///< By path under the source folder, with '/'.
};

/// What to do with each source, each list sorted.
struct Plan {
    std::vector<std::string> bake;       ///< New, changed, baked by another tool version, or an output is missing.
    std::vector<std::string> unchanged;  ///< Kept as they are.
    std::vector<std::string> gone;       ///< In the manifest but no longer a source: their outputs are removed.
};

/// Compares the last bake with the sources now (`now`, by path) for the tool version `tool`. `outputExists` tells
/// whether an output of the last bake is still in the output folder.
Plan Decide(const Manifest& last, std::string_view tool, const std::map<std::string, Fingerprint>& now,
            const std::function<bool(const std::string& output)>& outputExists);

/// Reads a manifest from its YAML text; throws BakeError when it is malformed.
Manifest ParseManifest(std::string_view text);
std::string FormatManifest(const Manifest& manifest);

}  // namespace Bake
