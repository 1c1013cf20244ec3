/*
 * Sets up an OpenGL ES 3 context through EGL without a window or surface, makes it current, and
 * then opens a GlContextScope for it. Failed checks throw RenderError. Once display_ is stored
 * they call Release first, since a destructor does not run when its constructor throws.
 */
#include "platform/render/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <string>

#include <fmt/format.h>

#include "platform/render/render_error.h"

namespace {

// eglGetError also resets the stored error, so this must be called once, right after the failure.
std::string EglError() { return fmt::format("EGL error 0x{:x}", eglGetError()); }

}  // namespace

OffscreenContext::OffscreenContext() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) throw RenderError("Cannot draw without a window: EGL offers no eglGetPlatformDisplayEXT.");
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
        throw RenderError("Cannot draw without a window: no surfaceless EGL display (" + EglError() + ").");
    display_ = display;
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_KHR_surfaceless_context")) {
        Release();
        throw RenderError("Cannot draw without a window: EGL lacks surfaceless contexts.");
    }
    // Selects the API that eglCreateContext makes a context for, so it comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        std::string error = EglError();
        Release();
        throw RenderError("Cannot draw without a window: OpenGL ES 3 is not available (" + error + ").");
    }
    context_ = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // The text is taken before Release, whose own EGL calls would replace the error.
        std::string error = EglError();
        Release();
        throw RenderError("Cannot draw without a window: the OpenGL ES 3 context cannot be made current (" + error +
                          ").");
    }
    scope_ = std::make_unique<GlContextScope>();
}

OffscreenContext::~OffscreenContext() { Release(); }

// Works from any stage of construction. The scope ends while the context is still current, and the
// context is unbound before it is destroyed, because EGL puts off destroying one that is current.
void OffscreenContext::Release() {
    scope_.reset();
    if (context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        context_ = nullptr;
    }
    // The display stays initialised for the rest of the process (eglInitialize on it again is a no-op):
    // terminating it would unload the driver, which then loads again, set-up and all, for the next context.
    display_ = nullptr;
}
