#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// One sun, and the soft light that comes from above and bounces from below.
struct Light {
  bool operator==(const Light&) const = default;

  /// The way the sunlight travels; it must point down.
  Vec3 direction{0.5f, -0.76f, 0.42f};
  /// An upward face in the default light shows about its own colour.
  Color sun{0.42f, 0.36f, 0.24f};
  Color fromAbove{0.69f, 0.73f, 0.81f};
  Color fromBelow{0.64f, 0.63f, 0.68f};
  /// Multiplies the ground where a shadow falls.
  Color shadow{0.68f, 0.74f, 0.84f};
};

/// A level's backdrop and the light under it.
struct Sky {
  bool operator==(const Sky&) const = default;

  /// The sky that is drawn.
  static const Sky& Current();
  static void SetCurrent(const Sky& sky);

  Color zenith = Color::Hex(0x3D9BF2);
  /// Also the colour of the haze, and of all below the horizon.
  Color horizon = Color::Hex(0xCDEBFA);
  /// The depths at which the haze begins and at which it hides everything.
  float hazeStart = 90;
  float hazeEnd = 420;
  Light light;
};

}  // namespace engine
