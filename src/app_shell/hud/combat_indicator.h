#pragma once

#include "app_shell/layer.h"
#include "engine/ui/button.h"

namespace battle {
class CityWall;
}  // namespace battle

namespace app_shell {

/// A pin that stands for one contact of a fight of the player's. It hovers over the contact, or keeps to the edge of
/// its parent while that is out of view, and a tap on it flies the camera there. It is anchored at its parent's lower
/// left corner.
class CombatIndicator final : public Widget {
 public:
  struct Fields {
    /// Its right axis is turned towards the fight.
    Ref<SceneObject> pin;
    /// What pulses.
    Ref<SceneObject> main;
    Ref<Button> button;
  };

  explicit CombatIndicator(Fields fields) : _fields(fields) {}

  Ref<battle::CityWall> PlayerWall() const { return _playerWall; }
  Ref<battle::CityWall> OtherWall() const { return _otherWall; }
  /// Whether its contact has been in view since the fight began.
  bool HasBeenSeen() const { return _hasBeenSeen; }
  void SetSeen() { _hasBeenSeen = true; }
  /// Over a fight in view it lets presses through to the battle: the camera has nowhere to go.
  void SetTappable(bool tappable) const { _fields.button->SetComponentEnabled(tappable); }

  void Initialize(battle::CityWall& wall, battle::CityWall& otherWall);
  void Dispose() const;

  /// Goes to where the fight shows in its parent, or to the nearest point of the parent's edge.
  void OnUpdate(const RectTransform& area);
  /// Where the fight showed at the last update, as shares of the screen's width and height.
  Vec2 ScreenShare() const { return _screenShare; }

 private:
  void Awake() override;

  /// Where the two walls meet now: the walls of a fight slide along each other as their rings change.
  Vec3 CombatCenter() const;
  void PlayAnimation() const;
  void OnButtonPressed() const;

  Fields _fields;
  Ref<battle::CityWall> _playerWall;
  Ref<battle::CityWall> _otherWall;
  Vec2 _screenShare{};
  bool _hasBeenSeen = false;
};

}  // namespace app_shell
