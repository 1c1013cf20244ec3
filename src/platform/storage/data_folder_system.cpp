// The system's per-user folder comes from SDL, kept to this file so the rest of storage does not see SDL.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/data_folder.h"

namespace DataFolder {

std::filesystem::path SystemDefault() {
    std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "quillmoor"), &SDL_free);
    if (!path) throw std::runtime_error(std::string("cannot find the per-user data folder: ") + SDL_GetError());
    return std::filesystem::path(path.get());
}

}  // namespace DataFolder
