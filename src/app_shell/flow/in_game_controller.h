#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app_shell/flow/level_behaviour.h"
#include "engine/scene/template.h"
#include "foundation/core/singleton_behaviour.h"

namespace app_shell {

/// Hosts the one level that exists at a time: picks and makes it, opens its first panel, and turns its completion
/// into the game-over panel with the reward.
class InGameController final : public foundation::SingletonBehaviour<InGameController> {
 public:
  struct Fields {
    /// The battle levels' names in the order of play. After the last comes the first again.
    std::vector<std::string> levelList;
  };

  static constexpr std::string_view kTutorialLevel = "Tutorial1";

  explicit InGameController(Fields fields) : _fields(std::move(fields)) {}

  /// Where `Resources` keeps the template of that level. Its root has a `LevelBehaviour`.
  static std::string LevelPath(std::string_view name);

  static Event<>& GameStarted();
  /// With whether it was won: after the game-over panel, or at a restart.
  static Event<bool>& GameEnded();

  std::span<const std::string> Levels() const { return _fields.levelList; }
  /// Empty between levels.
  Ref<LevelBehaviour> CurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(Ref<LevelBehaviour> level) { _currentLevel = level; }
  bool IsTutorial() const { return _currentLevel && _currentLevel->IsTutorial(); }

  /// Makes the level that the player has reached, and calls back once its first panel is asked for.
  void Initialize(Action callback);
  void Dispose();
  /// Ends the game as lost, without a panel or a reward.
  void RestartLevel();

  // In place of a level that cannot be loaded, these log why and give the first of the list that can.
  Ref<Template> GetTutorialLevelToLoad() const { return LoadOrFallBack(kTutorialLevel); }
  /// For the number that the player sees, from 1.
  Ref<Template> GetLevelToLoad(int playerLevel) const;

  /// What a battle level that has just ended pays.
  static int EarnedDiamonds(bool success);
  /// The diamonds for a battle after so many permanent upgrades, unrounded.
  static float CalculateReward(int level);

 private:
  Ref<Template> LoadOrFallBack(std::string_view name) const;
  Ref<Template> FirstLoadableLevel() const;

  void StartGame();
  void RegisterEvents();
  void UnRegisterEvents();
  void OnLevelCompleted(bool isSuccess);
  void EndGame(bool success);
  Routine EndGameRoutine(bool success);

  Fields _fields;
  Ref<LevelBehaviour> _currentLevel;
};

}  // namespace app_shell
