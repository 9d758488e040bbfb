#pragma once

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "foundation/core/ready_gate.h"
#include "foundation/core/singleton_behaviour.h"

namespace app_shell {

/// The root of the app's flow: runs the start-up, records how each game ended and loads the next level behind the
/// cross-fade. A win is kept from the moment of victory, so that however the app ends, it is paid once.
class GameController final : public foundation::SingletonBehaviour<GameController> {
 public:
  /// Raised once, with true.
  static Event<bool>& Initialized();
  /// The player tried to pay more gold than there is.
  static Event<>& InsufficientFundOccured();
  static void InsufficientFunds() { InsufficientFundOccured().Invoke(); }

  /// From when the remote settings are settled and the first level is asked for.
  bool IsInitialized() const { return _initialized.IsOpen(); }
  void DoAfterInitialized(Action action) { _initialized.Do(std::move(action)); }

 private:
  void OnAwake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void InitializeGame();
  /// `onTransition` runs when the screen is covered, before the new level is made.
  void LoadMiniGame(Action onTransition);
  void OnGameEnded(bool success);

  foundation::ReadyGate _initialized;
  /// Owns what listens to the present level's game.
  Scope _game;
};

}  // namespace app_shell
