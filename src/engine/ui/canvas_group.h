#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades an element together with everything below it, or lets the pointer through them all.
class CanvasGroup final : public Widget {
 public:
  struct Fields {
    float alpha = 1;
    bool letsPointerThrough = false;
  };

  explicit CanvasGroup(Fields fields) : _fields(fields) {}

  void SetAlpha(float alpha) { _fields.alpha = Clamp01(alpha); }

  void Restyle(Appearance& appearance) const override {
    appearance.tint.a *= _fields.alpha;
    if (_fields.letsPointerThrough) appearance.catchesPointer = false;
  }

 private:
  Fields _fields;
};

}  // namespace engine
