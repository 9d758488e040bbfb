#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/scene/resources.h"

namespace engine {

/// A flat picture. It holds its file as it is stored; the host makes pixels of it at the size at which it shows.
/// The loaders give the same asset for the same name as long as the engine runs, and throw `AssetError` for a
/// missing or broken file.
class Sprite {
 public:
  enum class Format : uint8_t { Svg, Png };

  /// "icons/gold" is assets/pictures/icons/gold.svg. Its root element has a `width` and a `height` in canvas units
  /// and, if it is nine-sliced, `data-border="left bottom right top"`.
  static Asset<Sprite> Load(std::string_view name);
  /// A country's flag by its two-letter code, in either case.
  static Asset<Sprite> LoadFlag(std::string_view countryCode);

  /// From the contents of a file. `name` is for messages.
  Sprite(std::string name, Format format, std::string bytes);

  const std::string& Name() const { return _name; }
  Format FileFormat() const { return _format; }
  std::string_view Bytes() const { return _bytes; }
  /// Equal for equal contents, also from one engine to the next.
  uint64_t Key() const { return _key; }

  /// In canvas units.
  Vec2 Size() const { return _size; }
  /// The margins of a nine-sliced picture, which keep their size when it is stretched.
  const Margins& Border() const { return _border; }

 private:
  std::string _name;
  Format _format;
  std::string _bytes;
  uint64_t _key;
  Vec2 _size;
  Margins _border;
};

}  // namespace engine
