#pragma once
// The screen as the game asks about it: the display's own size, and the resolution that the game asks for. A phone
// would change its drawing surface to that resolution; a desktop leaves its window as the user made it and draws the
// 3D picture at the same fraction of the window's pixels instead (the interface stays sharp).

namespace Screen {

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

/// The main display's size in pixels, as the host measured it; without a display (the drive tool), the input screen's.
Size DisplaySize();
/// Set by the host when it opens its window.
void SetDisplaySize(Size size);

/// Asks for the game to be drawn at `size`, which sets the renderer's resolution scale. On a desktop, full screen or
/// not is the user's choice and stays.
void SetResolution(Size size, bool fullScreen);
/// The last resolution asked for; the display's size when none was.
Size resolution();
/// The fraction of the window's pixels (each way) that the 3D picture is drawn with: the requested resolution's
/// longer side over the display's, from 0.25 to 1; 1 when nothing was asked.
float ResolutionScale();

}  // namespace Screen
