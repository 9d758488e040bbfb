/*
 * Builds a screen canvas that holds a gold badge and a panel with two unit buttons, and a second
 * canvas that stands in the world. Badges are put together from a sliced frame, an icon and a
 * label, each a child object with its own placement. The world label reads the main camera, so a
 * camera must be in the scene before the HUD is built.
 */
#include "host/trial/trial_hud.h"

#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace trial {
namespace {

using namespace engine;

SceneObject& AddPicture(SceneObject& parent, std::string_view sprite, const Placement& placement, ImageMode mode) {
  SceneObject& picture = AddElement(parent, "Picture", placement);
  picture.Add<Image>({.sprite = Sprite::Load(sprite), .mode = mode});
  return picture;
}

void AddLabel(SceneObject& parent, std::string text, float size, Margins margins = {}) {
  constexpr TextPaint kOutlined{.outlineColor = Color::Hex(0x2A2048), .outlineWidth = 0.1f};
  AddElement(parent, "Label", Placement::Stretched(margins)).Add<Text>({std::move(text), {.size = size}, kOutlined});
}

// Hands back the frame, not the icon or the label, so that a button added to the result belongs to
// the whole badge.
SceneObject& AddBadge(SceneObject& parent, std::string_view frame, std::string_view icon, std::string text,
                      const Placement& placement) {
  SceneObject& badge = AddPicture(parent, frame, placement, ImageMode::Sliced);
  AddPicture(badge, icon, Placement::At(anchor::kLeft, {70, 4}, {96, 96}), ImageMode::KeepAspect);
  AddLabel(badge, std::move(text), 56, {.left = 100, .bottom = 8});
  return badge;
}

void AddWorldLabel() {
  SceneObject& sign = Scene::Create("Sign");
  sign.Add<RectTransform>({.sizeDelta = {300, 100}});
  // At a scale of 0.02 the canvas of 300 by 100 measures 6 by 2 units in the world. The rotation
  // is taken from the camera once, so the sign squarely faces the view of this moment and does not
  // turn when the camera is moved later.
  sign.SetLocal({{-9, 3.5f, 17}, Camera::Main()->Object().Rotation(), Vec3(0.02f)});
  sign.Add<Canvas>({.space = CanvasSpace::World});
  AddLabel(sign, "+100", 80);
}

}  // namespace

void BuildHud() {
  SceneObject& screen = Scene::Create("Hud");
  screen.Add<RectTransform>();
  screen.Add<Canvas>();
  AddBadge(screen, "frames/pill", "icons/gold", "1.2K", Placement::At(anchor::kTopRight, {-200, -100}, {320, 104}));

  SceneObject& panel =
      AddPicture(screen, "frames/panel", Placement::At(anchor::kBottom, {0, 200}, {960, 340}), ImageMode::Sliced);
  AddLabel(panel, "Call for <color=#FFD84A>help</color>!", 60, {.bottom = 170});
  AddBadge(panel, "frames/button_green", "units/giant", "Giant",
           Placement::At(anchor::kBottom, {-215, 130}, {400, 140}))
      .Add<Button>();
  AddBadge(panel, "frames/button_blue", "units/archer", "Archer",
           Placement::At(anchor::kBottom, {215, 130}, {400, 140}))
      .Add<Button>();
  AddWorldLabel();
}

}  // namespace trial
