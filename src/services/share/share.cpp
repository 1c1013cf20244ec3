/*
 * Checks that the picture exists, then copies the share text and shows a card with the file's
 * path.
 */
#include "services/share/share.h"

#include <SDL.h>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "services/service_overlay.h"

namespace {

// Returns a reference to the one stored function, so SetClipboard can replace it by assignment.
std::function<bool(const std::string&)>& Clipboard() {
    static std::function<bool(const std::string&)> clipboard = [](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        Log::Warning(std::string("[Share] the text could not be put on the clipboard: ") + SDL_GetError());
        return false;
    };
    return clipboard;
}

}  // namespace

std::string Share::PicturePath() { return (DataFolder::Path() / "skin_reward.gif").string(); }

bool Share::SharePicture(const std::string& picturePath, const std::string& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(picturePath, error)) {
        Log::Error("[Share] there is no picture at " + picturePath);
        return false;
    }
    // The result is ignored: the picture is already saved, so the card appears even when the copy
    // fails.
    Clipboard()(text);
    ServiceCards::ShowMessage("share_picture_saved", picturePath);
    return true;
}

void Share::SetClipboard(std::function<bool(const std::string& text)> clipboard) { Clipboard() = std::move(clipboard); }
