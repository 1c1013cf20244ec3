#pragma once
// The contact sheet of voxel models, for judging content by eye: each model in every pose and skin, seen from the
// front and from the game's camera (behind and above, as the hero is seen, and turned round, as an enemy that faces
// the hero is seen) at the size it has on a 1280 x 720 screen, on the board's chequered grass under a warm sun with
// cool shadows, with labels, in one PNG.

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

struct SheetOptions {
    std::filesystem::path assets;     ///< the asset sources: models/ and shaders/
    std::vector<std::string> models;  ///< "models/ninja"
    std::filesystem::path output;
};

/// The smallest view of a sheet, in pixels: enough for a figure about 2 units tall.
inline constexpr int kSheetView = 168;

/// The pixels of a model's views on the sheet: the smallest view, or more for a model whose largest pose reaches
/// `extent` world units along some axis, so that the game camera's cut of the screen holds all of it at its size in
/// play. A multiple of 8, at most the screen's 720 rows.
int SheetViewPixels(float extent);

/// Draws the sheet with the game's renderer, offscreen. Throws BakeError for a model that does not read, and
/// RenderError when there is no offscreen OpenGL ES 3.
void DrawContactSheet(const SheetOptions& options);

}  // namespace Bake
