/*
 * Has units carried to a wall under a hint and a gliding hand, then plays a fixed sequence of
 * camera flights. DragHand starts hint and hand, and CompleteDrag ends them; derived steps call
 * both from their own Execute. Initialize notes the camera's position, to which ShowUnitDying
 * later returns.
 */
#include "app_shell/tutorial/steps/move_units_tutorial.h"

#include "app_shell/tutorial/scripted_units.h"
#include "app_shell/tutorial/tutorial_actor_controller.h"
#include "battle/sides/king_behaviour.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"

namespace app_shell {

void MoveUnitsTutorial::Initialize(TutorialLevelBehaviour& level, Action onComplete) {
  // Comes first, because Player() and Camera() need what it sets.
  BaseTutorial::Initialize(level, std::move(onComplete));
  ToggleCollector(true);
  _initialCameraPosition = Camera().Position();
}

void MoveUnitsTutorial::Dispose() {
  BaseTutorial::Dispose();
  _fields.customHand->Hide();
}

void MoveUnitsTutorial::DragHand(Hint hint) {
  // The aim is passed on before the hint is moved into the loop, which would leave it unspecified.
  _fields.customHand->Guide([this] { return PickUpPoint(Player(), _fields.isLastUnit); }, hint.aim,
                            [this] { return IsHintShowing(); });
  _hintLoop = RunAside(KeepHint(std::move(hint)));
}

void MoveUnitsTutorial::CompleteDrag() {
  _hintLoop.Stop();
  StopHint();
  _fields.customHand->Hide();
  ToggleCollector(false);
}

BaseTutorial::Hint MoveUnitsTutorial::WallHint() const {
  return {.type = TutorialType::MoveUnit, .aim = [this] { return DropPoint(Player(), *_fields.cityWall); }};
}

Routine MoveUnitsTutorial::Execute() {
  // His bubble hides the wall, so it is gone by the time that the hand gets there.
  constexpr float kShoutSeconds = 1;
  const Ref<battle::CityWall> wall = _fields.cityWall;
  if (!wall) co_return;
  Player().Castle()->King()->SetTextBubble("CHARGE!", kShoutSeconds);
  DragHand(WallHint());
  // A wall at its end also passes, even without pushers, so ShowUnitDying has to cope with an
  // empty list.
  co_await Until([wall] { return !wall->Pushers().empty() || wall->IsMaxPos(); });
  CompleteDrag();
  co_await RealSeconds(2);
  co_await GlideCamera(_fields.enemyCameraPosition->Position());
  TutorialLevel().TutorialActor().StartPushing(true);
  co_await RealSeconds(2);
  co_await ShowUnitDying();
  co_await RealSeconds(2);
}

Routine MoveUnitsTutorial::ShowUnitDying() {
  const auto pushers = _fields.cityWall->Pushers();
  Ref<battle::PusherBehaviour> watched = pushers.empty() ? nullptr : pushers.front();
  Vec3 view = _initialCameraPosition;
  // Declared after `watched`, so it is destroyed first and the handler cannot outlive the variable
  // that it refers to.
  const Scope watching;
  if (watched) {
    // Only x follows the pusher; the other coordinates stay those of the start.
    view.x = watched->Position().x;
    watched->Died().Add(watching, [&watched](battle::UnitBehaviour& /*unit*/) { watched = {}; });
  }
  co_await GlideCamera(view);
  ShowInfo("Units will die in time");
  co_await RealSeconds(1);
  Spawner().ToggleAutoSpawnRoutines(true);
  for (int given = 0; given < kUnitsGiven; ++given) Spawner().Spawn(_fields.unitToSpawn);
  // The unit may have died during the flight or the wait, in which case the handler has cleared
  // `watched`.
  if (watched && _fields.killUnit) watched->TakeDamage(kDeadlyDamage);
}

}  // namespace app_shell
