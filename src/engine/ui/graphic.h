#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine {

struct QuadSpace;

/// A widget that shows something in its rectangle, in one colour.
class Graphic : public Widget {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  bool CatchesPointer() const final { return _catchesPointer; }
  void SetCatchesPointer(bool catches) { _catchesPointer = catches; }

  /// Whether the masks above it clip its picture.
  void SetMaskable(bool maskable) { _isMaskable = maskable; }

  void Draw(QuadList& quads, const Appearance& appearance) const final;

 protected:
  Graphic(Color color, bool catchesPointer) : _color(color), _catchesPointer(catchesPointer) {}

 private:
  /// `color` is the graphic's own, with the tint of the elements above it.
  virtual void Paint(QuadList& quads, const QuadSpace& space, Color color) const = 0;

  Color _color;
  bool _catchesPointer;
  bool _isMaskable = true;
};

}  // namespace engine
