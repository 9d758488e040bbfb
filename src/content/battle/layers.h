#pragma once

#include <string_view>

#include "content/layer.h"

namespace content {

// The physics layers of a battle. The battle's own code knows the first four by name.

inline constexpr std::string_view kUnitLayer = "UnitLayer";
inline constexpr std::string_view kWallLayer = "CityWall";
inline constexpr std::string_view kCastleLayer = "CastleLayer";
inline constexpr std::string_view kAreaLayer = "Area";
/// What the finger's ray lands on. Its objects also carry it as their tag.
inline constexpr std::string_view kGroundLayer = "Ground";
/// The castle as a target for taps.
inline constexpr std::string_view kSpawnerLayer = "Spawner";
inline constexpr std::string_view kCrateLayer = "Crate";
/// An archer's range.
inline constexpr std::string_view kSensorLayer = "Sensor";

/// Tells the physics which of these layers never meet.
void SetUpLayers();

}  // namespace content
