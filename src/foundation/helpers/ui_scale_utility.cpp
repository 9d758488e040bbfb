/*
 * Multiplies an element's local scale by a clamped ratio of aspects while enabled, and puts the
 * old scale back on disabling.
 */
#include "foundation/helpers/ui_scale_utility.h"

#include "engine/render/screen.h"
#include "foundation/numbers/number_extensions.h"

namespace foundation {

void UIScaleUtility::ScaleUI() {
  constexpr float kSmallestFactor = 0.5f;
  const float referenceAspect = _fields.referenceResolution.x / _fields.referenceResolution.y;
  // With the reference 1125 by 2436, an aspect of 0.75 gives 1.624, while a square screen gives
  // about 2.17 and is held at 1.7.
  const float factor = Clamp(Screen::Aspect() / referenceAspect, kSmallestFactor, _fields.clampScale);
  Scaled()->SetLocalScale(Scaled()->LocalScale() * factor);
}

void UIScaleUtility::OnEnable() {
  if (!Scaled() && !Object().Children().empty()) _fields.content = Object().Children().front();
  // Must be taken before `ScaleUI`, which multiplies the present scale; otherwise `OnDisable`
  // would restore a scaled size and each enabling would add to it.
  _initScale = Scaled()->LocalScale();
  ScaleUI();
}

void UIScaleUtility::OnDisable() {
  if (const Ref<SceneObject> scaled = Scaled()) scaled->SetLocalScale(_initScale);
}

}  // namespace foundation
