#pragma once

#include "content/layer.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace content {

/// Keeps its object turning, in real time. Unlike a tween, it outlasts a change of level.
class Spin final : public Component {
 public:
  struct Fields {
    float degreesPerSecond = 0;
    /// That of the screen, unless set.
    Vec3 axis = kForward;
  };

  explicit Spin(Fields fields) : _fields(fields) {}

 private:
  void Update() override;

  Fields _fields;
  float _degrees = 0;
};

}  // namespace content
