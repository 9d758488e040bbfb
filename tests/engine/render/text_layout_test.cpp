/*
 * Follows text from markup to quads. The first tests parse tags into characters that carry their
 * colour, boldness and link. The fixture then sets a text, arranges it in a box and emits its
 * glyphs, and the tests judge alignment, line breaks, shrinking, links and paint by the quads or
 * by the layout itself. The last test looks at a glyph's distance field directly.
 */
#include "engine/render/text_layout.h"

#include <map>

#include "engine/render/font.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::u32string Characters(const RichText& text) {
  std::u32string codes;
  for (const RichCharacter& character : text.characters) codes += character.code;
  return codes;
}

TEST(RichTextTest, KeepsWhatIsNoTagAndSurvivesBrokenInput) {
  // Unknown or malformed tags stay as text, while stray closing tags vanish. In the last case each
  // run of invalid bytes, such as the pair C0 AF, becomes a single U+FFFD.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"12 <color=green>> 14</color>", U"12 > 14"},
      {"a < b <i>c</i> <color=#12>d <b", U"a < b <i>c</i> <color=#12>d <b"},
      {"</b></color></link>x", U"x"},
      {"Zoë 王 😀", U"Zoë 王 😀"},
      {"\x80x\xC0\xAFy\xE7\x8E", U"\uFFFDx\uFFFDy\uFFFD"},
  };
  // One object serves every case, so Parse has to replace the characters of the text before.
  RichText text;
  for (const auto& [written, shown] : cases) {
    text.Parse(written);
    EXPECT_EQ(Characters(text), shown) << written;
  }
}

TEST(RichTextTest, AClosedTagGivesBackWhatHeldBefore) {
  RichText text;
  // The tags close out of order: </b> comes while the outer colour is still open, so c loses its
  // boldness but keeps 02CE55. The short form F80 doubles each digit to FF8800.
  text.Parse("<b><color=#02CE55>a<color=#F80>b</color></b>c</color>d");
  EXPECT_THAT(text.characters, ElementsAre(testing::FieldsAre(U'a', Color::Hex(0x02CE55), true, std::nullopt),
                                           testing::FieldsAre(U'b', Color::Hex(0xFF8800), true, std::nullopt),
                                           testing::FieldsAre(U'c', Color::Hex(0x02CE55), false, std::nullopt),
                                           testing::FieldsAre(U'd', std::nullopt, false, std::nullopt)));
}

class TextLayoutTest : public test_support::EngineTest {
 protected:
  // SetText, Arrange and Emit build on each other in this order. The returned span shows the quads
  // held in _quads, which the next Draw clears.
  std::span<const Quad> Draw(std::string_view text, const TextFormat& format, const Rect& box, TextPaint paint = {}) {
    _layout.SetText(text);
    _layout.Arrange(format, box);
    _quads.Clear();
    _layout.Emit(_quads, {}, paint);
    return _quads.Quads();
  }

  /// What the drawn glyphs cover, without their fields' margins.
  Rect Ink() const {
    // Starts inside out, so that the first quad sets both corners.
    Rect ink{Vec2(1e6), Vec2(-1e6)};
    for (const Quad& quad : _quads.Quads()) {
      ink = {glm::min(ink.min, Vec2(quad.corners[0].position)), glm::max(ink.max, Vec2(quad.corners[2].position))};
    }
    // The margin grows with the size that the text was shrunk to, not the one asked for.
    const float margin = Font::kReach * _layout.FittedSize();
    return {ink.min + margin, ink.max - margin};
  }

  /// From the top down, for a text of one letter repeated.
  std::vector<int> LineLengths() const {
    // Letters of one line share the height of their lower corner, so the height serves as the key.
    // Spaces draw no quad and are not counted.
    std::map<float, int, std::greater<>> lines;
    for (const Quad& quad : _quads.Quads()) ++lines[quad.corners[0].position.y];
    std::vector<int> lengths;
    for (const auto& [height, length] : lines) lengths.push_back(length);
    return lengths;
  }

  TextLayout _layout;
  QuadList _quads;
};

TEST_F(TextLayoutTest, AlignsInItsBox) {
  const Rect box{{100, 200}, {500, 400}};
  // The trailing space must not shift the visible letters off the centre.
  Draw("HH ", {}, box);
  EXPECT_LT(glm::distance(Ink().Center(), box.Center()), 1);

  Draw("HH", {.horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top}, box);
  EXPECT_LT(glm::distance(Vec2(Ink().min.x, Ink().max.y), box.At({0, 1})), 12);

  Draw("HH", {.horizontal = HorizontalAlign::Right, .vertical = VerticalAlign::Bottom}, box);
  EXPECT_LT(glm::distance(Vec2(Ink().max.x, Ink().min.y), box.At({1, 0})), 12);
}

