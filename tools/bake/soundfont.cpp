/*
 * Tries each font name in each folder and returns the first regular file, with links resolved, or
 * nullopt.
 */
#include "bake/soundfont.h"

#include <array>
#include <system_error>

namespace Bake {

std::optional<std::filesystem::path> FindSoundfont() {
    static constexpr std::array kFolders = {"/usr/share/sounds/sf3", "/usr/local/share/sounds/sf3"};
    static constexpr std::array kNames = {"MuseScore_General_Lite.sf3", "MuseScore_General.sf3"};
    // Names are the outer loop, so the first name in either folder wins over the second. canonical
    // reports a missing file through `error` instead of throwing, and the search goes on.
    for (const char* name : kNames) {
        for (const char* folder : kFolders) {
            std::error_code error;
            std::filesystem::path found = std::filesystem::canonical(std::filesystem::path(folder) / name, error);
            if (!error && std::filesystem::is_regular_file(found, error)) return found;
        }
    }
    return std::nullopt;
}

}  // namespace Bake
