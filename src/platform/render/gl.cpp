/*
 * Numbers the contexts used for drawing and turns GL errors into exceptions. Each scope restores
 * the serial it found, so nested scopes must end in reverse order.
 */
#include "platform/render/gl.h"

#include <fmt/format.h>

#include "platform/render/render_error.h"

namespace {
uint32_t current = 0;
uint32_t lastSerial = 0;
}  // namespace

namespace Gl {

uint32_t CurrentSerial() { return current; }

void Check(const char* where) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    // GL can hold several errors and gives up one per call; draining them keeps old ones from
    // being blamed on the next check.
    while (glGetError() != GL_NO_ERROR) {
    }
    const char* name = error == GL_INVALID_ENUM                    ? "invalid enum"
                       : error == GL_INVALID_VALUE                 ? "invalid value"
                       : error == GL_INVALID_OPERATION             ? "invalid operation"
                       : error == GL_INVALID_FRAMEBUFFER_OPERATION ? "invalid framebuffer operation"
                       : error == GL_OUT_OF_MEMORY                 ? "out of memory"
                                                                   : "unknown error";
    throw RenderError(fmt::format("OpenGL reported {} (0x{:x}) in {}.", name, error, where));
}

}  // namespace Gl

// Counting up before use makes the first serial 1, leaving 0 to mean no context.
GlContextScope::GlContextScope() : previous_(current) { current = ++lastSerial; }

GlContextScope::~GlContextScope() { current = previous_; }
