#pragma once
// The General MIDI soundfont that music is rendered with, from the Debian package musescore-general-soundfont-small.
// The small one is looked for first, so that every machine with the package renders the same; where the larger
// package has replaced it, the file that the alternatives system names is taken.

#include <filesystem>
#include <optional>
#include <string_view>

namespace Bake {

inline constexpr std::string_view kSoundfontPackage = "musescore-general-soundfont-small";

/// The soundfont's path with links resolved; nullopt when none is installed.
std::optional<std::filesystem::path> FindSoundfont();

}  // namespace Bake
