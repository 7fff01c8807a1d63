/*
 * Makes an OpenGL ES 3.1 context on EGL's surfaceless platform, with a pbuffer of the asked size
 * to draw into. The constructor runs the EGL steps as a chain in which each needs the one before,
 * and judges the outcome once at its end.
 */
#include "engine/render/offscreen_context.h"

#include <epoxy/egl.h>

#include <stdexcept>

namespace mirelo {

OffscreenContext::OffscreenContext(Vec2i screenSize) {
    constexpr EGLint kWanted[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES3_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_DEPTH_SIZE,
                                  24,
                                  EGL_NONE};
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, screenSize.x, EGL_HEIGHT, screenSize.y, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    // Without EGL the display stays null, which skips the steps below and leads to the throw.
    if (epoxy_has_egl()) display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (display && eglInitialize(display, nullptr, nullptr)) eglChooseConfig(display, kWanted, &config, 1, &found);
    if (found > 0 && eglBindAPI(EGL_OPENGL_ES_API)) {
        surface = eglCreatePbufferSurface(display, config, size);
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion);
    }
    if (!surface || !context || !eglMakeCurrent(display, surface, surface, context))
        throw std::runtime_error("There is no OpenGL ES 3.1 to draw with");
}

OffscreenContext::~OffscreenContext() {
    // Let go first, since EGL puts off destroying a context or surface for as long as it is
    // current on a thread.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
}

bool OffscreenContext::IsCurrent() {
    return epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT;
}

}  // namespace mirelo
