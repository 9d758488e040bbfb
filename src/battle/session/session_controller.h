#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/fights/combat_controller.h"
#include "battle/layer.h"
#include "battle/session/map_data.h"
#include "engine/core/event.h"
#include "engine/scene/resources.h"
#include "foundation/update/base_game_behaviour.h"

namespace game_data {
class NameColorData;
}  // namespace game_data

namespace battle {

class ActorController;
class ActorTracker;
class AreaBehaviour;
class PlayerController;
class Scoreboard;

/// The battle of one level: plays its introduction, runs its turns and its defeat timer, and ends it.
/// What everybody shares of the battle is class-level; it is set by `Initialize` and kept until the next one.
class SessionController final : public foundation::BaseGameBehaviour {
 public:
  struct Fields {
    /// Holds a colour for every side, and a name for every opponent.
    Asset<game_data::NameColorData> nameColorData;
    MapData mapData;
  };

  explicit SessionController(Fields fields) : _fields(std::move(fields)) {}

  /// Raised when the introduction is over and the turns begin.
  static Event<>& SessionStarted();
  /// Raised once for a battle, with whether it was won.
  static Event<bool>& SessionEnded();

  /// Makes every side's stats anew and plays the introduction. Does nothing while a battle runs.
  static void StartSession();
  static void EndSession(bool success);

  /// From `StartSession`, and so during the introduction too, until the end.
  static bool IsRunning();
  /// Scaled seconds since the turns began. It goes on counting after the end.
  static float SessionTotalTime();
  /// While off, the countdown stands still.
  static bool DefeatTimerEnabled();
  static void SetDefeatTimerEnabled(bool enabled);

  /// In the level's order.
  static std::span<const Ref<ActorController>> Actors();
  static Ref<ActorController> GetActorById(int id);
  static Ref<PlayerController> Player();
  static std::span<const Ref<AreaBehaviour>> Areas();
  static const MapData& Map();
  static const battle::Scoreboard& Scoreboard();
  static const battle::ActorTracker& ActorTracker();

  /// Sets up the sides and areas below this object. The level calls it once, and `Dispose` before it is destroyed.
  void Initialize();
  void Dispose();

  void StartTurn();
  void PauseTurn() { _turnPaused = true; }

  /// Seconds until the smallest side is defeated.
  float DefeatTime() const { return _defeatTime; }
  void ResetDefeatTimer();
  void StartDefeatTimer() { ToggleDefeatTimer(true); }
  void PauseDefeatTimer() { ToggleDefeatTimer(false); }

  /// The opponents that still stand.
  static std::vector<Ref<ActorController>> ActiveAiActors();

 private:
  void OnUpdate() override;

  void SetColorAndName() const;
  /// Fills the pools with all that the battle can take from them, so that it takes no new memory while it runs.
  void FillPools() const;
  void FillUnitPools() const;
  void StartSessionInternal();
  void BlendToCastle();
  void Open();
  void EndSessionInternal(bool success);
  void StopTurns();
  Routine TurnRoutine();
  void TakeTurn();
  void ToggleDefeatTimer(bool running);
  void CountDownDefeatTimer();
  void OnActorDefeated(ActorController& actor);
  void ShowFallenCastle(ActorController& actor);

  Fields _fields;
  std::optional<CombatController> _combatController;
  /// Owns the steps of the introduction, so that a battle that ends meanwhile never opens.
  Scope _introduction;
  bool _turnPaused = true;
  bool _defeatTimerRunning = false;
  float _defeatTime = 0;
};

}  // namespace battle
