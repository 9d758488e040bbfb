#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/render/quad_list.h"
#include "engine/render/rich_text.h"

namespace engine {

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

/// What decides where a text's glyphs go.
struct TextFormat {
  bool operator==(const TextFormat&) const = default;

  /// The em, in the units of the box. Capitals are about three quarters of it high.
  float size = 40;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  /// Whether lines also break where the box ends, and not only at '\n'.
  bool wraps = false;
  /// A text too large for its box shrinks until it fits, but not below this share of `size`. 1 never shrinks.
  float minScale = 1;
};

/// How a laid-out text is painted. Changing it needs no new layout.
struct TextPaint {
  /// Its alpha also fades `<color>` runs, the outline and the shadow.
  Color color = kWhite;
  Color outlineColor = kBlack;
  /// In ems, at most 0.15.
  float outlineWidth = 0;
  Color shadowColor = kClear;
  /// In ems. The shadow has the shape of the outlined text.
  Vec2 shadowOffset{0, -0.08f};
};

/// A rich text set in the game's font. It keeps its memory from one text to the next.
class TextLayout {
 public:
  /// Takes the text that `Arrange` and `PreferredSize` work on; see `RichText` for its tags.
  void SetText(std::string_view text);
  /// The room that the text takes at its full size. `width` counts only if the format wraps.
  Vec2 PreferredSize(const TextFormat& format, float width) const;

  /// Places the text in a box. What does not fit hangs over its edges.
  void Arrange(const TextFormat& format, const Rect& box);
  /// The em after shrinking.
  float FittedSize() const { return _size; }
  /// The id of the link at a point, in the box's coordinates.
  std::optional<std::string_view> LinkAt(Vec2 point) const;
  void Emit(QuadList& quads, const QuadSpace& space, const TextPaint& paint) const;

 private:
  /// A character's glyph; lengths are in ems.
  struct Letter {
    int glyph = 0;
    float advance = 0;
    Rect box;
    /// The pen on the baseline, in the box's units. None for a character that a line break swallowed.
    std::optional<Vec2> pen;
  };

  /// The characters from `begin` up to `end`; the next line starts at `next`.
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    size_t next = 0;
    /// In ems.
    float width = 0;
    bool splitsWord = false;
  };

  /// The whole text, in ems.
  struct Extent {
    Vec2 size;
    bool splitsWord = false;
  };

  Line LineFrom(size_t begin, float maxWidth) const;
  Extent Measure(float maxWidth) const;
  float LargestFit(const TextFormat& format, Vec2 room) const;
  void PlaceLine(const Line& line, Vec2 pen);
  void EmitLayer(QuadList& quads, const QuadSpace& space, Color color, float growth, Vec2 offset, bool isFace) const;

  RichText _text;
  /// One for each character.
  std::vector<Letter> _letters;
  float _size = 0;
};

}  // namespace engine
