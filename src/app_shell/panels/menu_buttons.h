#pragma once

#include "app_shell/panels/main_menu_button.h"

namespace app_shell {

/// Starts the battle of the loaded level.
class BattleButton final : public MainMenuButton {
 public:
  using MainMenuButton::MainMenuButton;

 private:
  void OnPressed() override;
};

/// Opens the permanent upgrades, and wears its mark if the next one is affordable when the menu appears.
class UpgradeButton final : public MainMenuButton {
 public:
  using MainMenuButton::MainMenuButton;

 private:
  void OnEnable() override;
  void OnPressed() override;
};

/// Opens the map, once a level has been won.
class MapButton final : public MainMenuButton {
 public:
  using MainMenuButton::MainMenuButton;

  void Initialize() override;
  void Dispose() override;

 private:
  void OnPressed() override;
  void OnLevelComplete();
};

/// Stands for what is still to come.
class LockedButton final : public MainMenuButton {
 public:
  using MainMenuButton::MainMenuButton;

 private:
  void OnPressed() override;
};

}  // namespace app_shell
