/*
 * Brings the whole game from its menu into a battle on a widened first level, and replaces the
 * player's usual units with a crowd of pushers. The constructor's order matters: the ring must
 * have its full size before units are placed in it, and they must have settled before anything is
 * measured. A unit's index ties it to its start, its heading and its wall, in SpawnCrowd as in
 * Verify. RunFrames counts the frames since the crowd began to push, from which Verify works out
 * where the walls should be.
 */
#include "crowded_battle.h"

#include <stdexcept>

#include "app_shell/flow/in_game_controller.h"
#include "battle/camera/in_game_camera.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "content/game.h"
#include "content/levels/level_templates.h"
#include "crowd.h"
#include "engine/scene/scene.h"
#include "foundation/pool/tal_object_pool_manager.h"
#include "playtest/battles.h"

namespace bench {
namespace {

using namespace engine;
using battle::CardinalDirection;
using battle::SessionController;
using playtest::Playtest;

/// The first level, spread out: no ring of the game's own levels has room for such a crowd.
content::LevelData RoomyLevel() {
  // Whatever is not set below stays as the first level has it.
  content::LevelData level = content::LoadLevel(content::LevelList().front());
  level.mapSize = {140, 140, 140};
  // Both indices below are valid after this, however many sides the level came with.
  level.sides.resize(2);
  level.sides[0].position = {-20, 0, 0};
  level.sides[1].position = {40, 0, 0};
  level.areas = {{.type = game_data::AreaType::Gold, .position = {8, 0, 8}},
                 {.type = game_data::AreaType::Stone, .position = {8, 0, -8}},
                 {.type = game_data::AreaType::Train, .position = {40, 0, 16}}};
  return level;
}

Game GameWithRoomyLevel() {
  Game game = content::MakeGame({});
  // The capture copies the game's own handler before the assignment replaces it, so load() runs
  // that handler and not this lambda again.
  game.onLoad = [load = game.onLoad] {
    Resources::AddTemplate(app_shell::InGameController::LevelPath(content::LevelList().front()),
                           [](SceneObject& level) { content::BuildBattleLevel(level, RoomyLevel()); });
    load();
  };
  return game;
}

battle::UnitSpawnController& Spawner() { return *SessionController::Player()->Castle()->CastleSpawner(); }

// The wall is chosen by Heading, so that a unit is always assigned to the wall it pushes towards:
// even indices go one way and odd ones the other.
battle::CityWall& WallOf(int64_t unit) {
  const bool isNorth = crowd::Heading(unit) == V3(CardinalDirection::North);
  return *SessionController::Player()->WallController()->GetWallByDirection(isNorth ? CardinalDirection::North
                                                                                    : CardinalDirection::South);
}

/// Until all of the crowd is in view.
void DrawCameraBack() {
  constexpr float kDistance = 75;
  SceneObject& camera = Scene::Find<battle::InGameCamera>()->Object();
  // The camera moves back along its own line of sight through the castle, which therefore stays in
  // the middle of the view.
  camera.SetPosition(SessionController::Player()->Object().Position() - camera.Forward() * kDistance);
}

void Require(bool condition, const char* otherwise) {
  if (!condition) throw std::runtime_error(otherwise);
}

}  // namespace

CrowdedBattle::CrowdedBattle(int64_t units) : _game({.level = 1}, GameWithRoomyLevel()) {
  playtest::AwaitMenu(_game);
  // Switched off before the battle starts, so that the castle adds no units of its own to the
  // crowd.
  Spawner().ToggleAutoSpawnRoutines(false);
  playtest::StartBattle(_game);

  // The positions of crowd.h are relative to the castle, so this is added when units are placed
  // and subtracted when they are checked.
  _castlePosition = SessionController::Player()->Object().Position();
  SessionController::Player()->WallController()->ChangeCastleSize(crowd::kHalfExtent, crowd::kHalfExtent);
  _game.Wait(1);
  DrawCameraBack();
  SpawnCrowd(units);
  // The settling goes through RunFrames to be counted, since the walls are already being pushed.
  // The wait above is not counted, as there was no crowd yet.
  RunFrames(crowd::kSettlingSeconds * Playtest::kFramesPerSecond);
}

void CrowdedBattle::SpawnCrowd(int64_t units) {
  // Enough for the walls' top speed, whatever the tables say.
  constexpr float kPushPower = 100;
  // The level's pools are for the sides' own units; the crowd brings its copies along.
  for (const Ref<Template>& unit : Spawner().UnitsToSpawn()) {
    if (battle::UnitSpawnController::UnitOf(*unit).UnitType() != game_data::UnitTypes::Pusher) continue;
    // The number passed is a total: with 20 pooled and 600 units it is 620, so the level's own
    // copies remain available.
    foundation::TalObjectPoolManager::Fill(
        unit, foundation::TalObjectPoolManager::CountPooled(unit) + static_cast<int>(units));
  }
  // On for the loop below only; no frame runs before it is switched off again.
  Spawner().ToggleAutoSpawnRoutines(true);
  for (int64_t index = 0; index < units; ++index) {
    const Vec3 start = _castlePosition + crowd::StartOf(index);
    const auto unit = Spawner().Spawn(game_data::UnitTypes::Pusher, start).As<battle::PusherBehaviour>();
    // Off the side's roll for now: the crowd is larger than a castle would turn out.
    SessionController::Player()->RemoveUnit(*unit);
    unit->Object().SetPosition(start);
    unit->ToggleLifetime(true);
    unit->SetTutorialPushPower(kPushPower);
    WallOf(index).AddPusher(*unit, start);
    _units.push_back(unit);
  }
  Spawner().ToggleAutoSpawnRoutines(false);
  // The units return to the roll together, once the last of them has been spawned.
  for (const auto& unit : _units) SessionController::Player()->AddUnit(*unit);
}

void CrowdedBattle::RunFrames(int count) {
  // Past the playtest, whose digest is no part of the game.
  for (int frame = 0; frame < count; ++frame) _game.Host().RunFrame(_game.TheEngine());
  // The number has to cover all frames since the crowd was placed, or Verify would expect the
  // walls in the wrong place.
  _framesPushed += count;
}

void CrowdedBattle::Verify() {
  Require(SessionController::IsRunning(), "The battle has ended.");
  Require(_game.TheEngine().Faults() == 0, "The game has failed.");
  const float seconds = static_cast<float>(_framesPushed) / Playtest::kFramesPerSecond;
  for (int64_t index = 0; const auto& unit : _units) {
    // The reference is tested first because the unit may be gone. The index is advanced only in
    // the next check, so both look at the same unit.
    Require(unit && unit->IsAlive() && unit->IsPushing() && WallOf(index).IsMoving(), "A unit has stopped pushing.");
    Require(crowd::HasKeptUp(index++, unit->Position() - _castlePosition, seconds), "A unit is not behind its wall.");
  }
}

}  // namespace bench
