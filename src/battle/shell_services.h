#pragma once

#include "battle/layer.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace battle {

class UnitSpawnController;

/// All that the battle needs of the app around it. The layer above implements it, and the scene installs it.
class ShellServices {
 public:
  virtual ~ShellServices() = default;

  /// The cross-fade: covers the screen, and uncovers it again.
  virtual void BeginTransition(Action onCovered) = 0;
  virtual void EndTransition(Action onUncovered) = 0;

  /// Changes to the panel with the battle's HUD.
  virtual void ShowBattlePanel() = 0;

  virtual void ClosePopup() = 0;
  /// Closes the open popup, and runs the action once it has gone; at once if none is open.
  virtual void ClosePopupAndDo(Action onClosed) = 0;
  /// Forgets the popups that wait, and lets new ones open.
  virtual void ResumePopups() = 0;
  /// Queues the popup in which the player buys and upgrades the spawner's units.
  virtual void RequestUnitPopup(UnitSpawnController& spawner) = 0;

  virtual void ToggleDefeatTimer(bool shown) = 0;
  virtual void SetDefeatTime(float secondsLeft) = 0;

  virtual bool IsTutorial() const = 0;
  /// The loaded level's object, with which everything below it is destroyed. Empty between levels.
  virtual Ref<SceneObject> LevelRoot() const = 0;
  /// Raised some seconds after the battle's end, with whether it was won.
  virtual Event<bool>& LevelCompleted() = 0;
};

/// Throws if none is installed.
ShellServices& Shell();
void InstallShellServices(Ref<ShellServices> services);

}  // namespace battle
