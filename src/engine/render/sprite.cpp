/*
 * Loads pictures and flags once and keeps them by name in class state. A first request reads the
 * file and builds a sprite, whose constructor takes the size, and for an SVG the border, out of
 * the stored bytes without decoding the picture. What fails the checks throws before it is
 * remembered, so a later request reads the file again.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/ascii.h"
#include "engine/core/big_endian.h"
#include "engine/core/class_state.h"
#include "engine/storage/data_files.h"

namespace engine {
namespace {

struct LoadedSprites {
  using ByName = std::map<std::string, Asset<Sprite>, std::less<>>;

  ByName pictures;
  // Apart from the pictures, so that a picture and a country code of the same name do not collide.
  ByName flags;
};

const Asset<Sprite>& Remember(LoadedSprites::ByName& loaded, std::string_view name, const std::string& path,
                              Sprite::Format format) {
  return loaded.emplace(name, std::make_shared<const Sprite>(path, format, DataFiles::Read(path))).first->second;
}

/// The opening tag of the root element; empty if the file is no whole SVG.
std::string_view RootTag(std::string_view svg) {
  const size_t begin = svg.find("<svg");
  if (begin == std::string_view::npos || svg.rfind("</svg>") == std::string_view::npos) return {};
  return svg.substr(begin, svg.find('>', begin) - begin);
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
  // The leading space keeps `width` from matching inside `stroke-width`.
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t found = tag.find(opening);
  if (found == std::string_view::npos) return {};
  tag.remove_prefix(found + opening.size());
  return tag.substr(0, tag.find('"'));
}

/// Whether the text is just that many numbers, none of them negative.
bool ReadLengths(std::string_view text, std::initializer_list<float*> lengths) {
  for (float* length : lengths) {
    // `std::from_chars` skips no spaces itself. The minimum covers a text that has run out, where
    // the search gives npos; the read then fails.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *length);
    // `std::from_chars` also accepts inf and nan.
    if (error != std::errc() || !std::isfinite(*length) || *length < 0) return false;
    text.remove_prefix(end - text.data());
  }
  // A rest such as the px of 24px makes the text invalid, and so does a space at the end.
  return text.empty();
}

Vec2 SvgSize(std::string_view name, std::string_view root) {
  Vec2 size;
  if (!ReadLengths(Attribute(root, "width"), {&size.x}) || !ReadLengths(Attribute(root, "height"), {&size.y})) {
    throw AssetError(name, "it is no SVG picture with a plain width and height");
  }
  return size;
}

Margins SvgBorder(std::string_view name, std::string_view root, Vec2 size) {
  Margins border;
  const std::string_view text = Attribute(root, "data-border");
  if (text.empty()) return border;
  // A width of 24 with 12 left and 12 right leaves no middle and is refused.
  if (!ReadLengths(text, {&border.left, &border.bottom, &border.right, &border.top}) ||
      border.left + border.right >= size.x || border.bottom + border.top >= size.y) {
    throw AssetError(name, "its data-border is not four margins that leave a middle");
  }
  return border;
}

Vec2 PngSize(std::string_view name, std::string_view png) {
  // The signature takes 8 bytes, then the header chunk's length and type take 4 each, so the width
  // stands at 16 and the height at 20.
  constexpr size_t kWidthOffset = 16;
  constexpr size_t kHeightOffset = 20;
  if (!png.starts_with("\x89PNG\r\n\x1A\n") || png.size() < kHeightOffset + 4 ||
      png.rfind("IEND") == std::string_view::npos) {
    throw AssetError(name, "it is no PNG picture");
  }
  return {BigEndian(png.substr(kWidthOffset, 4)), BigEndian(png.substr(kHeightOffset, 4))};
}

}  // namespace

Asset<Sprite> Sprite::Load(std::string_view name) {
  auto& pictures = ClassState<LoadedSprites>().pictures;
  if (const auto found = pictures.find(name); found != pictures.end()) return found->second;
  return Remember(pictures, name, fmt::format("assets/pictures/{}.svg", name), Format::Svg);
}

Asset<Sprite> Sprite::LoadFlag(std::string_view countryCode) {
  std::string code(countryCode);
  // DE and de become one entry and one path, flags/de.png.
  std::ranges::transform(code, code.begin(), ToLower);
  auto& flags = ClassState<LoadedSprites>().flags;
  if (const auto found = flags.find(code); found != flags.end()) return found->second;
  return Remember(flags, code, fmt::format("flags/{}.png", code), Format::Png);
}

// The key hashes the member, as the parameter has been moved from by then; this needs `_bytes`
// declared before `_key`.
Sprite::Sprite(std::string name, Format format, std::string bytes)
    : _name(std::move(name)), _format(format), _bytes(std::move(bytes)), _key(std::hash<std::string>()(_bytes)) {
  if (format == Format::Png) {
    _size = PngSize(_name, _bytes);
  } else {
    const std::string_view root = RootTag(_bytes);
    _size = SvgSize(_name, root);
    _border = SvgBorder(_name, root, _size);
  }
  // `ReadLengths` lets zero through, so it is refused here.
  if (_size.x <= 0 || _size.y <= 0) throw AssetError(_name, "the picture has no area");
}

}  // namespace engine
