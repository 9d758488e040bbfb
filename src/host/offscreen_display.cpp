#include "host/offscreen_display.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/class_state.h"
#include "engine/render/render_loop.h"

namespace host {

void OffscreenDisplay::Show(const DrawList& list) {
  const PixelSize size = Screen::Size();
  _context.MakeCurrent();
  _renderer.Draw(list, {.framebuffer = Fit(_target, {.size = size, .hasDepthAndStencil = true}).Framebuffer(),
                        .hasDepthAndStencil = true,
                        .size = size,
                        .area = {.size = size},
                        .renderResolution = Screen::RenderResolution()});
  glFinish();
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    throw std::runtime_error(fmt::format("Drawing failed with GL error {:#x}.", error));
  }
}

Picture OffscreenDisplay::Capture() {
  Show(ClassState<RenderLoop>().BuildList());
  const PixelSize size = Screen::Size();
  Picture picture{size, std::vector<uint32_t>(static_cast<size_t>(size.width) * size.height)};
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  return picture;
}

}  // namespace host
