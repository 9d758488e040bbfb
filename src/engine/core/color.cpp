#include "engine/core/color.h"

#include <charconv>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  const std::string_view digits = text.substr(1);
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  switch (digits.size()) {
    case 3:
      return Color::Hex(((value & 0xF00U) << 8U | (value & 0x0F0U) << 4U | (value & 0x00FU)) * 0x11U);
    case 6:
      return Color::Hex(value);
    case 8:
      return Color::Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255.0f);
    default:
      return std::nullopt;
  }
}

}  // namespace engine
