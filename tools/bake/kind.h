#pragma once
// One kind of asset that the bake knows: which sources it takes, what besides their text shapes what it makes, and
// how it turns a source into files. Each kind is a file of its own, listed in kinds.cpp.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/process.h"

namespace Bake {

/// A source file, as found under the source folder.
struct Source {
    std::string relative;        ///< Under the source folder, with '/': "sounds/coin.sox".
    std::filesystem::path path;  ///< Absolute.
    std::filesystem::path root;  ///< The source folder, absolute.
    std::string text;            ///< Its content.
};

/// One source being baked. Its outputs are written into a staging folder of their own, and replace the old ones
/// only when the whole source has baked.
class Job {
public:
    Job(const Source& source, std::filesystem::path staging, RunOptions run);

    const Source& source() const { return source_; }
    const RunOptions& run() const { return run_; }

    /// Where to write the output `relative` (under the output folder, with '/'); its folder exists.
    std::filesystem::path Output(const std::string& relative);
    /// A scratch file that is not an output, such as a tool's intermediate file.
    std::filesystem::path Scratch(std::string_view name) const;

    /// The outputs asked for so far: (path under the output folder, where it was written).
    const std::vector<std::pair<std::string, std::filesystem::path>>& outputs() const { return outputs_; }

private:
    const Source& source_;
    std::filesystem::path staging_;
    RunOptions run_;
    std::vector<std::pair<std::string, std::filesystem::path>> outputs_;
};

class Kind {
public:
    virtual ~Kind() = default;

    /// For messages: "sprite".
    virtual std::string_view Name() const = 0;
    /// Whether this kind bakes the source at `relative` (under the source folder, with '/').
    virtual bool Takes(std::string_view relative) const = 0;
    /// What besides the source's text shapes its outputs, starting with the kind's name and version: its settings, and
    /// the stamps of the files outside the tree that it reads. A change rebakes the source. May throw BakeError.
    virtual std::string Recipe(const Source& source) const = 0;
    /// Makes the source's outputs through `job`; throws BakeError when it cannot.
    virtual void Bake(Job& job) const = 0;
};

/// `relative` with its extension replaced: ("music/a.abc", ".ogg") gives "music/a.ogg".
std::string WithExtension(std::string_view relative, std::string_view extension);

/// Whether the file name in `relative` ends with `extension` (".svg") and has a name before it.
bool HasExtension(std::string_view relative, std::string_view extension);

/// A stamp of an external program for a recipe, so that an upgrade of its package rebakes what it made: the stamp
/// of its file (see FileStamp), or that it is missing.
std::string ToolStamp(const Tool& tool);

/// A stamp of a file outside the tree (a soundfont, a font) for a recipe: its path, size and time of change, which an
/// upgrade of its package changes. Throws BakeError when the file cannot be read.
std::string FileStamp(const std::filesystem::path& path);

}  // namespace Bake
