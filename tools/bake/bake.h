#pragma once
// The bake of a source folder into an output folder: it finds the sources that a kind takes, decides from the
// manifest what changed, bakes that (several sources at once), puts each source's new outputs in place only when
// the whole source has baked, removes the outputs of sources that are gone, and writes the manifest. Only one bake
// works on an output folder at a time; a second one waits.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/kind.h"

namespace Bake {

/// The version of the bake as a whole, kept in the manifest: a change rebakes everything. A kind's own changes raise
/// the version in its recipe instead, which rebakes only its sources.
inline constexpr std::string_view kToolVersion = "quillmoor-bake 1";

/// The manifest's name in the output folder.
inline constexpr std::string_view kManifestName = ".manifest.yaml";

struct Options {
    std::filesystem::path source;
    std::filesystem::path output;
    int jobs = 4;                                                ///< Sources baked at once.
    std::chrono::milliseconds timeout{std::chrono::minutes(2)};  ///< For each run of an external tool.
};

struct Report {
    std::vector<std::string> baked;      ///< Sources baked now.
    std::vector<std::string> unchanged;  ///< Sources whose outputs were kept.
    std::vector<std::string> removed;    ///< Outputs removed, of sources that are gone or make fewer files now.
    std::vector<std::string> failures;   ///< One message for each source that failed, naming it.
};

/// Bakes what changed. `progress` hears a line for each source baked and each output removed, possibly from several
/// threads one at a time. Throws BakeError when the folders cannot be used at all.
Report RunBake(const Options& options, const std::vector<std::unique_ptr<Kind>>& kinds,
               const std::function<void(const std::string& line)>& progress = {});

}  // namespace Bake
