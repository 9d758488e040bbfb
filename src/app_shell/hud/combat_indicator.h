#pragma once

#include "app_shell/layer.h"
#include "engine/ui/button.h"

namespace battle {
class CityWall;
}  // namespace battle

namespace app_shell {

/// A pin that stands for one fight of the player's. It keeps to the edge of its parent while the fight is out of view,
/// and a tap on it flies the camera there. It is anchored at its parent's lower left corner.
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

  /// From now on the centre moves with the player's wall.
  void Initialize(battle::CityWall& wall, battle::CityWall& otherWall, Vec3 combatCenter);
  void Dispose() const;

  /// Goes to where the fight shows, with the screen mapped onto an area of that size.
  void OnUpdate(Vec2 size) const;

 private:
  void Awake() override;

  Vec3 CombatCenter() const;
  void PlayAnimation() const;
  void OnButtonPressed() const;

  Fields _fields;
  Ref<battle::CityWall> _playerWall;
  Ref<battle::CityWall> _otherWall;
  /// From the player's wall to the centre of the fight.
  Vec3 _offset{};
};

}  // namespace app_shell
