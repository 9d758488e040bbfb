#pragma once

#include <optional>

#include "content/models/model_parts.h"
#include "engine/scene/component.h"

namespace content {

/// An upright bow that shoots along +z, with its grip at the origin.
void AddBow(MeshBuilder& mesh);

/// Ties a string to an object that stands where such a bow does. Returns the string's middle: moving it draws the
/// string, with an arrow on it.
SceneObject& StringBow(SceneObject& bow);

/// Points along +z, with its middle at the origin. Throws for a grade that there is not.
const Asset<Mesh>& ArrowMesh(int grade);

/// Turns its object the way that it travels.
class ArrowHeading final : public Component {
  void OnEnable() override { _lastPosition.reset(); }
  void LateUpdate() override;

  std::optional<Vec3> _lastPosition;
};

}  // namespace content
