#pragma once
// A small square-pixel font for the labels of a contact sheet: capitals (small letters are drawn as capitals),
// digits and - / : _ . ; anything else is a blank.

#include <string_view>

#include "platform/render/image.h"

namespace Bake {

/// Draws `text` with its top left at (x, y), each font pixel `scale` picture pixels.
void DrawLabel(Image& image, int x, int y, std::string_view text, Color32 color, int scale = 2);

/// Width in picture pixels of `text` drawn at `scale`.
int LabelWidth(std::string_view text, int scale = 2);

}  // namespace Bake
