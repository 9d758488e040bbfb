/*
 * Builds the tutorial's battlefield by giving `BuildBattlefield` a callback that fits out a side
 * by its id: the player's gets a playable hand, any other an idle hand and a tutorial actor.
 */
#include "content/tutorial/tutorial_battlefield.h"

#include "app_shell/tutorial/tutorial_actor_controller.h"
#include "app_shell/tutorial/tutorial_player_controller.h"
#include "battle/territory/city_wall.h"
#include "content/battle/battlefield.h"
#include "content/battle/units.h"

namespace content {
namespace {

void AddPlayer(const UnplayedSide& side, const TutorialData& data) {
  battle::ActorController::Fields fields = side.fields;
  // Changed on a copy, as `side` is const; the other fields stay the side's own.
  fields.dropPointThreshold = data.dropReach;
  BuildPlayerHand(side.object, side.handPlaces);
  side.object.Add<app_shell::TutorialPlayerController>(fields);
}

void AddOpponent(const UnplayedSide& side, const TutorialData& data) {
  BuildIdleHand(side.object, side.handPlaces);
  // The wall is the one facing back towards the player; `FindWall` gives an empty `Ref` if none
  // matches.
  side.object.Add<app_shell::TutorialActorController>({
      .side = side.fields,
      .unitToSpawn = GruntTemplate(),
      .wall = FindWall<battle::CityWall>(side.object, battle::Opposite(kTowardsOpponent)),
      .wallReach = data.opponentReach,
  });
}

}  // namespace

void BuildTutorialBattlefield(SceneObject& level, const TutorialData& data) {
  // Holds `data` by reference, so `data` must outlive each call.
  const auto addPlayer = [&data](const UnplayedSide& side) {
    if (side.data.id == battle::kPlayerId) return AddPlayer(side, data);
    AddOpponent(side, data);
  };
  BuildBattlefield(level, data.level, {.addPlayer = addPlayer, .noUpgradeMode = true}, kTutorialRewards);
}

}  // namespace content
