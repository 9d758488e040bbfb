#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "app_shell/navigation/popup_view.h"
#include "app_shell/popups/slider_button.h"

namespace app_shell {

/// Switches sound and haptics, and restarts the battle. While it is open the battlefield takes no touches.
class SettingsPopup final : public PopupView {
 public:
  static constexpr std::string_view kContentType = "SettingsPopup";

  struct Fields {
    PopupView::Fields popup;
    Ref<Button> restartButton;
    /// One shows while haptics are on, the other while they are off.
    Ref<SceneObject> enabledHapticImage;
    Ref<SceneObject> disabledHapticImage;
    /// Each opening sets them to what is stored.
    Ref<SliderButton> soundSwitch;
    Ref<SliderButton> hapticSwitch;
  };

  explicit SettingsPopup(Fields fields) : PopupView(fields.popup), _fields(std::move(fields)) {}

  /// For the start of the game, once the player's data is loaded.
  static void ApplyStoredVolume();

  static void SetVolume(bool volume);
  static void ToggleVolume();
  void SetHaptic(bool active) const;
  void ToggleHaptic() const;
  /// Gives the battle up, and loads the same level again without a game-over panel.
  void RestartLevel();
  /// Hides the restart button.
  void InitializeButtons() const { _fields.restartButton->Object().SetActive(false); }

  bool OpenPopup(const std::shared_ptr<PopupParams>& popupParams) override;
  void ClosePopup() override;
  void ClosePopupNow() override;

 private:
  void Awake() override;
  void Open(const std::shared_ptr<PopupParams>& popupParams) override;

  Fields _fields;
};

}  // namespace app_shell
