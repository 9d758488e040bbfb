#include "content/ui/spinner.h"

#include <cmath>

#include "content/ui/kit.h"
#include "engine/time/time.h"

namespace content::kit {
namespace {

class Spinner final : public Component {
  void Update() override {
    constexpr float kDegreesPerSecond = -300;
    _degrees = std::fmod(_degrees + kDegreesPerSecond * Time::RealDelta(), 360.0f);
    Object().SetLocalRotation(AngleAxis(_degrees, kForward));
  }

  float _degrees = 0;
};

}  // namespace

SceneObject& AddSpinner(SceneObject& parent, const Placement& placement) {
  SceneObject& wheel = AddIcon(parent, placement, "icons/spinner").Object();
  wheel.Add<Spinner>();
  return wheel;
}

}  // namespace content::kit
