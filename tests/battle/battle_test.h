#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "battle/passive_opponents.h"
#include "battle/session/session_controller.h"
#include "battle/shell_services.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/cardinal_direction.h"
#include "content/battle/side.h"
#include "content/levels/level_data.h"
#include "support/engine_test.h"
#include "virtual_host/scripted_finger.h"

namespace battle {

/// Stands in for the screens, and notes what the battle asks of them.
struct RecordingShell final : Component, ShellServices {
  void BeginTransition(Action onCovered) override;
  void EndTransition(Action onUncovered) override;
  void ShowBattlePanel() override { showsBattlePanel = true; }
  void ClosePopup() override {}
  void ClosePopupAndDo(Action onClosed) override { onClosed(); }
  void ResumePopups() override {}
  void RequestUnitPopup(UnitSpawnController& /*spawner*/) override { ++unitPopups; }
  void ToggleDefeatTimer(bool shown) override { showsDefeatTimer = shown; }
  void SetDefeatTime(float secondsLeft) override { defeatTime = secondsLeft; }
  bool IsTutorial() const override { return isTutorial; }
  Ref<SceneObject> LevelRoot() const override { return level; }
  Event<bool>& LevelCompleted() override { return levelCompleted; }

  Ref<SceneObject> level;
  Event<bool> levelCompleted;
  bool isTutorial = false;
  bool showsBattlePanel = false;
  bool showsDefeatTimer = false;
  float defeatTime = 0;
  int unitPopups = 0;
};

/// A battle on the real templates and physics, without any screen. Its numbers are those of tests/battle/tuning/.
class BattleTest : public test_support::EngineTest {
 protected:
  /// The player, and one opponent 32 to the north: 14 between their walls.
  static constexpr std::string_view kDuel = R"({
    "environment": "Grass", "map": {"width": 80, "length": 100, "height": 40},
    "sides": [{"id": 0, "king": "You", "color": "Blue", "position": [0, -16]},
              {"id": 1, "king": "Bjorn", "color": "Red", "position": [0, 16]}]})";
  /// The same, and a second opponent 32 along +x of the player.
  static constexpr std::string_view kThreeSides = R"({
    "environment": "Sand", "map": {"width": 100, "length": 100, "height": 40},
    "sides": [{"id": 0, "king": "You", "color": "Blue", "position": [0, -16]},
              {"id": 1, "king": "Bjorn", "color": "Red", "position": [0, 16]},
              {"id": 2, "king": "Ankhu", "color": "Yellow", "position": [32, -16]}]})";

  BattleTest();

  /// Builds and initialises the level of that file's text, as it stands behind the main menu.
  void LoadLevel(std::string_view json = kDuel, const content::SidePlayer& addPlayer = AddPassiveOpponents);
  void LoadLevel(const content::LevelData& data, const content::SidePlayer& addPlayer = AddPassiveOpponents);
  /// Disposes of it as the shell does, and runs the frame that destroys it.
  void UnloadLevel();
  /// Plays the introduction, having loaded `kDuel` if no level is loaded.
  void StartBattle();
  /// The same, but no unit appears unless the test spawns it.
  void StartEmptyBattle();

  static ActorController& Side(int id) { return *SessionController::GetActorById(id); }
  static CityWall& Wall(int id, CardinalDirection direction);
  static UnitSpawnController& Spawner(int id);

  /// Spawns units about a point. Unless they are `mortal`, they do not age.
  static std::vector<Ref<UnitBehaviour>> SpawnUnits(int id, int count, Vec3 position,
                                                    game_data::UnitTypes type = game_data::UnitTypes::Pusher,
                                                    bool mortal = false);
  /// Spawns pushers that do not age along the inside of a wall, and sets them to push it.
  static std::vector<Ref<UnitBehaviour>> PlacePushers(int id, CardinalDirection direction, int count,
                                                      game_data::UnitTypes type = game_data::UnitTypes::Pusher);

  static Vec2 OnScreen(Vec3 worldPoint);
  /// Presses, and drags the finger over each of the units until the hand has it. The finger stays down.
  void Sweep(std::span<const Ref<UnitBehaviour>> units);
  /// Moves the pressed finger until the drop point is there, lifts it, and waits for the units to land.
  void DropAt(Vec3 point);

  virtual_host::ScriptedFinger _finger{_host.input, [this] { RunFrames(); }};
  Ref<RecordingShell> _shell;
  /// Set when the battle ends.
  std::optional<bool> _won;
};

}  // namespace battle
