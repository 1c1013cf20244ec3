#pragma once
// Runs the external programs of the bake: an argument vector and never a shell, standard input from /dev/null,
// standard output and errors captured, the C locale, and a time limit. A program that is not installed is named
// with the Debian package that provides it.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// An external program and the Debian package that provides it.
struct Tool {
    std::string_view program;
    std::string_view package;
};

/// The programs that the kinds of asset run.
inline constexpr Tool kRsvgConvert{"rsvg-convert", "librsvg2-bin"};
inline constexpr Tool kAbc2Midi{"abc2midi", "abcmidi"};
inline constexpr Tool kFluidSynth{"fluidsynth", "fluidsynth"};
inline constexpr Tool kSox{"sox", "sox"};

struct RunOptions {
    std::filesystem::path folder;  ///< The working folder; the current one when empty.
    std::chrono::milliseconds timeout{std::chrono::minutes(2)};
};

struct RunResult {
    std::string output;  ///< Standard output.
    std::string errors;  ///< Standard error.
};

/// The program's full path, looked up on PATH; nullopt when it is not installed.
std::optional<std::filesystem::path> FindProgram(std::string_view program);

/// Runs `tool` with `arguments` (without the program's own name) and waits for it. Throws BakeError, naming the
/// command and what the program wrote to standard error, when the program is missing, cannot start, runs past the
/// time limit (it is then killed), dies of a signal or exits with a non-zero status.
RunResult Run(const Tool& tool, const std::vector<std::string>& arguments, const RunOptions& options);

/// The error for a run that exited cleanly but whose output shows it failed (some programs exit with 0 on errors):
/// `what` says what went wrong; the command and `report` (the lines that show it) follow.
[[noreturn]] void FailRun(const Tool& tool, const std::vector<std::string>& arguments, std::string_view what,
                          std::string_view report);

/// The command as one would type it, with arguments that hold blanks or quotes quoted; for messages only.
std::string CommandLine(std::string_view program, const std::vector<std::string>& arguments);

}  // namespace Bake
