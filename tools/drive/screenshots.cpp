/*
 * Draws the current frame into an offscreen surface and saves it, keeping the context, renderer
 * and surface from one picture to the next. Take must make the context before the renderer and
 * draw before it saves.
 */
#include "screenshots.h"

#include <system_error>

#include "platform/input/input.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_error.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/ui/interface_drawing.h"

Screenshots::Screenshots(std::filesystem::path shaderFolder) : shaderFolder_(std::move(shaderFolder)) {}

Screenshots::~Screenshots() {
    // What was drawn with the context goes before it.
    surface_.reset();
    renderer_.reset();
    context_.reset();
}

void Screenshots::Take(const std::filesystem::path& file) {
    if (!context_) {
        context_ = std::make_unique<OffscreenContext>();
        renderer_ = std::make_unique<Renderer>(shaderFolder_);
    }
    int width = Input::ScreenWidth(), height = Input::ScreenHeight();
    // The size is read for each picture, so a changed screen size resizes the kept surface.
    if (!surface_)
        surface_ = std::make_unique<OffscreenSurface>(width, height);
    else if (surface_->width() != width || surface_->height() != height)
        surface_->Resize(width, height);

    // As the game's drawing phase does it at the end of a frame.
    Interface::Draw(*renderer_);
    renderer_->Render(surface_->surface());

    std::filesystem::path parent = file.parent_path();
    std::error_code error;
    // A bare file name such as "shot.png" has no parent, so no folder is made. Folders that
    // already exist leave `error` clear.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    if (error) throw RenderError("Cannot make the folder " + parent.string() + " for a picture: " + error.message());
    renderer_->Screenshot(file);
}

FrameStats Screenshots::lastStats() const { return renderer_ ? renderer_->stats() : FrameStats{}; }
