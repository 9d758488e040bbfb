#pragma once

#include "engine/scene/component.h"
#include "foundation/layer.h"

namespace foundation {

/// Keeps its object facing the same way as the main camera, without the camera's roll.
class Billboard final : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace foundation
