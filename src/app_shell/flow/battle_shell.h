/*
 * Lets the battle reach the app's screens through an interface of its own, so that battle code
 * needs no header of this layer.
 */
#pragma once

#include "app_shell/layer.h"
#include "battle/shell_services.h"
#include "engine/scene/component.h"

namespace app_shell {

/// Answers the battle's requests with the real screens and the level host.
class BattleShell final : public Component, public battle::ShellServices {
 public:
  void BeginTransition(Action onCovered) override;
  void EndTransition(Action onUncovered) override;
  void ShowBattlePanel() override;
  void ClosePopup() override;
  void ClosePopupAndDo(Action onClosed) override;
  void ResumePopups() override;
  void RequestUnitPopup(battle::UnitSpawnController& spawner) override;
  void ToggleDefeatTimer(bool shown) override;
  void SetDefeatTime(float secondsLeft) override;
  bool IsTutorial() const override;
  // Null when there is no current level.
  Ref<SceneObject> LevelRoot() const override;
  // Shared by all levels; a listener therefore outlasts a change of level unless it is removed.
  Event<bool>& LevelCompleted() override;
};

}  // namespace app_shell
