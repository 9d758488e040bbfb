/*
 * Builds the whole tutorial as a list of step objects under one "Steps" object. `GatherCast` first
 * finds or makes what several steps share, then three functions hand those parts and the file's
 * data to a `Script`, which records each step as it is added. The order of the `Add` calls is thus
 * the order of play. The battlefield must already stand in the level, since its camera, player and
 * walls are looked up here.
 */
#include "content/tutorial/tutorial_steps.h"

#include "app_shell/tutorial/steps/archer_tutorial.h"
#include "app_shell/tutorial/steps/area_show_tutorial.h"
#include "app_shell/tutorial/steps/area_tutorial.h"
#include "app_shell/tutorial/steps/camera_tutorial.h"
#include "app_shell/tutorial/steps/castle_move_tutorial.h"
#include "app_shell/tutorial/steps/collect_new_unit_tutorial.h"
#include "app_shell/tutorial/steps/collect_tutorial.h"
#include "app_shell/tutorial/steps/combat_tutorial.h"
#include "app_shell/tutorial/steps/enemy_look_tutorial.h"
#include "app_shell/tutorial/steps/loot_box_tutorial.h"
#include "app_shell/tutorial/steps/push_wall_tutorial.h"
#include "app_shell/tutorial/steps/return_camera_tutorial.h"
#include "app_shell/tutorial/steps/upgrade_tutorial.h"
#include "battle/camera/in_game_camera.h"
#include "battle/territory/castle_wall.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "content/battle/units.h"
#include "content/tutorial/tutorial_battlefield.h"
#include "content/tutorial/tutorial_markers.h"
#include "game_data/models/data_assets.h"

namespace content {
namespace {

using namespace app_shell;
using battle::CardinalDirection;

/// Adds the steps, and the points of the scene that they need.
class Script {
 public:
  // The camera is found even while it is inactive. Its rotation is copied once, so the points of
  // all views share one angle.
  explicit Script(SceneObject& level)
      : _root(level.AddChild("Steps")),
        _viewRotation(level.GetInChildren<battle::InGameCamera>(Inactive::Include)->Object().Rotation()) {}

  // Gives the step an object of its own and appends it to the list, so moving a call moves the
  // step in the play. `fields` comes by value: a caller may change its own copy afterwards and use
  // it again.
  template <class Step>
  void Add(std::string name, typename Step::Fields fields) {
    _steps.emplace_back(_root.AddChild(std::move(name)).Add<Step>(std::move(fields)));
  }

  // A bare place in the scene, with no turn given, for things that only need a position.
  SceneObject& Point(Vec3 position) { return _root.AddChild("Point", position); }

  // Gives the place and rotation of a camera that has the subject in the middle of its picture. It
  // steps back from the subject against the line of sight: a distance of 20 puts the point 20
  // units behind the subject, whatever the camera's tilt.
  SceneObject& Point(const TutorialView& view) {
    SceneObject& point = Point(view.subject - _viewRotation * kForward * view.distance);
    point.SetRotation(_viewRotation);
    return point;
  }

  const std::vector<Ref<BaseTutorial>>& Steps() const { return _steps; }

