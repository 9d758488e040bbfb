#pragma once

#include "content/layer.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/scene/component.h"

namespace content {

/// Shifts a world canvas across the view, from where it was put, as far as it takes to keep what it shows inside the
/// screen and below the HUD's top row, so that the screen's edge cuts none of it. Its depth stays, and so does its
/// size. One that is wholly out of sight is left there.
class KeptOnScreen final : public Component {
 public:
  struct Fields {
    /// In canvas units from the canvas's origin.
    Rect shown;
  };

  explicit KeptOnScreen(Fields fields) : _fields(fields) {}

 private:
  void Awake() override;
  void LateUpdate() override;

  Fields _fields;
  /// The local position that it was given.
  Vec3 _place{};
};

}  // namespace content
