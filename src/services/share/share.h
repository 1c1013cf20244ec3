#pragma once
// Sharing the picture of a prize. No share sheet can be reached from here, so sharing shows where the picture was
// saved (a message card naming the file) and puts the share text on the clipboard, for the player to paste where
// they like.

#include <functional>
#include <string>

namespace Share {

/// The shared picture's place: "skin_reward.gif" in the data folder.
std::string PicturePath();

/// Shares the picture with the text; false, logged, when the picture is not there. The message card is
/// "share_picture_saved" with the file's path.
bool SharePicture(const std::string& picturePath, const std::string& text);

/// What puts text on the clipboard; by default SDL's. Tests replace it.
void SetClipboard(std::function<bool(const std::string& text)> clipboard);

}  // namespace Share
