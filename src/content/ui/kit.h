#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/layer.h"
#include "content/ui/palette.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

/// The pieces that every screen is built from, in the units of a 1080x1920 canvas with y up. Each builder adds a last
/// child to `parent`. A picture is named as for `Sprite::Load`, such as "icons/gold".
namespace content::kit {

// Places

/// With its centre that far from the parent's.
Placement At(Vec2 position, Vec2 size);
/// With its centre that far from a point of the parent.
Placement At(Vec2 anchor, Vec2 position, Vec2 size);
Placement Fill(Margins margins = {});
/// As wide as the parent but for `inset` on either side, starting `gap` below its top.
Placement FromTop(float gap, float height, float inset = 0);
Placement FromBottom(float gap, float height, float inset = 0);

// Texts

inline constexpr float kTitleSize = 72;
inline constexpr float kButtonSize = 56;
inline constexpr float kBodySize = 42;
inline constexpr float kSmallSize = 32;

/// A text shrinks, down to half its size, to stay in its rectangle.
struct TextStyle {
  float size = kBodySize;
  /// None for white on a label and for ink on a note.
  std::optional<Color> color;
  HorizontalAlign align = HorizontalAlign::Center;
  bool wraps = false;
};

/// Outlined and shadowed, so that it reads on any ground.
TextPaint LabelPaint(Color color);
Text& AddLabel(SceneObject& parent, const Placement& placement, std::string text, const TextStyle& style = {});
/// Plain, for a light ground.
Text& AddNote(SceneObject& parent, const Placement& placement, std::string text, const TextStyle& style = {});

// Pictures

/// The pivot that puts the fingertip of "icons/hand" on a point.
inline constexpr Vec2 kFingertip{0.38f, 0.95f};

/// Keeps its shape. These are drawn in white and grey, to be tinted: "icons/castle", "icons/shield", "frames/disc",
/// "frames/ring", "frames/medallion" and all of "effects/".
Image& AddIcon(SceneObject& parent, const Placement& placement, std::string_view picture, Color tint = kWhite);
/// Stretches, keeping its border: "frames/panel", "frames/panel_dark", "frames/well", "frames/card_white" (also gold,
/// blue and grey), "frames/pill"; and to be tinted, "frames/rounded" and "frames/outline".
Image& AddPanel(SceneObject& parent, const Placement& placement, std::string_view picture, Color tint = kWhite);
/// Covers the parent and catches every press.
Image& AddBackdrop(SceneObject& parent, Color color = palette::kDim);
/// The red exclamation mark, on the parent's upper right corner.
Image& AddBadge(SceneObject& parent);

// Buttons

/// The colour of a button or a ribbon.
enum class Tone { Green, Blue, Yellow, Red, Purple, Grey };

Asset<Sprite> ButtonSprite(Tone tone);

struct ButtonParts {
  Ref<Button> button;
  Ref<Image> background;
  /// The top of the button, above its darker lower edge: the parent of what it shows.
  Ref<SceneObject> face;
  /// These are empty on a button that has none.
  Ref<Text> caption;
  Ref<Image> icon;
  Ref<Text> price;
};

/// With nothing on its face. A button sinks under the finger and is dull while it is not interactable.
ButtonParts AddBlankButton(SceneObject& parent, std::string name, const Placement& placement, Tone tone);
ButtonParts AddButton(SceneObject& parent, std::string name, const Placement& placement, Tone tone, std::string caption,
                      float textSize = kButtonSize);
/// A caption goes below the icon.
ButtonParts AddIconButton(SceneObject& parent, std::string name, const Placement& placement, Tone tone,
                          std::string_view picture, std::string caption = {});
/// A currency's icon beside an amount, which starts as "0". A caption goes above them.
ButtonParts AddPriceButton(SceneObject& parent, std::string name, const Placement& placement, Tone tone,
                           std::string_view currencyPicture, std::string caption = {});

// Frames

/// A banner of that width, centred on a point. The text's parent is the banner.
Text& AddRibbon(SceneObject& parent, Vec2 anchor, Vec2 position, float width, Tone tone, std::string title);

struct PopupParts {
  /// Catches the presses on it.
  Ref<SceneObject> frame;
  /// The free room inside: 112 narrower and 200 lower than the frame.
  Ref<SceneObject> body;
  Ref<Text> title;
  Ref<Button> close;
};

/// A panel with a title ribbon and a close button, which stand out by 60 above it. At most 1000 wide.
PopupParts AddPopupFrame(SceneObject& parent, const Placement& placement, std::string title, Tone tone = Tone::Yellow);

/// Its tail points 36 below the middle of its lower edge. The text's parent is the bubble.
Text& AddSpeechBubble(SceneObject& parent, const Placement& placement, std::string text, float textSize = kBodySize);

// Gauges

struct CounterParts {
  Ref<SceneObject> pill;
  Ref<Image> icon;
  Ref<Text> amount;
};

inline constexpr Vec2 kCounterSize{280, 84};

/// A dark pill with an icon on its left end, for a currency or a time. It needs a fixed height.
CounterParts AddCounter(SceneObject& parent, const Placement& placement, std::string_view picture);

struct SwitchParts {
  Ref<Button> button;
  /// Filled from the left.
  Ref<Image> fill;
  /// Where the knobs stand in either state.
  Ref<SceneObject> onPosition;
  Ref<SceneObject> offPosition;
  Ref<SceneObject> onKnob;
  Ref<SceneObject> offKnob;
};

/// The parts of a switch that is on, centred on a point; the caller moves them. It is about 210 by 110.
SwitchParts AddSwitch(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position);

}  // namespace content::kit
