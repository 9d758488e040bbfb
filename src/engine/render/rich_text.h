#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A character with what the tags around it say.
struct RichCharacter {
  char32_t code = 0;
  /// None for the text's own colour.
  std::optional<Color> color;
  bool isBold = false;
  /// Its place in `RichText::links`.
  std::optional<size_t> link;
};

/// UTF-8 text with its tags read: `<b>`, `<color=#RRGGBB>` (also `#RGB`, `#RRGGBBAA` and names such as `green`) and
/// `<link="id">`, each closed by `</name>`. Anything else stands as it is written, and a byte that is no UTF-8
/// becomes U+FFFD.
struct RichText {
  /// Replaces the contents, reusing their memory.
  void Parse(std::string_view text);

  std::vector<RichCharacter> characters;
  /// The links' ids.
  std::vector<std::string> links;
};

}  // namespace engine
