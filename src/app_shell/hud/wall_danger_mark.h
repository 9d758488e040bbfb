#pragma once

#include "app_shell/layer.h"
#include "engine/core/rect.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace battle {
class CityWall;
}  // namespace battle

namespace app_shell {

/// The warning on one of the player's walls: a red bar that pulses along it, or while the wall is off the screen a sign
/// at the screen's edge that points to it. Over a popup the bar has the sign at its middle. Its object covers the
/// screen.
class WallDangerMark final : public Component {
 public:
  struct Fields {
    /// Anchored at this object's lower left corner, with its pivot in its middle. It is stretched and turned to lie
    /// along the wall; its height stays.
    Ref<RectTransform> bar;
    /// On the bar's object. It pulses.
    Ref<CanvasGroup> barGroup;
    /// Anchored as the bar, and never turned.
    Ref<RectTransform> sign;
    /// A child of the sign, shown while it points away. Its right axis is turned towards the wall.
    Ref<SceneObject> pointer;
    /// From the edges of this object to the middle of the sign. They keep it clear of the rest of the HUD.
    Margins edge;
  };

  explicit WallDangerMark(Fields fields) : _fields(fields) {}

  /// Lays it along the wall as the camera shows it now. The pulse starts when it was hidden.
  void Show(const battle::CityWall& wall);
  void Hide();

  bool IsShown() const { return Object().IsActive(); }
  /// Whether no part of the wall is on the screen, so that the sign stands in for the bar.
  bool PointsAway() const { return _fields.pointer->IsActive(); }

 private:
  void Pulse();
  void LayBar(Vec2 from, Vec2 to) const;
  void PlaceSign(Vec2 wallMiddle) const;

  Fields _fields;
  /// Owns the pulse, which ends when it is hidden.
  Scope _pulse;
};

}  // namespace app_shell
