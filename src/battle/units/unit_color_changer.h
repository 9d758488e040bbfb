/*
 * Ties a renderer to the one material slot that the methods read and paint, leaving its other
 * slots alone. They are const because they change the renderer and not the fields.
 */
#pragma once

#include "battle/layer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace battle {

/// Paints a figure's body, which tells whose it is.
class UnitColorChanger final : public Component {
 public:
  struct Fields {
    Ref<MeshRenderer> renderer;
    int bodyMaterialIndex = 1;
  };

  explicit UnitColorChanger(Fields fields) : _fields(fields) {}

  Color CurrentBodyColor() const;
  void ChangeBodyColor(Color color) const;
  Tween DoChangeBodyColor(Color color, float duration) const;

 private:
  Fields _fields;
};

}  // namespace battle
