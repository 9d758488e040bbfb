#pragma once

#include <span>
#include <vector>

#include "app_shell/flow/duncrest_level_behaviour.h"
#include "engine/scene/template.h"

namespace battle {
class ArcherBehaviour;
}  // namespace battle

namespace app_shell {

class BaseTutorial;
class TutorialActorController;
class TutorialPlayerController;

/// The root of the level that a new player meets first: a battle that starts at once, led by a list of steps.
class TutorialLevelBehaviour final : public DuncrestLevelBehaviour {
 public:
  struct Fields {
    LevelBehaviour::Fields level;
    /// The pusher that the player starts with.
    Ref<Template> unitToSpawn;
    std::vector<Ref<BaseTutorial>> tutorials;
    int initialUnitCount = 5;
  };

  explicit TutorialLevelBehaviour(Fields fields) : DuncrestLevelBehaviour(fields.level), _fields(std::move(fields)) {}

  bool IsTutorial() const override { return true; }
  void Initialize(Action onInitialized) override;
  void Dispose() override;
  void Complete(bool isSuccess, bool instantRestart, float delayTime) override;

  TutorialActorController& TutorialActor() const;
  TutorialPlayerController& TutorialPlayer() const;
  /// Empty before the battle has started, and after the last step or the level's end.
  Ref<BaseTutorial> RunningTutorial() const { return _running; }

  /// The player's living archers, as of the last `SetArchers`.
  std::span<const Ref<battle::ArcherBehaviour>> Archers() const { return _archers; }
  void SetArchers();

 private:
  void OnSessionStarted() override;
  Routine SupplyPushers();
  void PlayNextTutorial();
  void DisposeRunningTutorial();

  Fields _fields;
  Ref<TutorialActorController> _tutorialActor;
  Ref<TutorialPlayerController> _tutorialPlayer;
  /// Of the next step to start.
  size_t _tutorialIndex = 0;
  Ref<BaseTutorial> _running;
  std::vector<Ref<battle::ArcherBehaviour>> _archers;
};

}  // namespace app_shell
