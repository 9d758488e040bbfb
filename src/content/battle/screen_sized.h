#pragma once

#include "content/layer.h"
#include "engine/scene/component.h"

namespace content {

/// Scales a world canvas so that it looks as large as a screen canvas does, however far away the camera is.
class ScreenSized final : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace content
