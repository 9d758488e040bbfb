/*
 * Makes OpenGL ES 3 contexts that share objects with the one current on the calling thread,
 * through GLX or EGL, whichever that context belongs to. ForCurrent picks the kind, and the
 * contexts then pass through Make, MakeCurrent, Release and End as plain pointers. They are made
 * current without a surface, so drawing has to go to framebuffer objects.
 */
#include "host/gl/shared_contexts.h"

#include <array>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glx.h>

namespace host::gl {
namespace {

// Borrows the display and the shared context and destroys neither; End is for contexts from Make.
class EglContexts final : public SharedContexts {
 public:
  EglContexts(EGLDisplay display, EGLContext shared) : _display(display), _shared(shared) {}

  void* Make() override {
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // No config is named, as the context will have no surface to match.
    const EGLContext context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, _shared, kVersion.data());
    return context == EGL_NO_CONTEXT ? nullptr : context;
  }

  bool MakeCurrent(void* context) override {
    return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE;
  }

  void Release() override { eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

  void End(void* context) override { eglDestroyContext(_display, context); }

 private:
  EGLDisplay _display;
  EGLContext _shared;
};

using CreateContextAttribs = GLXContext (*)(Display*, GLXFBConfig, GLXContext, Bool, const int*);

class GlxContexts final : public SharedContexts {
 public:
  GlxContexts(Display* display, GLXContext shared) : _display(display), _shared(shared) {
    int id = 0;
    // Finds the config of the shared context by its id, so that new contexts are made with the
    // same one.
    glXQueryContext(_display, _shared, GLX_FBCONFIG_ID, &id);
    const std::array<int, 3> wanted{GLX_FBCONFIG_ID, id, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(_display, DefaultScreen(_display), wanted.data(), &count);
    if (configs != nullptr && count > 0) _config = configs[0];
    // This frees only the array; the config copied from it stays valid.
    if (configs != nullptr) XFree(configs);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how GLX hands out its extensions.
    _create = reinterpret_cast<CreateContextAttribs>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
  }

  void* Make() override {
    // Either may be missing if the lookups in the constructor failed, and null is how both kinds
    // report that no context was made.
    if (_config == nullptr || _create == nullptr) return nullptr;
    constexpr std::array<int, 7> kVersion{
        GLX_CONTEXT_MAJOR_VERSION_ARB,   3,   GLX_CONTEXT_MINOR_VERSION_ARB, 0, GLX_CONTEXT_PROFILE_MASK_ARB,
        GLX_CONTEXT_ES2_PROFILE_BIT_EXT, None};
    // The `True` asks for a direct context, which MakeCurrent below relies on.
    return _create(_display, _config, _shared, True, kVersion.data());
  }

  // A direct context drawn with no surface sends nothing to the display server, so other threads may go on using
  // the display meanwhile.
  bool MakeCurrent(void* context) override {
    return glXMakeContextCurrent(_display, None, None, static_cast<GLXContext>(context)) == True;
  }

  void Release() override { glXMakeContextCurrent(_display, None, None, nullptr); }

  void End(void* context) override { glXDestroyContext(_display, static_cast<GLXContext>(context)); }

 private:
  Display* _display;
  GLXContext _shared;
  GLXFBConfig _config = nullptr;
  CreateContextAttribs _create = nullptr;
};

}  // namespace

// Must run on the thread where the context is current, as both libraries keep that per thread. GLX
// is asked first, and EGL only if GLX has no current context. Null means that sharing is not
// possible.
std::unique_ptr<SharedContexts> SharedContexts::ForCurrent() {
  if (const GLXContext context = glXGetCurrentContext(); context != nullptr) {
    Display* display = glXGetCurrentDisplay();
    // One drawn through the display server cannot share with a thread that has no surface.
    if (glXIsDirect(display, context) != True) return nullptr;
    return std::make_unique<GlxContexts>(display, context);
  }
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLContext context = eglGetCurrentContext();
  if (display == EGL_NO_DISPLAY || context == EGL_NO_CONTEXT) return nullptr;
  return std::make_unique<EglContexts>(display, context);
}

}  // namespace host::gl
