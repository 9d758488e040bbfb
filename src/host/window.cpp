#include "host/window.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "host/driver_silence.h"
#include "host/environment.h"
#include "host/gl/windowless_context.h"

namespace host {
namespace {

constexpr PixelSize kSmallestWindow{180, 240};

[[noreturn]] void ThrowNoDisplay(std::string_view reason) {
  throw std::runtime_error(fmt::format(
      "There is no display to open a window on ({}). Start the game from an X11 or Wayland desktop.", reason));
}

[[noreturn]] void ThrowNoGraphics() {
  throw std::runtime_error(
      fmt::format("OpenGL ES 3 is not available ({}). Install a graphics driver that has it, such as libgl1-mesa-dri.",
                  SDL_GetError()));
}

/// Left to itself, SDL falls back on a driver that shows nothing.
void ChooseVideoDriver() {
  if (!EnvironmentVariable("SDL_VIDEODRIVER").empty()) return;
  if (EnvironmentVariable("DISPLAY").empty() && EnvironmentVariable("WAYLAND_DISPLAY").empty()) {
    ThrowNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
}

uint32_t PrepareVideo() {
  ChooseVideoDriver();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A driver that draws on the CPU hands its pictures to the display server through shared memory under GLX, and
  // down the server's socket under EGL, which at a phone's size takes most of a frame. Through GLX, though, a missing
  // driver is an X error, which ends the process without a word of advice: EGL says what is missing.
  const DriverSilence silence;
  if (!gl::WindowlessContext::CanBeMade()) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  return SDL_INIT_VIDEO;
}

PixelSize DesktopSize() {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {1280, 720};
  return {bounds.w, bounds.h};
}

SDL_Window* OpenWindow(const std::string& title, PixelSize size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // The world is drawn straight into the window when it can be.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

float DpiOf(SDL_Window* window) {
  constexpr float kUsualDpi = 96;
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr);
  return dpi > 0 ? dpi : kUsualDpi;
}

}  // namespace

Window::Window(const std::string& title, std::optional<PixelSize> size)
    : _video(PrepareVideo()), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  if (!_video.IsRunning()) ThrowNoDisplay(SDL_GetError());
  const DriverSilence silence;
  _window.reset(OpenWindow(title, size.value_or(PortraitWindowFor(DesktopSize()))));
  if (_window) _context.reset(SDL_GL_CreateContext(Handle()));
  if (!_context) ThrowNoGraphics();
  int depthBits = 0;
  int stencilBits = 0;
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits);
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencilBits);
  _hasDepthAndStencil = depthBits >= 16 && stencilBits >= 8;
  SDL_SetWindowMinimumSize(Handle(), kSmallestWindow.width, kSmallestWindow.height);
  // An input method would otherwise swallow the keys.
  SDL_StopTextInput();
  Measure();
}

void Window::Measure() {
  SDL_GetWindowSize(Handle(), &_layout.points.width, &_layout.points.height);
  SDL_GL_GetDrawableSize(Handle(), &_layout.pixels.width, &_layout.pixels.height);
  _metrics = {.size = _layout.Area().size, .dpi = DpiOf(Handle())};
}

void Window::SetVSyncCount(int count) {
  if (std::exchange(_vSyncCount, count) != count) SDL_GL_SetSwapInterval(count);
}

void Window::SetCursorVisible(bool visible) {
  if (std::exchange(_isCursorVisible, visible) != visible) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::Present() {
  if (!std::exchange(_isShown, true)) SDL_ShowWindow(Handle());
  SDL_GL_SwapWindow(Handle());
}

}  // namespace host
