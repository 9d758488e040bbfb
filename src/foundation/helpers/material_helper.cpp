/*
 * Colours a renderer's slots through overrides, which leaves the materials untouched. The alpha
 * and tween functions read the present override and write the new one back through `ChangeColor`.
 */
#include "foundation/helpers/material_helper.h"

#include "engine/tween/tween.h"

namespace foundation {

void ChangeColor(MeshRenderer& renderer, Color color, int materialIndex) {
  renderer.SetColorOverride(materialIndex, color);
}

void ChangeColor(MeshRenderer& renderer, Color color) { renderer.SetColorOverride(color); }

Color GetColor(const MeshRenderer& renderer, int materialIndex) {
  return renderer.ColorOverride(materialIndex).value_or(kClear);
}

void SetAlpha(MeshRenderer& renderer, float value, int materialIndex) {
  // Read even when the slot has an override, so the index must name a slot with a material.
  const Color ofMaterial = renderer.Materials().at(materialIndex)->BaseColor();
  ChangeColor(renderer, renderer.ColorOverride(materialIndex).value_or(ofMaterial).WithAlpha(value), materialIndex);
}

void SetAlpha(MeshRenderer& renderer, float value) {
  // Gives each slot a colour of its own, after which `ChangeColor` without an index no longer
  // reaches them.
  for (int slot = 0; slot < renderer.SlotCount(); ++slot) SetAlpha(renderer, value, slot);
}

Tween DoChangeColor(Lifetime owner, MeshRenderer& renderer, int materialIndex, Color color, float duration) {
  // Writes an override at each step, so the slot keeps the last colour after the tween. A slot
  // that had none starts from `kClear`, not from its material's colour.
  const auto paint = [target = Ref(renderer), materialIndex](Color now) { ChangeColor(*target, now, materialIndex); };
  return tween::Value(owner, GetColor(renderer, materialIndex), color, duration, paint).SetTarget(renderer);
}

}  // namespace foundation
