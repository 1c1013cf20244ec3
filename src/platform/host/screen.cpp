/*
 * Keeps the display's size and the last requested one, and passes the scale derived from them to
 * Quality.
 */
#include "platform/host/screen.h"

#include <algorithm>
#include <optional>

#include "platform/input/input.h"
#include "platform/render/quality.h"

namespace {

Screen::Size display;
std::optional<Screen::Size> requested;

}  // namespace

namespace Screen {

Size DisplaySize() {
    if (display.width > 0 && display.height > 0) return display;
    return {Input::ScreenWidth(), Input::ScreenHeight()};
}

void SetDisplaySize(Size size) {
    display = size;
    // The scale depends on the display too, so an earlier request is worked out again against the
    // new size.
    if (requested) Quality::SetResolutionScale(ResolutionScale());
}

void SetResolution(Size size, bool /*fullScreen*/) {
    requested = size;
    Quality::SetResolutionScale(ResolutionScale());
}

Size resolution() { return requested.value_or(DisplaySize()); }

float ResolutionScale() {
    Size shown = DisplaySize();
    int displayLonger = std::max(shown.width, shown.height);
    if (!requested || displayLonger <= 0) return 1;
    // Asking for 1280x720 on a 2560x1440 display gives 0.5; comparing the longer sides makes
    // portrait and landscape give the same scale.
    float scale = static_cast<float>(std::max(requested->width, requested->height)) / static_cast<float>(displayLonger);
    return std::clamp(scale, 0.25f, 1.0f);
}

}  // namespace Screen
