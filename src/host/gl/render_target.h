#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/gl/gl_objects.h"
#include "host/window_layout.h"

namespace host::gl {

/// A picture that can be drawn to.
class RenderTarget {
 public:
  struct Format {
    bool operator==(const Format&) const = default;

    PixelSize size;
    /// Above 0, edges are anti-aliased.
    int samples = 0;
    bool hasDepthAndStencil = false;
  };

  /// Throws if the driver cannot make it.
  explicit RenderTarget(Format format);

  const Format& Shape() const { return _format; }
  uint32_t Framebuffer() const { return _framebuffer.Name(); }
  /// The renderbuffer that holds its colours, which another context of the same share group may read.
  uint32_t ColorStorage() const { return _renderbuffers.front().Name(); }

  /// Draws to the whole of it from now on.
  void Bind() const;
  /// Stretches it over an area of another framebuffer. One with samples goes only to a target of its own size.
  void CopyTo(uint32_t framebuffer, GameArea area) const;
  /// Its colours, depths and stencil, into another of its format.
  void CopyWholeTo(const RenderTarget& other) const;

 private:
  void Attach(uint32_t attachment, uint32_t storage);

  Format _format;
  Handle _framebuffer;
  std::vector<Handle> _renderbuffers;
};

/// The kept target, made anew if it has another format.
const RenderTarget& Fit(std::optional<RenderTarget>& kept, RenderTarget::Format format);

}  // namespace host::gl
