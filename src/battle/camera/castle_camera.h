#pragma once

#include "battle/layer.h"
#include "engine/scene/component.h"
#include "foundation/core/class_ready_gate.h"

namespace battle {

/// Draws the castle view back as the player's territory grows. It sits beside that view's virtual camera, and must be
/// active when its level wakes. Calls wait for the first one to wake; between levels they do nothing.
class CastleCamera final : public Component, public foundation::ClassReadyGate<CastleCamera> {
 public:
  /// To fit the player's territory as it is now.
  static void UpdateZoom();
  /// From 0, the authored distance, to 1, the furthest. Clamped.
  static void SetZoomOutValue(float value);
  /// The same, at once and unclamped.
  static void SetZoom(float value);

 private:
  void Awake() override;
};

}  // namespace battle
