#include "host/gl/atlas.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace host::gl {
namespace {

/// Every driver takes this much.
constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 4096;

Texture MakeTexture(int side) { return {{side, side}, Texture::Format::Rgba8, Texture::Filter::Linear}; }

/// The power of two at which a sprite has at least about one texel for each pixel. Filtering does the rest, which is
/// never more than halving.
int LevelOf(const Sprite& sprite, float pixelsPerSpriteUnit) {
  constexpr float kUnnoticedStretch = 1.1f;
  constexpr float kCoarsest = -3;
  constexpr float kFinest = 2;
  // What is larger still is a backdrop or a glow, and not worth a stutter.
  constexpr float kLongestSide = 1600;

  const float longest = std::max(sprite.Size().x, sprite.Size().y);
  const float finest = sprite.FileFormat() == Sprite::Format::Svg ? kFinest : 0;
  const float wanted = std::fmax(std::ceil(std::log2(pixelsPerSpriteUnit / kUnnoticedStretch)), kCoarsest);
  return static_cast<int>(std::min({wanted, finest, std::floor(std::log2(kLongestSide / longest))}));
}

/// With its outermost texels repeated once all round, so that filtering never reaches a neighbour.
Raster Framed(const Raster& inner) {
  Raster framed{inner.size + 2};
  for (int y = 0; y < framed.size.y; ++y) {
    const int row = std::clamp(y - 1, 0, inner.size.y - 1);
    for (int x = 0; x < framed.size.x; ++x) framed.At(x, y) = inner.At(std::clamp(x - 1, 0, inner.size.x - 1), row);
  }
  return framed;
}

}  // namespace

Atlas::Atlas() : _texture(MakeTexture(kFirstSide)) { Forget(); }

std::optional<Rect> Atlas::Find(const Quad& quad, float pixelsPerUnit) {
  const auto findOrStore = [this](Key key, const auto& rasterise) {
    const auto found = _places.find(key);
    return found != _places.end() ? found->second : Store(key, rasterise());
  };
  if (const Sprite* sprite = quad.sprite) {
    const int level = LevelOf(*sprite, quad.spriteScale * pixelsPerUnit);
    return findOrStore({Key::Kind::Sprite, sprite->Key(), level}, [=] { return Rasterise(*sprite, level); });
  }
  if (quad.shape) {
    const int glyph = quad.shape->glyph;
    return findOrStore({Key::Kind::Glyph, static_cast<uint64_t>(glyph)},
                       [=] { return Rasterise(Font::Default().FieldOf(glyph)); });
  }
  return findOrStore({}, [] { return Raster{{1, 1}, {glm::u8vec4(255)}}; });
}

void Atlas::MakeRoom() {
  GLint driverLimit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driverLimit);
  const int side = std::min(driverLimit, kLargestSide);
  if (side > _texture.Size().width) _texture = MakeTexture(side);
  Forget();
}

void Atlas::Forget() {
  const int side = _texture.Size().width;
  _packerNodes.resize(side);
  stbrp_init_target(&_packer, side, side, _packerNodes.data(), side);
  _places.clear();
}

std::optional<Rect> Atlas::Store(Key key, const Raster& raster) {
  const auto corner = Reserve(raster.size + 2);
  if (!corner) return std::nullopt;
  const Raster framed = Framed(raster);
  _texture.Write(corner->x, corner->y, {framed.size.x, framed.size.y}, framed.texels.data());
  return _places[key] = {*corner + 1, *corner + 1 + raster.size};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  stbrp_rect place{.w = size.x, .h = size.y};
  if (stbrp_pack_rects(&_packer, &place, 1) == 0) return std::nullopt;
  return glm::ivec2(place.x, place.y);
}

}  // namespace host::gl
