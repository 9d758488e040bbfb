/*
 * Turns tagged text into placed glyphs. `SetText` builds one letter for each character, under the
 * same index and with lengths in ems, so that the letters serve at any size. `Arrange` picks the
 * size, cuts the lines and stores the pens, which `Emit` and `LinkAt` read; after `SetText` there
 * are no pens until `Arrange` runs again. `Measure` and `Arrange` cut lines with the same
 * `LineFrom`, so the measured height matches the placed lines.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/render/font.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
// Added on each side of a bold glyph, so `SetText` widens its advance by twice as much.
constexpr float kBoldGrowth = 0.012f;
constexpr float kMaxOutline = 0.15f;
constexpr float kUnderlineDepth = 0.2f;
constexpr float kUnderlineThickness = 0.07f;
/// So that a text still fits a box of its preferred size after rounding.
constexpr float kSlack = 1e-3f;

/// How far a line's baseline lies above its lower edge. Capitals and digits stand in the middle of the line.
float BaselineHeight() { return (kLineHeight - Font::Default().CapitalHeight()) / 2; }

/// The share of the spare room that goes before the text.
float Share(HorizontalAlign align) { return static_cast<float>(align) / 2; }
// The enumerators' order counts: Top, Middle and Bottom are 0, 1 and 2 and give 0, 0.5 and 1.
float Share(VerticalAlign align) { return static_cast<float>(align) / 2; }

// The box's width in ems: 400 at size 40 is 10. Infinity leaves only '\n' to break a line.
float WrapWidth(const TextFormat& format, float width, float size) {
  return format.wraps ? width / size + kSlack : std::numeric_limits<float>::infinity();
}

}  // namespace

void TextLayout::SetText(std::string_view text) {
  Font& font = Font::Default();
  _text.Parse(text);
  _letters.clear();
  for (const RichCharacter& character : _text.characters) {
    // Control characters such as '\n' borrow the space's glyph, so that each character keeps its
    // letter.
    const Font::Glyph& glyph = font.GlyphOf(std::max(character.code, U' '));
    // Kerning depends on the following glyph, so it joins the previous letter's advance once that
    // glyph is known.
    if (!_letters.empty()) _letters.back().advance += font.Kerning(_letters.back().glyph, glyph.index);
    _letters.push_back({glyph.index, glyph.advance + (character.isBold ? 2 * kBoldGrowth : 0), glyph.box});
  }
}

Vec2 TextLayout::PreferredSize(const TextFormat& format, float width) const {
  return Measure(WrapWidth(format, width, format.size)).size * format.size;
}

void TextLayout::Arrange(const TextFormat& format, const Rect& box) {
  _size = LargestFit(format, box.Size());
  const float maxWidth = WrapWidth(format, box.Width(), _size);
  // Starts at the text's upper edge. In a box 100 high, one line at size 40 takes 48, so Middle
  // starts 26 below the top.
  float bottom = box.max.y - (box.Height() - Measure(maxWidth).size.y * _size) * Share(format.vertical);
  for (size_t begin = 0; begin < _letters.size();) {
    const Line line = LineFrom(begin, maxWidth);
    const float left = box.min.x + (box.Width() - line.width * _size) * Share(format.horizontal);
    bottom -= kLineHeight * _size;
    PlaceLine(line, {left, bottom + BaselineHeight() * _size});
    begin = line.next;
  }
}

std::optional<std::string_view> TextLayout::LinkAt(Vec2 point) const {
  for (size_t index = 0; index < _letters.size(); ++index) {
    const Letter& letter = _letters[index];
    const std::optional<size_t> link = _text.characters[index].link;
    if (!link || !letter.pen) continue;
    // Down from the baseline to the line's lower edge, so that a link can be hit over the full
    // line height.
    const Vec2 corner = *letter.pen - Vec2(0, BaselineHeight() * _size);
    if (Rect{corner, corner + Vec2(letter.advance, kLineHeight) * _size}.Contains(point)) return _text.links[*link];
  }
  return std::nullopt;
}

// Layer by layer, so that no letter's outline covers its neighbour's face.
void TextLayout::Emit(QuadList& quads, const QuadSpace& space, const TextPaint& paint) const {
  const float outline = std::clamp(paint.outlineWidth, 0.0f, kMaxOutline);
  // Squared: the dark layers show through a fading face, and must go sooner than it.
  const Color fade = kWhite.WithAlpha(paint.color.a * paint.color.a);
  EmitLayer(quads, space, paint.shadowColor * fade, outline, paint.shadowOffset, false);
  if (outline > 0) EmitLayer(quads, space, paint.outlineColor * fade, outline, {}, false);
  EmitLayer(quads, space, paint.color, 0, {}, true);
}

// Goes on until a visible character passes `maxWidth`, then returns to the last space or, without
// one, splits the word. With all characters 1 em wide and a limit of 4, "ab cd" reaches 5 at d:
// the line is ab, 2 wide, and the next begins at c. The first visible character is taken even if
// it is too wide, so each line moves forward.
TextLayout::Line TextLayout::LineFrom(size_t begin, float maxWidth) const {
  Line line{.begin = begin, .end = begin};
  std::optional<Line> toLastSpace;
  float pen = 0;
  for (size_t index = begin; index < _letters.size(); ++index) {
    const char32_t code = _text.characters[index].code;
    line.next = index + 1;
    if (code == '\n') break;
    pen += _letters[index].advance;
    if (code <= ' ') {
      // Spaces leave `end` and `width` alone, so those at a line's end do not count. Of several in
      // a row the last is kept, and the next line begins with a word.
      if (line.end > begin) toLastSpace = line;
    } else if (pen > maxWidth && line.end > begin) {
      return toLastSpace.value_or(Line{begin, index, index, line.width, true});
    } else {
      line.end = index + 1;
      line.width = pen;
    }
  }
  return line;
}

// Empty text measures zero, and a '\n' after the last word adds no line of its own.
TextLayout::Extent TextLayout::Measure(float maxWidth) const {
  Extent extent;
  for (size_t begin = 0; begin < _letters.size();) {
    const Line line = LineFrom(begin, maxWidth);
    extent = {{std::max(extent.size.x, line.width), extent.size.y + kLineHeight}, extent.splitsWord || line.splitsWord};
    begin = line.next;
  }
  return extent;
}

float TextLayout::LargestFit(const TextFormat& format, Vec2 room) const {
  const auto fits = [&](float size) {
    const Extent extent = Measure(WrapWidth(format, room.x, size));
    // A split word counts as not fitting, so the text shrinks before it breaks a word.
    return !extent.splitsWord && glm::all(glm::lessThanEqual(extent.size, room / size + kSlack));
  };
  if (format.minScale >= 1 || fits(format.size)) return format.size;

  constexpr int kHalvings = 8;
  float small = format.size * format.minScale;
  float large = format.size;
  for (int halving = 0; halving < kHalvings; ++halving) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  // This size has fitted, or is the smallest allowed, which is not itself tested. From 20 to 40,
  // eight halvings narrow the range to about 0.08.
  return small;
}

void TextLayout::PlaceLine(const Line& line, Vec2 pen) {
  for (size_t index = line.begin; index < line.next; ++index) {
    // Characters from `end` to `next` lose the pen that an earlier `Arrange` may have given them.
    _letters[index].pen = index < line.end ? std::optional(pen) : std::nullopt;
    pen.x += _letters[index].advance * _size;
  }
}

void TextLayout::EmitLayer(QuadList& quads, const QuadSpace& space, Color color, float growth, Vec2 offset,
                           bool isFace) const {
  if (color.a <= 0) return;
  for (size_t index = 0; index < _letters.size(); ++index) {
    const Letter& letter = _letters[index];
    if (!letter.pen) continue;
    const RichCharacter& character = _text.characters[index];
    const Color ink = isFace && character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
    const auto place = [origin = *letter.pen + offset * _size, this](const Rect& ems) {
      return Rect{origin + ems.min * _size, origin + ems.max * _size};
    };
    quads.AddGlyph(space, place(letter.box), ink, {letter.glyph, growth + (character.isBold ? kBoldGrowth : 0)});
    if (character.link && isFace) {
      // At size 40 the underline runs from 8 to 5.2 below the baseline. Each piece is as wide as
      // the advance, so neighbours join.
      quads.AddRect(space, place({{0, -kUnderlineDepth}, {letter.advance, kUnderlineThickness - kUnderlineDepth}}),
                    ink);
    }
  }
}

}  // namespace engine
