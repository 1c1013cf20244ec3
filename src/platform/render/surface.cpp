/*
 * Owns a framebuffer with one colour and one depth renderbuffer. Resize builds the set anew each
 * time, even for an unchanged size, and the constructor goes through it too; Release is the shared
 * teardown.
 */
#include "platform/render/surface.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/render/render_error.h"

OffscreenSurface::OffscreenSurface(int width, int height, int samples) { Resize(width, height, samples); }

OffscreenSurface::~OffscreenSurface() { Release(); }

void OffscreenSurface::Release() {
    if (framebuffer_.live()) glDeleteFramebuffers(1, &framebuffer_.id);
    if (colour_.live()) glDeleteRenderbuffers(1, &colour_.id);
    if (depth_.live()) glDeleteRenderbuffers(1, &depth_.id);
    // Back to the default state, the same one in which the constructor's first Resize calls
    // Release.
    framebuffer_ = colour_ = depth_ = {};
}

void OffscreenSurface::Resize(int width, int height, int samples) {
    Release();
    // Values below 1 are raised to 1, so a request for 0 by 0 still gets one pixel of storage.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    samples_ = std::max(samples, 1);
    uint32_t serial = Gl::CurrentSerial();
    glGenFramebuffers(1, &framebuffer_.id);
    glGenRenderbuffers(1, &colour_.id);
    glGenRenderbuffers(1, &depth_.id);
    framebuffer_.serial = colour_.serial = depth_.serial = serial;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_.id);
    // A count of 0 asks GL for plain storage. Colour and depth use the same expression because a
    // framebuffer is complete only when the sample counts of its attachments agree.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_.id);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, GL_DEPTH_COMPONENT24, width_,
                                     height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id);
    // The new framebuffer is still bound on return, so a caller that was drawing elsewhere has to
    // bind its own again.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError(fmt::format("A {}x{} offscreen picture cannot be made.", width_, height_));
}
