/*
 * Gives the kinds their shared helpers: staging paths for a job, tests and changes of extensions,
 * and stamps for recipes. Output paths lie under "out" in the staging folder and are recorded,
 * while scratch paths lie directly in the staging folder and are not.
 */
#include "bake/kind.h"

#include <chrono>

#include <fmt/format.h>

#include "bake/bake_error.h"

namespace Bake {

// The source is held by reference and must outlive the job.
Job::Job(const Source& source, std::filesystem::path staging, RunOptions run)
    : source_(source), staging_(std::move(staging)), run_(std::move(run)) {}

std::filesystem::path Job::Output(const std::string& relative) {
    std::filesystem::path path = staging_ / "out" / relative;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw BakeError(fmt::format("cannot create {}: {}", path.parent_path().string(), error.message()));
    // Recorded before anything is written, so a kind should ask just for files it will make.
    outputs_.emplace_back(relative, path);
    return path;
}

std::filesystem::path Job::Scratch(std::string_view name) const { return staging_ / name; }

std::string WithExtension(std::string_view relative, std::string_view extension) {
    std::size_t slash = relative.rfind('/');
    std::size_t dot = relative.rfind('.');
    // A dot counts when it comes after the last slash and not directly behind it: "a.b/c" and
    // "music/.abc" have no extension to replace.
    bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1);
    return std::string(hasExtension ? relative.substr(0, dot) : relative) + std::string(extension);
}

bool HasExtension(std::string_view relative, std::string_view extension) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
    std::string_view name = relative.substr(relative.rfind('/') + 1);
    return name.size() > extension.size() && name.ends_with(extension);
}

std::string ToolStamp(const Tool& tool) {
    std::optional<std::filesystem::path> program = FindProgram(tool.program);
    return program ? FileStamp(*program) : fmt::format("{} (missing)", tool.program);
}

std::string FileStamp(const std::filesystem::path& path) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    auto modified = std::filesystem::last_write_time(path, error);
    if (error) throw BakeError(fmt::format("cannot read {}: {}", path.string(), error.message()));
    // The file clock's epoch depends on the library, so the time is converted to the system clock
    // before it is cut to whole seconds.
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(modified).time_since_epoch());
    return fmt::format("{} ({} bytes, changed at {})", path.string(), size, seconds.count());
}

}  // namespace Bake
