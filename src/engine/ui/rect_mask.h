#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Hides whatever below it lies outside its upright box on the screen, from the eye and from the pointer.
class RectMask final : public Widget {
 public:
  void Restyle(Appearance& appearance) const override {
    const Rect box = Rectangle().ScreenRect();
    appearance.clip = appearance.clip ? appearance.clip->Intersection(box) : box;
  }
};

}  // namespace engine
