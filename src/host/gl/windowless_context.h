#pragma once

namespace host::gl {

/// An OpenGL ES 3 context that needs no window and no display server. It is current from its construction.
class WindowlessContext {
 public:
  /// Throws if the machine has no driver for it.
  WindowlessContext();
  /// Whether the machine has a driver that can make one.
  static bool CanBeMade();

  WindowlessContext(const WindowlessContext&) = delete;
  WindowlessContext& operator=(const WindowlessContext&) = delete;
  ~WindowlessContext();

  void MakeCurrent() const;

 private:
  void* _display;
  void* _context = nullptr;
};

}  // namespace host::gl
