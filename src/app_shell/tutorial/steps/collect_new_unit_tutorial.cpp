/*
 * Polls the wall while the introduction runs beside it, so units brought before the hand appears
 * count too.
 */
#include "app_shell/tutorial/steps/collect_new_unit_tutorial.h"

#include "battle/territory/city_wall.h"

namespace app_shell {

Routine CollectNewUnitTutorial::Execute() {
  const Ref<battle::CityWall> wall = Authored().cityWall;
  if (!wall) co_return;
  _previousPusherCount = wall->Pushers().size();
  const RoutineHandle introduction = RunAside(Introduce());
  co_await Until([this, wall, introduction] {
    // Reach is judged only after the introduction, since the flight may be what brings the wall
    // into view.
    const bool hasLeftView = !introduction.IsRunning() && !IsWithinReach(DropPoint(Player(), *wall));
    return CheckWallPusherCount() || wall->IsMaxPos() || hasLeftView;
  });
  CompleteDrag();
}

Routine CollectNewUnitTutorial::Introduce() {
  SetKingSpeech("Collect new units and help others!");
  co_await GlideCamera(_cameraPosition->Position());
  DragHand(WallHint());
}

bool CollectNewUnitTutorial::CheckWallPusherCount() {
  const size_t count = Authored().cityWall->Pushers().size();
  // Each call stores the new count, so a loss lowers the bar: after 5 and then 3, a count of 4 is
  // a gain.
  return count > std::exchange(_previousPusherCount, count);
}

}  // namespace app_shell
