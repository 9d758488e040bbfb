/*
 * Builds the parts of the HUD that lead to the fights and to the castle, and attaches the
 * components that run them. The castle button is made on the spot and its click bound to its
 * behaviour. A pin is registered as a template, with BuildPin as its recipe, and the controller
 * gets that template along with the area that is to hold the pins.
 */
#include "content/screens/camera_aids.h"

#include "app_shell/hud/castle_button_behaviour.h"
#include "app_shell/hud/combat_indicator.h"
#include "app_shell/hud/combat_indicator_controller.h"
#include "content/models/model_parts.h"
#include "content/sounds.h"
#include "content/ui/kit.h"
#include "engine/scene/resources.h"

namespace content {
namespace {

using namespace kit;

void BuildPin(SceneObject& root) {
  root.Add<RectTransform>(At(anchor::kBottomLeft, {}, Vec2(170)));
  SceneObject& main = AddElement(root, "Main");
  // The arrow sits 76 units to the right of the pointer's middle, so turning the pointer swings it
  // around the medallion, whose radius is 64.
  SceneObject& pointer = AddElement(main, "Pointer");
  AddIcon(pointer, At({76, 0}, Vec2(76)), "icons/arrow_right");
  AddIcon(main, At({}, Vec2(128)), "frames/medallion", palette::kRed);
  AddIcon(main, At({}, Vec2(84)), "icons/swords");
  // The root is itself the button, which is added while the indicator's fields are filled and so
  // exists before the indicator.
  root.Add<app_shell::CombatIndicator>(
      {.pin = pointer, .main = main, .button = root.Add<Button>({.clickSound = Shared<ButtonClick>()})});
}

}  // namespace

void BuildCombatPins(SceneObject& panel) {
  SceneObject& area = AddElement(panel, "CombatPins", Fill({.left = 140, .bottom = 340, .right = 140, .top = 620}));
  area.Add<app_shell::CombatIndicatorController>(
      {.indicatorTemplate = Resources::AddTemplate("Screens/CombatPin", BuildPin), .parent = area});
}

void BuildCastleButton(SceneObject& panel) {
  SceneObject& holder = AddElement(panel, "CastleButton", At(anchor::kBottomRight, {-136, 140}, {200, 208}));
  const ButtonParts parts = AddIconButton(holder, "Button", Fill(), Tone::Blue, "icons/castle", "Castle");
  auto& behaviour = holder.Add<app_shell::CastleButtonBehaviour>({.button = parts.button});
  parts.button->Clicked().Add(&behaviour, &app_shell::CastleButtonBehaviour::OnButtonClick);
}

}  // namespace content
