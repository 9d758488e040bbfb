/*
 * Builds the battle's haptics and its floating texts, one kind placed in the world and one on the
 * screen. Both kinds are registered as templates under a path and share the same row of icon and
 * text. The controller is handed the two templates by those paths, so they have to be registered
 * before it is built.
 */
#include "content/battle/feedback.h"

#include "battle/feedback/floating_text_behaviour.h"
#include "battle/feedback/floating_text_controller.h"
#include "battle/feedback/haptic_controller.h"
#include "content/battle/screen_sized.h"
#include "content/ui/kit.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "foundation/helpers/billboard.h"
#include "game_data/models/data_assets.h"

namespace content {
namespace {

constexpr const char* kWorldTextPath = "FloatingTexts/WorldText";
constexpr const char* kScreenTextPath = "FloatingTexts/ScreenText";

/// An icon and a text side by side, centred on the root.
void AddFloatingRow(SceneObject& root, SceneObject& canvas, float drift) {
  constexpr float kHeight = 48;
  SceneObject& row = AddElement(canvas, "Row", kit::At({}, Vec2(kHeight)));
  // The row and its text both fit their width, so the icon and text stay centred together however
  // long the text gets.
  row.Add<LayoutGroup>({.orientation = Orientation::Horizontal, .spacing = 6, .fitsWidth = true});
  Image& icon = kit::AddIcon(row, kit::At({}, Vec2(kHeight)), "icons/gold");
  Text& text = AddElement(row, "Text", kit::At({}, Vec2(kHeight)))
                   .Add<Text>({.format = {.size = 42}, .paint = kit::LabelPaint(kWhite), .fitsWidth = true});
  root.Add<battle::FloatingTextBehaviour>({.text = text, .image = icon, .drift = drift});
}

void BuildWorldText(SceneObject& root) {
  constexpr float kLift = 56;  // Up the screen, clear of whoever made the gain: the income would hide the king.
  constexpr float kDrift = 52;
  root.Add<foundation::Billboard>();
  root.Add<ScreenSized>();
  SceneObject& canvas = AddElement(root, "Canvas", kit::At({0, kLift}, {}));
  // Without a depth test the text shows through whatever stands in front of it.
  canvas.Add<Canvas>({.space = CanvasSpace::World, .sortingOrder = 10, .isDepthTested = false});
  AddFloatingRow(root, canvas, kDrift);
  // From above, a rise in the world hardly shows. This makes room for the text that follows a second later.
  const PartTrack drift{.part = "Canvas", .offset = {{0, {}}, {2, kUp * kDrift, Ease::OutQuad}}};
  root.Add<Animator>({.states = {{.name = "Drift", .length = 2, .tracks = {drift}}}});
}

void BuildScreenText(SceneObject& root) {
  root.Add<RectTransform>(kit::At({}, {}));
  // The root is its own canvas element here, as the controller's object carries the Canvas. With
  // no drift it needs no Animator either.
  AddFloatingRow(root, root, 0);
}

}  // namespace

void AddFeedbackTemplates() {
  Resources::AddTemplate(kWorldTextPath, BuildWorldText);
  Resources::AddTemplate(kScreenTextPath, BuildScreenText);
}

void BuildFeedback() {
  Scene::Create("HapticController").Add<battle::HapticController>();
  SceneObject& texts = Scene::Create("FloatingTextController");
  texts.Add<RectTransform>();
  texts.Add<Canvas>();
  texts.Add<battle::FloatingTextController>({.worldPositionText = Resources::LoadTemplate(kWorldTextPath),
                                             .screenPositionText = Resources::LoadTemplate(kScreenTextPath),
                                             .iconMatchData = game_data::DataAssets::CurrencyIcons()});
}

}  // namespace content
