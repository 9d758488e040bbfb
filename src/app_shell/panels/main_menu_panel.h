#pragma once

#include <memory>
#include <vector>

#include "app_shell/navigation/panel_view.h"
#include "app_shell/panels/main_menu_button.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/text.h"

namespace app_shell {

/// The menu between battles, over a view of the player's castle.
class MainMenuPanel final : public PanelView {
 public:
  struct Fields {
    Ref<VirtualCamera> castleCamera;
    /// Scenery that shows only with the menu.
    Ref<SceneObject> environment;
    Ref<Text> levelText;
  };

  explicit MainMenuPanel(Fields fields) : _fields(fields) {}

  void Close() override;
  void ToggleEnvironment(bool toggle) const;

 private:
  void Awake() override;
  void Open(const std::shared_ptr<PanelParams>& panelParams) override;

  Fields _fields;
  std::vector<Ref<MainMenuButton>> _menuButtons;
};

}  // namespace app_shell
