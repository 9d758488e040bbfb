#pragma once

#include "battle/layer.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
}  // namespace engine

namespace battle {

class UnitBehaviour;

// Whether a finger's stroke goes over a figure, as the player sees it.
//
// A finger points at the screen. A figure stands up from the ground towards the camera, and so covers more of the
// screen than its feet do: a stroke over its head goes over it as much as one over its feet. So the stroke is
// measured against the figure as the camera shows it, in pixels, and the finger's width is a number of pixels.

/// Where the finger went over the screen in one frame, in pixels.
struct ScreenStroke {
  Vec2 from;
  Vec2 to;
};

/// How near a stroke comes to a figure.
struct StrokeGap {
  /// In pixels from the figure's outline: zero or less when the stroke goes over it.
  float pixels = 0;
  /// How far along the stroke that is, from 0 at its start to 1 at its end.
  float along = 0;
};

StrokeGap GapOnScreen(const UnitBehaviour& unit, const engine::Camera& camera, ScreenStroke stroke);

/// A sphere that holds every figure that a stroke could go over with `reach` pixels to spare. None when the stroke
/// does not meet the ground.
struct StrokeSurroundings {
  Vec3 center;
  float radius = 0;
};
std::optional<StrokeSurroundings> SurroundingsOf(const engine::Camera& camera, ScreenStroke stroke, float reach);

}  // namespace battle
