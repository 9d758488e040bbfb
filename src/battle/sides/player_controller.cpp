/*
 * Fits a side to play by finger: it aims drops by the castle's sides, switches the camera along
 * with the session, and decides each frame whether the hand may act before it ticks.
 */
#include "battle/sides/player_controller.h"

#include "battle/camera/in_game_camera.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/session/session_controller.h"
#include "battle/shell_services.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"

namespace battle {

int PlayerController::CollectedUnitCount() const { return static_cast<int>(Collector()->CollectedUnits().size()); }

Ref<IPushable> PlayerController::GetNearestPushable(Vec3 currentPosition) const {
  const auto [wall, wallDistance] = NearestWall(currentPosition);
  const Ref<IPushable> castle = CastleBeside(currentPosition);
  // CastleBeside has already checked the castle's reach, so only the wall can still win, and only
  // if strictly nearer: at 2 each, the castle is pushed.
  if (castle && !(wall && wallDistance < Castle()->GapFromSides(currentPosition))) return castle;
  return wall && wallDistance < DropPointThreshold() ? wall : nullptr;
}

Ref<IPushable> PlayerController::TutorialNearestPushable() const { return Collector()->NearestPushable(); }

void PlayerController::OnSessionStarted() {
  ActorController::OnSessionStarted();
  InGameCamera::Enable();
}

void PlayerController::OnSessionEnded(bool success) {
  ActorController::OnSessionEnded(success);
  InGameCamera::Disable();
}

void PlayerController::Fall() {
  // The qualified call runs the base version; a plain Fall() would come back to this override.
  Shell().ClosePopupAndDo({this, [this] { ActorController::Fall(); }});
}

void PlayerController::OnUpdate() {
  const Ref<UnitCollectController> hand = Collector();
  if (!hand) return;  // Not initialised yet.
  if (InGameCamera::IsEnabled() && SessionController::IsRunning()) {
    if (InGameCamera::HasMultiTouch()) {
      // Several fingers are for the camera, so the hand rests until they are lifted.
      hand->Disable();
    } else {
      hand->Enable();
    }
  }
  hand->Tick();
}

}  // namespace battle
