/*
 * Turns sprites and distance fields into RGBA rasters whose rows run from the bottom up. A sprite
 * is decoded by SDL_image, converted to one byte order, then flipped and premultiplied; an SVG is
 * drawn at the wanted size, while a PNG is decoded whole and halved until small enough.
 */
#include "host/gl/rasterise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/storage/data_files.h"

namespace host::gl {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// As bytes of red, green, blue and alpha.
Surface Decode(const Sprite& sprite, int level) {
  SDL_RWops* file = SDL_RWFromConstMem(sprite.Bytes().data(), static_cast<int>(sprite.Bytes().size()));
  // Rounded up, so a small sprite keeps at least one pixel: 5 wide at level -2 is 1.25 and becomes
  // 2. The height of 0 below lets SDL_image keep the proportions.
  const int width = static_cast<int>(std::ceil(std::ldexp(sprite.Size().x, level)));
  const Surface decoded(sprite.FileFormat() == Sprite::Format::Svg ? IMG_LoadSizedSVG_RW(file, width, 0)
                                                                   : IMG_LoadPNG_RW(file));
  SDL_RWclose(file);
  Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!converted) throw AssetError(sprite.Name(), SDL_GetError());
  return converted;
}

Raster Premultiplied(const SDL_Surface& surface) {
  Raster raster{{surface.w, surface.h}};
  for (int y = 0; y < surface.h; ++y) {
    // SDL's rows run from the top down and may be padded, so each is found by the pitch, counting
    // from the last.
    const auto* source = static_cast<const uint8_t*>(surface.pixels) + ptrdiff_t{surface.h - 1 - y} * surface.pitch;
    for (int x = 0; x < surface.w; ++x, source += 4) {
      // Adding 127 rounds to the nearest: 100 at alpha 128 gives 12927 / 255 = 50.
      const auto weighted = [alpha = source[3]](int channel) { return (channel * alpha + 127) / 255; };
      raster.At(x, y) = {weighted(source[0]), weighted(source[1]), weighted(source[2]), source[3]};
    }
  }
  return raster;
}

// Odd sizes round up, 5 to 3, and the last row or column is repeated to fill the block. Averaging
// needs premultiplied input, or transparent pixels would tint the result.
Raster Halved(const Raster& whole) {
  Raster half{(whole.size + 1) / 2};
  const auto sample = [&whole](int x, int y) {
    return glm::ivec4(whole.At(std::min(x, whole.size.x - 1), std::min(y, whole.size.y - 1)));
  };
  for (int y = 0; y < whole.size.y; y += 2) {
    for (int x = 0; x < whole.size.x; x += 2) {
      half.At(x / 2, y / 2) = (sample(x, y) + sample(x + 1, y) + sample(x, y + 1) + sample(x + 1, y + 1) + 2) / 4;
    }
  }
  return half;
}

}  // namespace

Raster Rasterise(const Sprite& sprite, int level) {
  Raster raster = Premultiplied(*Decode(sprite, level));
  if (sprite.FileFormat() == Sprite::Format::Png) {
    // A level above 0 skips the loop and leaves the PNG at its own size.
    for (; level < 0; ++level) raster = Halved(raster);
  }
  return raster;
}

Raster Rasterise(const DistanceField& field) {
  Raster raster{field.size};
  std::ranges::transform(field.texels, raster.texels.begin(), [](uint8_t texel) { return glm::u8vec4(texel); });
  return raster;
}

}  // namespace host::gl
