/*
 * Reads hex colours, and measures how different two colours look by taking each from sRGB through
 * linear light and XYZ to CIELAB, where the plain distance is the answer.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

/// CIELAB's cube root, which runs straight near black.
float Compressed(float ratio) {
  constexpr float kKnee = 216.0f / 24389;
  // Both branches give 6/29 at the knee, so the curve has no step there.
  return ratio > kKnee ? std::cbrt(ratio) : (24389.0f / 27 * ratio + 16) / 116;
}

Vec3 Lab(Color color) {
  // The white of daylight, D65.
  constexpr Vec3 kWhitePoint{0.95047f, 1, 1.08883f};
  const Vec3 rgb{Linear(color.r), Linear(color.g), Linear(color.b)};
  const Vec3 xyz = Vec3(glm::dot(Vec3(0.4124f, 0.3576f, 0.1805f), rgb), glm::dot(Vec3(0.2126f, 0.7152f, 0.0722f), rgb),
                        glm::dot(Vec3(0.0193f, 0.1192f, 0.9505f), rgb)) /
                   kWhitePoint;
  const Vec3 f{Compressed(xyz.x), Compressed(xyz.y), Compressed(xyz.z)};
  return {116 * f.y - 16, 500 * (f.x - f.y), 200 * (f.y - f.z)};
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  const std::string_view digits = text.substr(1);
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // Parsing stops at the first character that is no hex digit, so "#12G" is refused here. No
  // digits or too many can get past this, but then match no length below.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  switch (digits.size()) {
    case 3:
      // Spreads the digits a byte apart, then doubles each: 0xF80 becomes 0x0F0800, and times 0x11
      // that is 0xFF8800.
      return Color::Hex(((value & 0xF00U) << 8U | (value & 0x0F0U) << 4U | (value & 0x00FU)) * 0x11U);
    case 6:
      return Color::Hex(value);
    case 8:
      return Color::Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255.0f);
    default:
      return std::nullopt;
  }
}

float ColorDifference(Color first, Color second) { return glm::distance(Lab(first), Lab(second)); }

}  // namespace engine
