/*
 * Builds the common pieces of the screens out of elements, images, texts and buttons. Small
 * helpers turn a tone, a style or a share of the height into sprites, formats and placements, and
 * the larger builders stack the smaller ones: each captioned, icon or price button starts as a
 * blank button, and a popup is a panel with a ribbon and an icon button. Builders with several
 * parts return references to them, so that a screen can change them later. Sizes are worked out
 * while building, so a placement must already give the right size by then.
 */
#include "content/ui/kit.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "content/models/model_parts.h"
#include "content/sounds.h"
#include "engine/ui/layout_group.h"

namespace content::kit {
namespace {

// The names must stand in the order of `Tone`, whose value is the index: `Tone::Red` is 3, so a
// button gets "frames/button_red". A tone added without a name makes `at` throw.
Asset<Sprite> TonedSprite(std::string_view kind, Tone tone) {
  constexpr std::array kNames{"green", "blue", "yellow", "red", "purple", "grey"};
  return Sprite::Load(fmt::format("frames/{}_{}", kind, kNames.at(static_cast<size_t>(tone))));
}

/// The band of the parent between two shares of its height.
Placement Band(float bottom, float top) { return {.anchorMin = {0, bottom}, .anchorMax = {1, top}}; }

// The smallest scale of 0.5 means that a text of size 42 shrinks to 21 at the least.
TextFormat FormatOf(const TextStyle& style) {
  return {.size = style.size, .horizontal = style.align, .wraps = style.wraps, .minScale = 0.5f};
}

/// The object is named after the picture.
Image& AddImage(SceneObject& parent, const Placement& placement, std::string_view picture, Image::Fields fields) {
  // The sprite is set here, over whatever the caller's fields hold. The name is the part after the
  // last slash, so "icons/gold" gives "gold". Without a slash `rfind` gives `npos`, and adding 1
  // wraps it to 0, which keeps the whole name.
  fields.sprite = Sprite::Load(picture);
  const std::string name(picture.substr(picture.rfind('/') + 1));
  return AddElement(parent, name, placement).Add<Image>(std::move(fields));
}

}  // namespace

Placement At(Vec2 position, Vec2 size) { return At(anchor::kCenter, position, size); }

Placement At(Vec2 anchor, Vec2 position, Vec2 size) { return Placement::At(anchor, position, size); }

Placement Fill(Margins margins) { return Placement::Stretched(margins); }

// The position is that of the centre, hence the half height: a gap of 20 and a height of 100 put
// the centre 70 below the parent's top, and the edges at 20 and 120. The width is relative to the
// parent's: an inset of 30 in a parent 1080 wide leaves 1020.
Placement FromTop(float gap, float height, float inset) {
  return {.anchorMin = anchor::kTopLeft,
          .anchorMax = anchor::kTopRight,
          .position = {0, -gap - height / 2},
          .sizeDelta = {-2 * inset, height}};
}

// Mirrors `FromTop`. As y points up, the centre's offset is positive here.
Placement FromBottom(float gap, float height, float inset) {
  return {.anchorMin = anchor::kBottomLeft,
          .anchorMax = anchor::kBottomRight,
          .position = {0, gap + height / 2},
          .sizeDelta = {-2 * inset, height}};
}

TextPaint LabelPaint(Color color) {
  return {.color = color, .outlineColor = palette::kInk, .outlineWidth = 0.1f, .shadowColor = palette::kInk};
}

// The style's colour goes to the letters alone; outline and shadow stay ink.
Text& AddLabel(SceneObject& parent, const Placement& placement, std::string text, const TextStyle& style) {
  return AddElement(parent, "Label", placement)
      .Add<Text>(
          {.text = std::move(text), .format = FormatOf(style), .paint = LabelPaint(style.color.value_or(kWhite))});
}

Text& AddNote(SceneObject& parent, const Placement& placement, std::string text, const TextStyle& style) {
  return AddElement(parent, "Note", placement)
      .Add<Text>({.text = std::move(text), .format = FormatOf(style), .paint = {style.color.value_or(palette::kInk)}});
}

// Differs from `AddPanel` only in the image mode, which decides whether the picture keeps its
// proportions or is cut into a border and a middle.
Image& AddIcon(SceneObject& parent, const Placement& placement, std::string_view picture, Color tint) {
  return AddImage(parent, placement, picture, {.mode = ImageMode::KeepAspect, .color = tint});
}

Image& AddPanel(SceneObject& parent, const Placement& placement, std::string_view picture, Color tint) {
  return AddImage(parent, placement, picture, {.mode = ImageMode::Sliced, .color = tint});
}

Image& AddBackdrop(SceneObject& parent, Color color) {
  return AddElement(parent, "Backdrop").Add<Image>({.color = color, .catchesPointer = true});
}

// The centre lies 14 inside the corner on both axes. Half the size is 36, so the badge stands out
// by 22.
Image& AddBadge(SceneObject& parent) {
  return AddIcon(parent, At(anchor::kTopRight, {-14, -14}, {72, 72}), "icons/exclamation");
}

Asset<Sprite> ButtonSprite(Tone tone) { return TonedSprite("button", tone); }

// The base of the other buttons, which fill in `caption`, `icon` or `price` on its `face`. Those
// references stay empty here.
ButtonParts AddBlankButton(SceneObject& parent, std::string name, const Placement& placement, Tone tone) {
  constexpr Color kDull{0.84f, 0.82f, 0.88f, 1};
  constexpr float kUsualHeight = 150;
  SceneObject& object = AddElement(parent, std::move(name), placement);
  // The button is added before its picture because its rectangle gives the height from which the
  // rim is worked out. A height of 150 gives a rim of 1; 90 would give 0.6 and is held at 0.8; 240
  // would give 1.6 and is held at 1.3. The face's margins grow by the same factor, so that it
  // stays clear of the drawn border.
  Button& button = object.Add<Button>(
      {.disabledTint = kDull, .clickSound = Shared<ButtonClick>(), .refusedSound = Shared<Denied>()});
  // A larger button has a fatter rim.
  const float rim = std::clamp(button.Rectangle().Size().y / kUsualHeight, 0.8f, 1.3f);
  return {
      .button = button,
      .background = object.Add<Image>({.sprite = ButtonSprite(tone), .mode = ImageMode::Sliced, .borderScale = rim}),
      .face = AddElement(object, "Face", Fill({16 * rim, 32 * rim, 16 * rim, 10 * rim}))};
}

ButtonParts AddButton(SceneObject& parent, std::string name, const Placement& placement, Tone tone, std::string caption,
                      float textSize) {
  ButtonParts parts = AddBlankButton(parent, std::move(name), placement, tone);
  parts.caption = AddLabel(*parts.face, Fill({.left = 10, .right = 10}), std::move(caption), {.size = textSize});
  return parts;
}

ButtonParts AddIconButton(SceneObject& parent, std::string name, const Placement& placement, Tone tone,
                          std::string_view picture, std::string caption) {
  ButtonParts parts = AddBlankButton(parent, std::move(name), placement, tone);
  // Without a caption the icon has nearly the whole face. With one it starts at 0.3 of the height,
  // just where the caption's band ends.
  parts.icon = AddIcon(*parts.face, caption.empty() ? Band(0.05f, 0.93f) : Band(0.3f, 0.96f), picture);
  if (!caption.empty()) parts.caption = AddLabel(*parts.face, Band(0.02f, 0.3f), std::move(caption));
  return parts;
}

ButtonParts AddPriceButton(SceneObject& parent, std::string name, const Placement& placement, Tone tone,
                           std::string_view currencyPicture, std::string caption) {
  constexpr float kPriceSize = 46;
  ButtonParts parts = AddBlankButton(parent, std::move(name), placement, tone);
  // The row fills the face, or its lower 0.56 when a caption takes the band above.
  SceneObject& row = AddElement(*parts.face, "Price", Band(0, caption.empty() ? 1 : 0.56f));
  // The group lays out the icon and the amount, so neither is given a position of its own.
  row.Add<LayoutGroup>({.orientation = Orientation::Horizontal, .spacing = 10});
  parts.icon = AddIcon(row, At({}, {54, 54}), currencyPicture);
  // Starts with no width and takes it from the text, so that a longer price gets more room in the
  // row.
  parts.price = AddElement(row, "Amount", At({}, {0, kPriceSize}))
                    .Add<Text>({.text = "0", .format = {kPriceSize}, .paint = LabelPaint(kWhite), .fitsWidth = true});
  if (!caption.empty()) parts.caption = AddLabel(*parts.face, Band(0.56f, 0.96f), std::move(caption), {.size = 36});
  return parts;
}

// The height follows from the sprite: one 100 high makes a ribbon of 125. The border is scaled by
// the same 1.25, which keeps the ends in proportion. The deeper margin below lifts the title above
// the middle of the banner.
Text& AddRibbon(SceneObject& parent, Vec2 anchor, Vec2 position, float width, Tone tone, std::string title) {
  constexpr float kScale = 1.25f;
  const Asset<Sprite> sprite = TonedSprite("ribbon", tone);
  SceneObject& ribbon = AddElement(parent, "Ribbon", At(anchor, position, {width, sprite->Size().y * kScale}));
  ribbon.Add<Image>({.sprite = sprite, .mode = ImageMode::Sliced, .borderScale = kScale});
  return AddLabel(ribbon, Fill({.left = 100, .bottom = 40, .right = 100, .top = 8}), std::move(title), {kTitleSize});
}

PopupParts AddPopupFrame(SceneObject& parent, const Placement& placement, std::string title, Tone tone) {
  constexpr Margins kRim{.left = 56, .bottom = 80, .right = 56, .top = 120};
  constexpr float kWidestRibbon = 720;
  constexpr float kCornerRoom = 110;

  Image& panel = AddPanel(parent, placement, "frames/panel");
  // `AddPanel` leaves this unset, and without it a press beside the buttons would not be caught by
  // the panel.
  panel.SetCatchesPointer(true);
  SceneObject& frame = panel.Object();
  // Leaves 110 free on either side for the corners, up to the widest ribbon: a panel 800 wide gets
  // 580, one 1000 wide gets 720 instead of 780. The panel must be wider than 220 for any ribbon to
  // remain.
  const float ribbonWidth = std::min(kWidestRibbon, panel.Rectangle().Size().x - 2 * kCornerRoom);
  const Placement corner = At(anchor::kTopRight, {-38, -30}, {120, 128});
  // Braced initialisers run in order, so the body, the ribbon and the close button become children
  // in this order.
  return {.frame = frame,
          .body = AddElement(frame, "Body", Fill(kRim)),
          .title = AddRibbon(frame, anchor::kTop, {0, -25}, ribbonWidth, tone, std::move(title)),
          .close = AddIconButton(frame, "Close", corner, Tone::Red, "icons/close").button};
}

Text& AddSpeechBubble(SceneObject& parent, const Placement& placement, std::string text, float textSize) {
  SceneObject& bubble = AddPanel(parent, placement, "frames/bubble").Object();
  // The tail's centre is 12 below the edge and its half height 24, so it reaches 36 below and
  // overlaps the bubble by 12.
  AddIcon(bubble, At(anchor::kBottom, {0, -12}, {64, 48}), "frames/bubble_tail");
  return AddNote(bubble, Fill({28, 28, 28, 18}), std::move(text), {.size = textSize, .wraps = true});
}

// All parts scale with the height in `sizeDelta`, which is the true height only if the placement
// does not stretch vertically. At 84 the icon is 105 wide with its centre about 30 from the left
// end, so it stands out by some 22; the amount starts at 84 and has a size of about 50.
CounterParts AddCounter(SceneObject& parent, const Placement& placement, std::string_view picture) {
  constexpr std::string_view kPill = "frames/pill";
  const float height = placement.sizeDelta.y;
  // The border grows and shrinks with the height, so that the ends stay half circles.
  const float borderScale = height / Sprite::Load(kPill)->Size().y;
  // Goes to `AddImage` directly, as `AddPanel` has no way to pass a border scale.
  SceneObject& pill =
      AddImage(parent, placement, kPill, {.mode = ImageMode::Sliced, .borderScale = borderScale}).Object();
  return {.pill = pill,
          .icon = AddIcon(pill, At(anchor::kLeft, {0.36f * height, 0}, Vec2(1.25f * height)), picture),
          .amount = AddLabel(pill, Fill({.left = height, .right = 0.3f * height}), "0", {.size = 0.6f * height})};
}

// The knob's centre travels 52 to either side of the middle. With a half width of 56 it reaches
// 108, which is 4 past the track's end, and it stands out by 8 above and below.
SwitchParts AddSwitch(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position) {
  constexpr Vec2 kTrackSize{208, 96};
  constexpr Vec2 kKnobSize{112, 112};
  constexpr Vec2 kTravel{52, 0};

  SceneObject& track = AddIcon(parent, At(anchor, position, kTrackSize), "frames/switch_off").Object();
  // `AddIcon` has named the object after its picture, so the caller's name replaces that.
  track.SetName(std::move(name));
  const SwitchParts parts{.button = track.Add<Button>({.clickSound = Shared<ButtonClick>()}),
                          .fill = AddImage(track, Fill(), "frames/switch_on", {.mode = ImageMode::FilledHorizontal}),
                          .onPosition = AddElement(track, "On", At(kTravel, {})),
                          .offPosition = AddElement(track, "Off", At(-kTravel, {})),
                          .onKnob = AddIcon(track, At(kTravel, kKnobSize), "frames/knob_on").Object(),
                          .offKnob = AddIcon(track, At(kTravel, kKnobSize), "frames/knob_off").Object()};
  // Both knobs were put at the "on" place, so the one for "off" must be hidden to show a switch
  // that is on.
  parts.offKnob->SetActive(false);
  return parts;
}

}  // namespace content::kit
