#include "host/picture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>
#include <glm/packing.hpp>

#include "engine/core/math.h"

namespace host {

Color Picture::At(int x, int y) const {
  if (x < 0 || x >= size.width) throw std::out_of_range("The point lies beside the picture.");
  const Vec4 channels = glm::unpackUnorm4x8(pixels.at(y * size.width + x));
  return {channels.r, channels.g, channels.b};
}

void Picture::SavePng(const std::filesystem::path& file) const {
  std::vector<uint32_t> fromTop;
  for (auto rowEnd = pixels.end(); rowEnd != pixels.begin(); rowEnd -= size.width) {
    fromTop.insert(fromTop.end(), rowEnd - size.width, rowEnd);
  }
  for (uint32_t& pixel : fromTop) pixel |= 0xFF000000U;

  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(fromTop.data(), size.width, size.height, 32, size.width * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace host
