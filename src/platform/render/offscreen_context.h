#pragma once
// An OpenGL ES 3 context without a window (surfaceless EGL), for the drive tool's pictures, tests and benchmarks.
// It is current from construction to destruction; draw into an OffscreenSurface.

#include <memory>

#include "platform/render/gl.h"

class OffscreenContext {
public:
    /// Throws RenderError when there is no EGL display without a window or it offers no OpenGL ES 3.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void Release();

    void* display_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlContextScope> scope_;
};
