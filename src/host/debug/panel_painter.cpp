/*
 * Draws Dear ImGui's output into the window's own framebuffer with one shader and one texture.
 * `Paint` sets the GL state and calls `PaintList` for each list, which refills the same two
 * buffers and draws from them before the next list replaces their content. Apart from the scissor
 * test, which ends switched off, the state is left as set here, so later drawing must set its own.
 */
#include "host/debug/panel_painter.h"

#include <array>
#include <cstddef>
#include <span>

#include <GLES3/gl3.h>
#include <imgui.h>

namespace host {
namespace {

// Turns points, counted from the top left, into clip space, where y points up: (0, 0) becomes (-1,
// 1), and `uSize` becomes (1, -1).
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4((aPosition / uSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uFont;
in vec2 vUv;
in vec4 vColor;
out vec4 color;
void main() { color = vColor * texture(uFont, vUv); })";

// The locations must match those in the vertex shader, and the offsets follow ImGui's own vertex
// struct.
constexpr std::array<gl::Attribute, 3> kAttributes{{
    {.location = 0, .count = 2, .offset = offsetof(ImDrawVert, pos)},
    {.location = 1, .count = 2, .offset = offsetof(ImDrawVert, uv)},
    {.location = 2, .type = gl::Attribute::Type::UnitByte, .offset = offsetof(ImDrawVert, col)},
}};

// The font atlas owns the pixels, so they are not freed here. It also holds a white spot that
// plain shapes sample, so they need no second shader.
gl::Texture MakeFontTexture() {
  unsigned char* pixels = nullptr;
  PixelSize size;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &size.width, &size.height);
  return {size, gl::Texture::Format::Rgba8, gl::Texture::Filter::Nearest, pixels};
}

}  // namespace

PanelPainter::PanelPainter() : _program(kVertexShader, kFragmentShader), _font(MakeFontTexture()) {
  _layout.Feed(_vertices, sizeof(ImDrawVert), kAttributes);
}

void PanelPainter::Paint(const ImDrawData& data, PixelSize window) {
  const Vec2 size(data.DisplaySize.x, data.DisplaySize.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, window.width, window.height);
  for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE}) glDisable(test);
  glEnable(GL_BLEND);
  // The last two factors keep the alpha already in the framebuffer, so a translucent panel does
  // not make the window itself translucent.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  _program.Use();
  _program.Set("uSize", size);
  _font.Bind();
  _layout.Bind();

  glEnable(GL_SCISSOR_TEST);
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    PaintList(*list, Vec2(window.width, window.height) / size, window);
  }
  glDisable(GL_SCISSOR_TEST);
}

void PanelPainter::PaintList(const ImDrawList& list, Vec2 pixelsPerPoint, PixelSize window) {
  _vertices.Fill(std::span(list.VtxBuffer.Data, list.VtxBuffer.Size));
  _indices.Fill(std::span(list.IdxBuffer.Data, list.IdxBuffer.Size));
  for (const ImDrawCmd& command : list.CmdBuffer) {
    const glm::ivec2 from(Vec2(command.ClipRect.x, command.ClipRect.y) * pixelsPerPoint);
    // A clip rectangle that ends before it starts becomes empty, since GL refuses a negative size.
    const glm::ivec2 to = glm::max(from, glm::ivec2(Vec2(command.ClipRect.z, command.ClipRect.w) * pixelsPerPoint));
    // GL counts from the bottom: in a window 960 high, a clip from 100 to 300 starts at 660 and is
    // 200 high.
    glScissor(from.x, window.height - to.y, to.x - from.x, to.y - from.y);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
    const auto* offset = reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT, offset);
  }
}

}  // namespace host
