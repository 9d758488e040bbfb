/*
 * Wraps a framebuffer whose contents live in renderbuffers, so it is read by copying and not by
 * sampling. The constructor binds it, attaches its storage and checks it; the copies then blit
 * from it and leave the other framebuffer bound for drawing.
 */
#include "host/gl/render_target.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace host::gl {

RenderTarget::RenderTarget(Format format)
    : _format(format), _framebuffer(Handle::Make<glGenFramebuffers, glDeleteFramebuffers>()) {
  // Attach works on the bound framebuffer, so this comes first. Colour is attached before depth
  // because ColorStorage takes the first renderbuffer.
  Bind();
  Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
  if (format.hasDepthAndStencil) Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("The graphics driver cannot draw a picture of {}x{}: try a smaller --size.",
                                         format.size.width, format.size.height));
  }
}

void RenderTarget::Attach(uint32_t attachment, uint32_t storage) {
  const GLuint name = _renderbuffers.emplace_back(Handle::Make<glGenRenderbuffers, glDeleteRenderbuffers>()).Name();
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  // All attachments take the same sample count, which a complete framebuffer requires.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _format.samples, storage, _format.size.width, _format.size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
  glViewport(0, 0, _format.size.width, _format.size.height);
}

void RenderTarget::CopyTo(uint32_t framebuffer, GameArea area) const {
  const PixelSize size = _format.size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size.width, size.height, area.left, area.bottom, area.left + area.size.width,
                    area.bottom + area.size.height, GL_COLOR_BUFFER_BIT, area.size == size ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::CopyWholeTo(const RenderTarget& other) const {
  const PixelSize size = _format.size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.Framebuffer());
  GLbitfield buffers = GL_COLOR_BUFFER_BIT;
  if (_format.hasDepthAndStencil) buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  // Depth and stencil can only be blitted with GL_NEAREST, and nothing is stretched here.
  glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, buffers, GL_NEAREST);
}

// A change of format destroys the old target before the new one is made, so earlier references to
// it end here. If the making throws, `kept` is left empty.
const RenderTarget& Fit(std::optional<RenderTarget>& kept, RenderTarget::Format format) {
  return kept && kept->Shape() == format ? *kept : kept.emplace(format);
}

}  // namespace host::gl
