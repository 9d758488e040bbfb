#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <stb/stb_rect_pack.h>

#include "engine/core/rect.h"
#include "engine/render/quad_list.h"
#include "host/gl/gl_objects.h"
#include "host/gl/rasterise.h"

namespace host::gl {

/// The one texture that all quads are drawn from. Sprites and glyphs enter it when they first show, a sprite once
/// for each power of two of the size at which it does.
class Atlas {
 public:
  Atlas();

  /// The texels of the quad's sprite, glyph or plain colour, where a unit of its list is that many pixels long.
  /// None if they are not there and have no room.
  std::optional<Rect> Find(const Quad& quad, float pixelsPerUnit);
  /// Forgets everything, and grows if it still may. Then any one quad has room.
  void MakeRoom();

  void Bind() const { _texture.Bind(); }

 private:
  struct Key {
    enum class Kind : uint8_t { Plain, Glyph, Sprite };

    auto operator<=>(const Key&) const = default;

    Kind kind = Kind::Plain;
    uint64_t id = 0;
    int level = 0;
  };

  void Forget();
  std::optional<Rect> Store(Key key, const Raster& raster);
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);

  Texture _texture;
  /// Knows the outline of what is taken, which it keeps in the nodes.
  stbrp_context _packer{};
  std::vector<stbrp_node> _packerNodes;
  std::map<Key, Rect> _places;
};

}  // namespace host::gl
