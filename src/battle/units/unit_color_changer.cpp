/*
 * Reads, sets or fades one material slot of the renderer through the foundation helpers; a fade
 * hands its tween back, so the caller can stop it.
 */
#include "battle/units/unit_color_changer.h"

#include "foundation/helpers/material_helper.h"

namespace battle {

Color UnitColorChanger::CurrentBodyColor() const {
  return foundation::GetColor(*_fields.renderer, _fields.bodyMaterialIndex);
}

void UnitColorChanger::ChangeBodyColor(Color color) const {
  foundation::ChangeColor(*_fields.renderer, color, _fields.bodyMaterialIndex);
}

Tween UnitColorChanger::DoChangeBodyColor(Color color, float duration) const {
  return foundation::DoChangeColor(this, *_fields.renderer, _fields.bodyMaterialIndex, color, duration);
}

}  // namespace battle
