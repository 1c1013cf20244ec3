#include "platform/host/desktop.h"

#include "platform/host/app_loop.h"
#include "platform/input/input.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/interface_drawing.h"

namespace {

WindowOptions WindowFor(const DesktopOptions& options) {
    WindowOptions window;
    window.fullScreen = options.fullScreen;
    return window;
}

}  // namespace

Desktop::Desktop(const DesktopOptions& options) : options_(options), window_(WindowFor(options)) {
    context_ = std::make_unique<GlContextScope>();
    renderer_ = std::make_unique<Renderer>(options.shaderFolder);
    WindowGeometry geometry = window_.Measure();
    Input::SetScreen(geometry.pixelWidth, geometry.pixelHeight, geometry.dpi);
    Screen::SetDisplaySize(window_.DisplaySize());
}

Desktop::~Desktop() {
    // The pump's gamepads, then what was drawn with the context, before the window takes the context with it.
    pump_.reset();
    renderer_.reset();
    context_.reset();
}

void Desktop::Attach(AppLoop& loop) {
    pump_.emplace(
        loop, [this] { return window_.Measure(); }, options_.logInput);
    loop.SetInputSource([this] { pump_->Poll(); });
    loop.world().SetSystem(Phase::Draw, [this](float) { Draw(); });
}

void Desktop::Draw() {
    // The window's pixels, not its points; the renderer draws the 3D picture at the resolution scale of them.
    WindowGeometry geometry = window_.Measure();
    Interface::Draw(*renderer_);
    renderer_->Render(Surface{0, geometry.pixelWidth, geometry.pixelHeight, window_.hasDepth()});
    window_.Present();
}
