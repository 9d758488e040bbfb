#pragma once

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/time/routine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"

namespace app_shell {

/// The button that brings the view back to the player's castle. It shows while the castle is off the screen or far
/// away. It must be awake when a battle starts.
class CastleButtonBehaviour final : public Component {
 public:
  struct Fields {
    /// On an object of its own, which is shown and hidden.
    Ref<Button> button;
  };

  explicit CastleButtonBehaviour(Fields fields) : _fields(fields) {}

  /// Whether the button may show; off at first. The call waits for the component to wake.
  static void Toggle(bool toggle);
  static void DoAfterInitialized(Action action);

  Button& CastleButton() const { return *_fields.button; }

  void OnButtonClick();

 private:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnSessionStarted();
  /// A finger that comes down during the flight home stops the view where it is, and hands it to the player at once:
  /// the view does not slide away under what the finger aims at.
  Routine HoldUnderAFinger();
  static void HandViewBack();
  Routine CheckDistance() const;
  bool IsCastleOutOfSight() const;
  float DistanceToCastle() const;
  void Show(bool shown) const { CastleButton().Object().SetActive(shown); }

  Fields _fields;
  Ref<SceneObject> _castle;
  /// Active from a tap until the player has the camera back.
  Tween _cameraChange;
  /// From the camera to the castle when the battle started.
  float _initialDistance = 0;
  bool _buttonEnabled = false;
};

}  // namespace app_shell
