#pragma once
// OpenGL ES 3.0 for the drawing code, and the life of GL objects. A GL name is only good in the context that made
// it; every context that the platform draws with is bracketed by a GlContextScope, and objects remember the serial
// of the scope they were made in, so that a mesh or texture that outlives its context is made again in the next one
// rather than freeing names that belong to someone else.

#include <GLES3/gl3.h>

#include <cstdint>

namespace Gl {

/// The serial of the context that is current for drawing, 0 when none.
uint32_t CurrentSerial();
/// Throws RenderError naming `where` when GL has recorded an error.
void Check(const char* where);

/// A GL name with the serial of its context.
struct Name {
    GLuint id = 0;
    uint32_t serial = 0;

    bool live() const { return id != 0 && serial == CurrentSerial(); }
};

}  // namespace Gl

/// Marks the current GL context as the platform's from construction to destruction; the host makes one right after
/// it has made a window's context current, and ends it before destroying the context.
class GlContextScope {
public:
    GlContextScope();
    ~GlContextScope();
    GlContextScope(const GlContextScope&) = delete;
    GlContextScope& operator=(const GlContextScope&) = delete;

private:
    uint32_t previous_;
};