TEST_F(TextLayoutTest, BreaksAtSpacesAndInsideAWordOnlyIfItMust) {
  _layout.SetText("HH HH");
  // The box is exactly as wide as "HH HH", that is four letters and a space. Five letters in a row
  // do not fit, so HHHHHH breaks into 4 and 2.
  const Rect box{{}, _layout.PreferredSize({}, 0)};
  Draw("HH HH HHH  HH\nH HHHHHH", {.wraps = true}, box);
  EXPECT_THAT(LineLengths(), ElementsAre(4, 3, 2, 1, 4, 2));
  EXPECT_FLOAT_EQ(_layout.PreferredSize({.wraps = true}, box.Width()).y, 6 * box.Height());

  Draw("HH HH HHH\nH", {}, box);
  EXPECT_THAT(LineLengths(), ElementsAre(7, 1));
  // A box without any width still gets one letter on each line, so the breaking comes to an end.
  Draw("HH", {.wraps = true}, {});
  EXPECT_THAT(LineLengths(), ElementsAre(1, 1));
}

TEST_F(TextLayoutTest, ShrinksNoFurtherThanItMustOrMay) {
  const Rect box{{}, {200, 500}};
  // Wrapping is allowed, but the single word is shrunk to the width of 200 before it is broken.
  Draw("HHHHHHHHHH", {.wraps = true, .minScale = 0.25f}, box);
  EXPECT_THAT(LineLengths(), ElementsAre(10));
  EXPECT_NEAR(Ink().Width(), 196, 4);

  Draw("HHHHHHHHHH", {.minScale = 0.9f}, box);
  // The lower bound wins over the fit: 0.9 of the usual 40 is 36, even if the text then sticks
  // out.
  EXPECT_FLOAT_EQ(_layout.FittedSize(), 36);
  Draw("H", {.minScale = 0.25f}, box);
  EXPECT_FLOAT_EQ(_layout.FittedSize(), 40);
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPointOnEitherOfItsLines) {
  // The box is centred on the origin, so the four pairs of letters lie in the four quadrants, and
  // the signs of a point choose the pair.
  Draw("HH <link=\"terms\">HH\nHH</link> <link=privacy>HH</link>", {}, Rect::Around({}, {400, 400}));
  EXPECT_EQ(_layout.LinkAt({-30, 20}), std::nullopt);
  EXPECT_EQ(_layout.LinkAt({30, 20}), "terms");
  EXPECT_EQ(_layout.LinkAt({-30, -20}), "terms");
  EXPECT_EQ(_layout.LinkAt({30, -20}), "privacy");
  EXPECT_EQ(_layout.LinkAt({30, -80}), std::nullopt);
}

TEST_F(TextLayoutTest, FacesLieOverAllOutlinesAndFadeWithTheText) {
  // Both outlines come first and both faces after them, so no outline covers a neighbour's face.
  // The red from the markup takes its opacity from the paint.
  const auto quads = Draw("H<color=red>H</color>", {}, {}, {.color = kWhite.WithAlpha(0.5f), .outlineWidth = 0.1f});
  ASSERT_EQ(quads.size(), 4);
  EXPECT_EQ(quads[1].color, kBlack.WithAlpha(0.25f));
  EXPECT_EQ(quads[2].color, kWhite.WithAlpha(0.5f));
  EXPECT_EQ(quads[3].color, Color::Hex(0xFF0000, 0.5f));
}

TEST_F(TextLayoutTest, TheFieldOfAnOIsARing) {
  const DistanceField field = Font::Default().FieldOf(Font::Default().GlyphOf('O').index);
  // Records only the changes between outside and inside along the middle row: outside, left
  // stroke, hole, right stroke, outside.
  std::vector<bool> runs{false};
  for (int column = 0; column < field.size.x; ++column) {
    const bool isInside = field.texels[field.size.y / 2 * field.size.x + column] > 127;
    if (isInside != runs.back()) runs.push_back(isInside);
  }
  EXPECT_THAT(runs, ElementsAre(false, true, false, true, false));
}

}  // namespace
}  // namespace engine
