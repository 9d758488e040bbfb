/*
 * Builds the hand and the captioned plate that hint views are assembled from.
 */
#include "content/tutorial/hint_parts.h"

#include "engine/ui/layout_group.h"

namespace content {

SceneObject& AddHand(SceneObject& parent, Vec2 position) {
  constexpr float kSize = 170;
  // With the pivot at the fingertip, `position` is where the finger points, whatever the size.
  return kit::AddIcon(parent, {.pivot = kit::kFingertip, .position = position, .sizeDelta = Vec2(kSize)}, "icons/hand")
      .Object();
}

Text& AddCaption(SceneObject& parent, Vec2 position, std::string text) {
  constexpr float kTextSize = 56;
  SceneObject& plate = kit::AddPanel(parent, kit::At(position, {}), "frames/panel_dark").Object();
  // Starts without a size: the text fits its words, and the plate then fits the text plus this
  // padding.
  plate.Add<LayoutGroup>({.padding = {44, 24, 44, 20}, .fitsWidth = true, .fitsHeight = true});
  return AddElement(plate, "Caption", kit::At({}, {}))
      .Add<Text>({.text = std::move(text),
                  .format = {.size = kTextSize},
                  .paint = kit::LabelPaint(kWhite),
                  .fitsWidth = true,
                  .fitsHeight = true});
}

}  // namespace content
