#pragma once

#include "app_shell/flow/level_behaviour.h"

namespace battle {
class SessionController;
}  // namespace battle

namespace app_shell {

/// The root of a battle level: sets up the session on or below its object, and completes when that ends.
class DuncrestLevelBehaviour : public LevelBehaviour {
 public:
  using LevelBehaviour::LevelBehaviour;

  void Initialize(Action onInitialized) override;
  /// Also kills every tween there is.
  void Dispose() override;
  /// Only the first call counts.
  void Complete(bool isSuccess, bool instantRestart, float delayTime) override;
  void CompleteLevel(bool success, bool instantRestart) { Complete(success, instantRestart, 0); }

  /// Stops listening to the session, so that its end no longer completes the level.
  virtual void UnregisterEvents();

 protected:
  virtual void OnSessionStarted();
  virtual void RegisterEvents();

 private:
  void OnSessionEnded(bool success);

  Ref<battle::SessionController> _session;
  bool _isCompleted = false;
};

}  // namespace app_shell
