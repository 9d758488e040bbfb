#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/layer.h"

namespace foundation {

/// Keeps its object facing the same way as the main camera, without the camera's roll.
class Billboard final : public Component {
 private:
  /// The camera's and the parent's rotations by which it last turned, and the local rotation that that gave it.
  struct Turn {
    Quat view;
    Quat carried;
    Quat local;
  };

  void LateUpdate() override;

  std::optional<Turn> _lastTurn;
};

}  // namespace foundation
