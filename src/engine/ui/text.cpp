/*
 * Keeps the typeset text and its arrangement until something they depend on changes. `Typeset`
 * runs once per text, and `Arranged` again whenever the rectangle's box differs. `SetText` must
 * therefore drop all three marks before it arranges.
 */
#include "engine/ui/text.h"

#include <utility>

namespace engine {

Text::Text(Fields fields) : Graphic(fields.paint.color, fields.catchesPointer), _fields(std::move(fields)) {}

void Text::SetText(std::string_view text) {
  if (text == _fields.text) return;
  _fields.text = text;
  _isTypeset = false;
  _arrangedIn.reset();
  _fittedSize.reset();
  Arrange();
}

Vec2 Text::PreferredSize() const { return Typeset().PreferredSize(_fields.format, Rectangle().Size().x); }

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
  return std::optional<std::string>(Arranged().LinkAt(Rectangle().ScreenToLocal(screenPoint)));
}

void Text::Arrange() {
  const Vec2 size = Rectangle().Size();
  if ((!_fields.fitsWidth && !_fields.fitsHeight) || _fittedSize == size) return;
  const Vec2 preferred = PreferredSize();
  Rectangle().SetSize({_fields.fitsWidth ? preferred.x : size.x, _fields.fitsHeight ? preferred.y : size.y});
  // Remembers the size after fitting, so that the calls in every frame return early until the text
  // or the rectangle's size changes.
  _fittedSize = Rectangle().Size();
}

void Text::OnAttached() {
  Widget::OnAttached();
  if (_fields.fitsWidth || _fields.fitsHeight) KeepArranged();
  // Fits at once, without waiting for the first frame's call.
  Arrange();
}

void Text::Paint(QuadList& quads, const QuadSpace& space, Color color) const {
  TextPaint paint = _fields.paint;
  paint.color = color;
  Arranged().Emit(quads, space, paint);
}

TextLayout& Text::Typeset() const {
  if (!_isTypeset) _layout.SetText(_fields.text);
  _isTypeset = true;
  return _layout;
}

const TextLayout& Text::Arranged() const {
  const Rect box = Rectangle().LocalRect();
  // An empty `_arrangedIn` differs from every box, so a new text is always arranged.
  if (_arrangedIn != box) Typeset().Arrange(_fields.format, box);
  _arrangedIn = box;
  return _layout;
}

}  // namespace engine
