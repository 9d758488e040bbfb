#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A rich text in its rectangle; see `RichText` for the tags.
class Text final : public Graphic {
 public:
  struct Fields {
    std::string text;
    TextFormat format{};
    /// Its colour is the graphic's.
    TextPaint paint{};
    /// The rectangle takes the width or height of the text.
    bool fitsWidth = false;
    bool fitsHeight = false;
    /// Needed for links to be clicked.
    bool catchesPointer = false;
  };

  explicit Text(Fields fields);

  const std::string& GetText() const { return _fields.text; }
  void SetText(std::string_view text);
  Color GetOutlineColor() const { return _fields.paint.outlineColor; }
  void SetOutlineColor(Color color) { _fields.paint.outlineColor = color; }

  /// The room that the text takes at its full size, wrapped at the rectangle's width if it wraps.
  Vec2 PreferredSize() const;
  /// The id of the link under a pixel.
  std::optional<std::string> LinkAt(Vec2 screenPoint) const;

  void Arrange() override;

 private:
  void OnAttached() override;
  void Paint(QuadList& quads, const QuadSpace& space, Color color) const override;

  /// The layout with the present text. A text that is never shown or measured is never set in type.
  TextLayout& Typeset() const;
  const TextLayout& Arranged() const;

  Fields _fields;

  mutable TextLayout _layout;
  mutable bool _isTypeset = false;
  /// The box that `_layout` was last arranged in with this text.
  mutable std::optional<Rect> _arrangedIn;
  /// The size that the rectangle was last fitted to with this text.
  std::optional<Vec2> _fittedSize;
};

}  // namespace engine