 private:
  // Belongs to the level, so the steps and points under it stay when the script is gone.
  SceneObject& _root;
  Quat _viewRotation;
  std::vector<Ref<BaseTutorial>> _steps;
};

/// What several steps share.
struct Cast {
  TutorialMarkers markers;
  Ref<Template> grunt;
  /// The one that steps list on a wall to strengthen it.
  Ref<battle::PusherBehaviour> unseenPusher;
  Ref<battle::CityWall> northWall;
  // These two face the opponent.
  Ref<battle::CityWall> frontWall;
  Ref<battle::CastleWall> castleFront;
};

// Call it once per level: it adds the markers and a grunt, which the steps then share. The grunt
// is a real object of the level, put 2000 units away along z to keep it out of the picture.
Cast GatherCast(SceneObject& level) {
  constexpr Vec3 kBeyondSight{0, 0, -2000};
  const SceneObject& player = level.GetInChildren<TutorialPlayerController>()->Object();
  const Ref<Template> grunt = GruntTemplate();
  return {.markers = BuildTutorialMarkers(level),
          .grunt = grunt,
          .unseenPusher = grunt->Instantiate(kBeyondSight, {}, level).Get<battle::PusherBehaviour>(),
          .northWall = FindWall<battle::CityWall>(player, CardinalDirection::North),
          .frontWall = FindWall<battle::CityWall>(player, kTowardsOpponent),
          .castleFront = FindWall<battle::CastleWall>(player, kTowardsOpponent)};
}

/// Picking up and pushing, and what there is to gain by it.
void AddFirstLand(Script& script, const Cast& cast, const TutorialData& data) {
  script.Add<CollectTutorial>("Collect", {.kingSpeech = "Our land is too small!#Gather the men!"});
  // Until a step of this kind has run, no drop pushes anything.
  script.Add<PushWallTutorial>(
      "PushWall",
      {.step = {.arrow = cast.markers.pushArrow}, .cityWall = cast.northWall, .customHand = cast.markers.hand});
  // The point is made here from the view, so the step gets a ready camera place and needs no
  // distance or angle.
  script.Add<AreaShowTutorial>("AreaShow", {.areaCamTransform = script.Point(data.areaView)});
  script.Add<CollectTutorial>("CollectAgain", {});
  script.Add<AreaTutorial>("Area", {.cityWall = cast.northWall, .pusherToAdd = cast.unseenPusher});
  // The crate needs two points: where it appears, and where the camera stands to show it. The
  // reward is the first entry of the list, which therefore must not be empty.
  script.Add<LootBoxTutorial>("LootBox", {.spawnPosition = script.Point(data.cratePosition),
                                          .camPosition = script.Point(data.crateView),
                                          .reward = game_data::DataAssets::Rewards(kTutorialRewards)->data.front()});
}

/// The opponent sets out, and the player learns to keep a wall going and to move the castle.
void AddRace(Script& script, const Cast& cast, const TutorialData& data) {
  // Three steps take these fields, each as its own copy.
  MoveUnitsTutorial::Fields move{.cityWall = cast.northWall,
                                 .enemyCameraPosition = script.Point(data.opponentView),
                                 .unitToSpawn = cast.grunt,
                                 .customHand = cast.markers.hand,
                                 .killUnit = true};
  script.Add<MoveUnitsTutorial>("MoveUnits", move);
  script.Add<CollectNewUnitTutorial>("CollectNewUnit", {.move = move, .cameraPosition = script.Point(data.wallView)});
  // Changes only what the castle step gets, as the two steps above already hold copies with the
  // opponent's view.
  move.enemyCameraPosition = script.Point(data.threatView);
  script.Add<CastleMoveTutorial>(
      "CastleMove", {.move = move, .castleCamPosition = script.Point(data.castleView), .castleWall = cast.castleFront});
}

/// All walls stand still while the player raises an army and tries the camera. Then it strikes.
void AddAttack(Script& script, const Cast& cast, const TutorialData& data) {
  script.Add<EnemyLookTutorial>("EnemyLook", {.enemyCameraPosition = script.Point(data.opponentView)});
  script.Add<UpgradeTutorial>("Upgrade", {.arrow = cast.markers.giantArrow});
  // From here on the pushing happens at the wall that faces the opponent, no longer at the north
  // wall.
  script.Add<ArcherTutorial>("Archer", {.cityWall = cast.frontWall,
                                        .customHand = cast.markers.hand,
                                        .unitToSpawn = ArcherTemplate(),
                                        .musterPoint = script.Point(data.archerPosition)});
  script.Add<CameraTutorial>("Camera", {.gestureHands = cast.markers.gestureHands});
  script.Add<ReturnCameraTutorial>("ReturnCamera", {.cameraPosition = script.Point(data.battleView)});
  // The same kind of step as the first "PushWall", but with the other arrow, the front wall and
  // `keepsPushers` set.
  script.Add<PushWallTutorial>("PushFront", {.step = {.arrow = cast.markers.attackArrow},
                                             .cityWall = cast.frontWall,
                                             .customHand = cast.markers.hand,
                                             .keepsPushers = true});
  // Uses the same unseen grunt as the "Area" step. The count comes from the file, where it is read
  // with a range of 1 to 200.
  script.Add<CombatTutorial>(
      "Combat", {.cityWall = cast.frontWall, .pusherToAdd = cast.unseenPusher, .addingPusherCount = data.finalPushers});
}

}  // namespace

// The cast comes first, since every part of the script draws on it. The list is returned as a
// copy, because the script ends with this call.
std::vector<Ref<BaseTutorial>> BuildTutorialSteps(SceneObject& level, const TutorialData& data) {
  const Cast cast = GatherCast(level);
  Script script(level);
  AddFirstLand(script, cast, data);
  AddRace(script, cast, data);
  AddAttack(script, cast, data);
  return script.Steps();
}

}  // namespace content
