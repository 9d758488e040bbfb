#pragma once

#include <array>

#include "app_shell/layer.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace app_shell {

/// The two hands on the screen that show a pinch or a twist.
class GestureHands final : public Component {
 public:
  /// The points are siblings of the image.
  struct Hand {
    Ref<SceneObject> image;
    Ref<SceneObject> zoomPoint;
    Ref<SceneObject> rotatePoint;
  };

  struct Fields {
    Hand left;
    Hand right;
  };

  explicit GestureHands(Fields fields) : _hands{fields.left, fields.right} {}

  // Both go on until `Reset`.
  void ShowPinch();
  void ShowTwist();
  /// Hides the hands, and puts them back.
  void Reset();

 private:
  void OnAttached() override;

  std::array<Hand, 2> _hands;
  std::array<Vec3, 2> _initialPositions{};
  Scope _gesture;
};

}  // namespace app_shell
