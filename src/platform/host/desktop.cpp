#include "platform/host/desktop.h"

#include "platform/host/app_loop.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

/// The ink of the game's palette, #1d1b33.
constexpr ClearColour ink{0x1d / 255.0f, 0x1b / 255.0f, 0x33 / 255.0f};

WindowOptions WindowFor(const DesktopOptions& options) {
    WindowOptions window;
    window.fullScreen = options.fullScreen;
    return window;
}

}  // namespace

Desktop::Desktop(const DesktopOptions& options) : options_(options), window_(WindowFor(options)) {
    WindowGeometry geometry = window_.Measure();
    Input::SetScreen(geometry.pixelWidth, geometry.pixelHeight, geometry.dpi);
    Screen::SetDisplaySize(window_.DisplaySize());
}

Desktop::~Desktop() = default;

void Desktop::Attach(AppLoop& loop) {
    pump_.emplace(
        loop, [this] { return window_.Measure(); }, options_.logInput);
    loop.SetInputSource([this] { pump_->Poll(); });
    loop.world().SetSystem(Phase::Draw, [this](float) { Draw(); });
}

void Desktop::Draw() {
    window_.Clear(ink);
    window_.Present();
}
