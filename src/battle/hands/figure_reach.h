#pragma once

#include "battle/layer.h"
#include "engine/core/math.h"

namespace battle {

class UnitBehaviour;

// Whether a finger's stroke goes over a figure, as the camera sees it.
//
// A finger points at the ground. A figure stands up from the ground towards the camera, and so hides the strip of
// ground behind it, from its feet to where the sight past its head comes down:
//
//        camera
//              \  sight
//               \
//         head   o
//                |\
//                | \
//         feet   o--x------------ ground
//                   '-- one unit of height hides `lean` of ground
//
// Seen from above, that strip runs from the feet along `lean`, and is as wide as the figure. The stroke is the ground
// that the finger went over in one frame. A stroke whose gap to the strip is zero or less has gone over the figure.

/// How far along the ground one unit of height hides it, seen along `sight`, which must look down.
Vec3 LeanOf(Vec3 sight);

/// Where the sight through that point comes down to the ground.
Vec3 GroundBehind(Vec3 point, Vec3 lean);

/// A sphere that holds every figure that a stroke could go over, with `reach` to spare.
struct StrokeSurroundings {
  Vec3 center;
  float radius = 0;
};
StrokeSurroundings SurroundingsOf(Vec3 from, Vec3 to, Vec3 lean, float reach);

/// The gap between the stroke from `from` to `to` and the strip of ground that the figure hides.
float GapToFigure(const UnitBehaviour& unit, Vec3 lean, Vec3 from, Vec3 to);

}  // namespace battle
