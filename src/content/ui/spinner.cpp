/*
 * Makes icons that turn by adding a `Spin` to the icon's object.
 */
#include "content/ui/spinner.h"

#include "content/spin.h"
#include "content/ui/kit.h"

namespace content::kit {

SceneObject& AddSpinner(SceneObject& parent, const Placement& placement) {
  SceneObject& wheel = AddIcon(parent, placement, "icons/spinner").Object();
  // A full turn takes 1.2 seconds, against nearly 26 for the rays.
  wheel.Add<Spin>({.degreesPerSecond = -300});
  return wheel;
}

void AddRays(SceneObject& parent, const Placement& placement, Color tint) {
  AddIcon(parent, placement, "effects/rays", tint).Object().Add<Spin>({.degreesPerSecond = -14});
}

}  // namespace content::kit
