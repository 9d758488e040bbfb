/*
 * Moves the hand along the local positions of its path points in an endless loop, and ends the
 * hint when a drag begins.
 */
#include "app_shell/tutorial/hints/drag_tutorial.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/input/input_controller.h"

namespace app_shell {

Tween DragTutorial::TravelPath() const {
  constexpr float kSeconds = 1;
  std::vector<Vec3> path;
  for (const Ref<SceneObject>& point : _pathTransforms) path.push_back(point->LocalPosition());
  // Starts each showing at the first point, wherever the last one stopped. The path needs at least
  // one point, since `at` throws on an empty one.
  HandImage().SetLocalPosition(path.at(0));
  return tween::LocalPath(Showing(), HandImage(), std::move(path), kSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);
}

void DragTutorial::Listen() {
  foundation::InputController::DragBegin().Add(Showing(), [this](Vec3 /*position*/) { OnFinish(); });
}

}  // namespace app_shell
