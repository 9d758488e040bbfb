#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// An sRGB colour with straight alpha; each channel runs from 0 to 1.
struct Color {
  /// `Color::Hex(0xFF8800)`.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;

  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

/// How different two colours look: their distance in CIELAB, under daylight. About 2 is just noticeable, and black
/// and white lie 100 apart. Alpha counts for nothing.
float ColorDifference(Color first, Color second);

}  // namespace engine
