#pragma once

#include "content/layer.h"
#include "engine/core/color.h"

/// The colours that go with the pictures in assets/pictures/.
namespace content::palette {

/// Every outline, and plain text on a light ground.
inline constexpr Color kInk = Color::Hex(0x2A2048);
/// Plain text of second rank.
inline constexpr Color kFadedInk = Color::Hex(0x6B6490);
/// The inside of a popup.
inline constexpr Color kCream = Color::Hex(0xFFF3D6);
/// Over the game while a popup shows.
inline constexpr Color kDim = Color::Hex(0x1F1458, 0.78f);

inline constexpr Color kGold = Color::Hex(0xFFD83D);
inline constexpr Color kDiamond = Color::Hex(0x7FE3FF);

inline constexpr Color kGreen = Color::Hex(0x6FDC3C);
inline constexpr Color kBlue = Color::Hex(0x3BA2FA);
inline constexpr Color kOrange = Color::Hex(0xFF9B2E);
inline constexpr Color kRed = Color::Hex(0xFF5A5A);
inline constexpr Color kPurple = Color::Hex(0xAE6CF7);

}  // namespace content::palette
