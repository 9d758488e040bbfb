/*
 * One palette for the models, so that a change here recolours whatever is painted with that name.
 * The colours go to `Paint`, except `kShade`, which goes along with a material slot and darkens
 * whatever colour that slot is given.
 */
#pragma once

#include "content/layer.h"
#include "engine/core/color.h"

/// The colours that models are painted in.
namespace content::paint {

inline constexpr Color kSkin = Color::Hex(0xFFD0A6);
inline constexpr Color kTan = Color::Hex(0xEAAA72);
inline constexpr Color kBlush = Color::Hex(0xF59C7C);
// Also the colour of the line that `AddOutline` draws, besides eyes and one moustache.
inline constexpr Color kInk = Color::Hex(0x2A2048);
inline constexpr Color kSlate = Color::Hex(0x4A4470);
inline constexpr Color kGinger = Color::Hex(0xF5822A);
// Serves as cloth, fur and white hair as well as snow, so a new tint shows on gloves and kings
// too.
inline constexpr Color kSnow = Color::Hex(0xFAFCFF);
inline constexpr Color kCream = Color::Hex(0xFFF0CC);
inline constexpr Color kStraw = Color::Hex(0xF0CB6A);
inline constexpr Color kSand = Color::Hex(0xE6C58E);
inline constexpr Color kEarth = Color::Hex(0xB98A58);
inline constexpr Color kWood = Color::Hex(0xD9934C);
inline constexpr Color kDarkWood = Color::Hex(0x96603A);
inline constexpr Color kLeather = Color::Hex(0x70432A);
inline constexpr Color kSteel = Color::Hex(0xDFE8F7);
inline constexpr Color kIron = Color::Hex(0x7F8CB0);
inline constexpr Color kRock = Color::Hex(0xAEB6CB);
inline constexpr Color kStone = Color::Hex(0xFFF6E6);
inline constexpr Color kBrick = Color::Hex(0xE4D6C4);
inline constexpr Color kFooting = Color::Hex(0xC4BABA);
// `AddFlower` compares petals with this colour to choose a flower's centre.
inline constexpr Color kGold = Color::Hex(0xFFD23E);
// Must stand out from `kGold`, as it marks the centre of golden flowers.
inline constexpr Color kBronze = Color::Hex(0xF5A01E);
inline constexpr Color kRed = Color::Hex(0xEC3F4C);
inline constexpr Color kGreen = Color::Hex(0x4DBB52);
inline constexpr Color kTeal = Color::Hex(0x35D3C8);
inline constexpr Color kBlue = Color::Hex(0x2F7DEE);
inline constexpr Color kIce = Color::Hex(0x7FE0FF);
inline constexpr Color kViolet = Color::Hex(0x8B5CE8);

/// For a material slot: its colour, a little darker.
inline constexpr Color kShade = Color::Hex(0xC4C4CE);

}  // namespace content::paint
