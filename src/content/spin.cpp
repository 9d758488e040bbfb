/*
 * Turns an object at a steady real-time rate.
 */
#include "content/spin.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace content {

void Spin::Update() {
  // Wrapping at 360 keeps a long-running angle precise.
  _degrees = std::fmod(_degrees + _fields.degreesPerSecond * Time::RealDelta(), 360.0f);
  Object().SetLocalRotation(AngleAxis(_degrees, _fields.axis));
}

}  // namespace content
