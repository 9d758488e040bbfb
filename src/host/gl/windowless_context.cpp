/*
 * Makes an EGL context on Mesa's surfaceless platform, so drawing has to go into framebuffer
 * objects; the context is current on the constructing thread from construction to destruction
 * unless another is bound there.
 */
#include "host/gl/windowless_context.h"

#include <array>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace host::gl {

WindowlessContext::WindowlessContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglInitialize(_display, nullptr, nullptr) == EGL_TRUE) {
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
  }
  if (_context == EGL_NO_CONTEXT) {
    throw std::runtime_error("Cannot draw without a window: install libegl-mesa0 and libgl1-mesa-dri.");
  }
  MakeCurrent();
}

// Makes a whole context and ends it again, which leaves the calling thread with none current. Ask
// before making the one to draw with.
bool WindowlessContext::CanBeMade() {
  try {
    const WindowlessContext context;
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// The EGL display is the whole process's, and stays open for the next context.
WindowlessContext::~WindowlessContext() {
  // Let go first, because EGL puts off destroying a context while it is current.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(_display, _context);
}

void WindowlessContext::MakeCurrent() const { eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context); }

}  // namespace host::gl
