#pragma once
// Where a frame is drawn: a framebuffer of a size (0 is a window's own), and a framebuffer made for drawing without
// a window.

#include "platform/render/gl.h"

struct Surface {
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
    /// Whether the framebuffer has a depth buffer; without one the renderer draws the 3D picture elsewhere first.
    bool hasDepth = true;
};

/// A colour and depth framebuffer of its own, for frames drawn without a window (and for the renderer's own
/// multisampled or scaled picture); needs a current context.
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height, int samples = 1);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    void Resize(int width, int height, int samples = 1);
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    Surface surface() const { return {framebuffer_.id, width_, height_, true}; }

private:
    void Release();

    int width_ = 0, height_ = 0, samples_ = 1;
    Gl::Name framebuffer_, colour_, depth_;
};
