#pragma once

#include <memory>

namespace host::gl {

/// Contexts that share the objects of the context that was current where they were made, and that draw with no
/// surface on threads of their own. They are made and ended on that context's thread; the threads that draw with them
/// only make them current and let them go.
class SharedContexts {
 public:
  /// For the current EGL or GLX context; none without one.
  static std::unique_ptr<SharedContexts> ForCurrent();

  SharedContexts() = default;
  SharedContexts(const SharedContexts&) = delete;
  SharedContexts& operator=(const SharedContexts&) = delete;
  virtual ~SharedContexts() = default;

  /// An OpenGL ES 3 context, or null where the driver cannot make one.
  virtual void* Make() = 0;
  /// On the thread that draws with it. False where the driver cannot draw without a surface.
  virtual bool MakeCurrent(void* context) = 0;
  /// Leaves the calling thread with no context.
  virtual void Release() = 0;
  /// Once no thread has it current.
  virtual void End(void* context) = 0;
};

}  // namespace host::gl
