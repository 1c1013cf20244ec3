#pragma once
// The drive tool's pictures: the current frame drawn as the game draws it (the interface handed over, then every
// camera and the overlay canvases) with the real renderer, into an OpenGL ES context without a window, and saved as
// a PNG. The context and the renderer are made at the first picture, so that a script that takes none never draws.

#include <filesystem>
#include <memory>

#include "platform/render/renderer.h"

class OffscreenContext;
class OffscreenSurface;
class Renderer;

class Screenshots {
public:
    /// Shaders are read from `shaderFolder` when the first picture is taken.
    explicit Screenshots(std::filesystem::path shaderFolder);
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    /// Draws the frame at the screen's size as Input has it and writes it to `file` (relative to the current
    /// folder), making the folders above it. Throws std::runtime_error (RenderError) naming what failed.
    void Take(const std::filesystem::path& file);
    /// What the last picture cost to draw: its draws and triangles (all zero before the first).
    FrameStats lastStats() const;

private:
    std::filesystem::path shaderFolder_;
    // In this order: the context outlives what was made in it.
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<OffscreenSurface> surface_;
};
