/*
 * Offers the castle wall to the player, plays an introduction, and then waits for the wall's first
 * pusher. The hand and the hint come from MoveUnitsTutorial, but aim at the castle wall, as this
 * step has no city wall. Dispose withdraws the offer, however far the step got.
 */
#include "app_shell/tutorial/steps/castle_move_tutorial.h"

#include "app_shell/tutorial/scripted_units.h"
#include "app_shell/tutorial/tutorial_actor_controller.h"
#include "battle/camera/in_game_camera.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_wall.h"

namespace app_shell {

void CastleMoveTutorial::Dispose() {
  MoveUnitsTutorial::Dispose();
  Player().OfferCastle({});
}

Routine CastleMoveTutorial::Execute() {
  constexpr float kHintHeight = 188;
  if (!_castleWall) co_return;
  battle::InGameCamera::Disable();
  Player().OfferCastle(_castleWall);
  // An early drop does not cut this short: the steps that follow need the view that it ends in.
  co_await Introduce();
  ShowInfo("You can move your castle");
  DragHand({.type = TutorialType::MoveCastle, .yPos = kHintHeight, .aim = [this] {
              return DropPoint(Player(), *_castleWall);
            }});
  // Units dropped during the introduction count too, so this can pass at once.
  co_await Until([this] { return !_castleWall->Pushers().empty(); });
  CompleteDrag();
}

Routine CastleMoveTutorial::Introduce() {
  co_await RealSeconds(2);
  co_await GlideAndTurnCamera(Authored().enemyCameraPosition);
  // The player may pick units up from here on, before the hand shows how.
  ToggleCollector(true);
  TutorialLevel().TutorialActor().StartPushing(false);
  GiveLastingUnits(Player(), Authored().unitToSpawn, kUnitsGiven);
  Spawner().ToggleAutoSpawnRoutines(false);
  co_await RealSeconds(2);
  SetKingSpeech("Collect units here and move me quickly!");
  co_await GlideCamera(_castleCamPosition->Position());
}

}  // namespace app_shell
