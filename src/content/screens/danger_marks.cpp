#include "content/screens/danger_marks.h"

#include "app_shell/hud/wall_danger_controller.h"
#include "app_shell/hud/wall_danger_mark.h"
#include "content/models/model_parts.h"
#include "content/screens/screens.h"
#include "content/sounds.h"
#include "content/ui/kit.h"
#include "engine/ui/canvas.h"

namespace content {
namespace {

using namespace kit;

/// One row further in than the pins of the fights, which may point the same way: clear of them, of the scoreboard, the
/// timer and the castle button.
constexpr Margins kSignRoom{.left = 300, .bottom = 500, .right = 300, .top = 780};

app_shell::WallDangerMark& AddMark(SceneObject& layer) {
  constexpr float kBarHeight = 52;
  constexpr float kRim = 6;
  /// That of "frames/outline", in its own pixels.
  constexpr float kRimBorder = 44;
  constexpr float kSignSize = 116;
  SceneObject& mark = AddElement(layer, "Mark");
  SceneObject& bar = AddElement(mark, "Bar", At(anchor::kBottomLeft, {}, Vec2(kBarHeight)));
  AddPanel(bar, Fill(Margins::All(kRim)), "frames/rounded", palette::kRed);
  // The kit's white rim in ink, as thin as the bar allows.
  AddElement(bar, "Rim")
      .Add<Image>({.sprite = Sprite::Load("frames/outline"),
                   .mode = ImageMode::Sliced,
                   .borderScale = kBarHeight / 2 / kRimBorder});
  SceneObject& sign = AddElement(mark, "Sign", At(anchor::kBottomLeft, {}, Vec2(kSignSize)));
  SceneObject& pointer = AddElement(sign, "Pointer");
  AddIcon(pointer, At({kSignSize * 0.62f, 0}, Vec2(kSignSize * 0.6f)), "icons/arrow_right", palette::kRed);
  AddIcon(sign, Fill(), "icons/exclamation");
  mark.SetActive(false);
  return mark.Add<app_shell::WallDangerMark>({.bar = bar.Get<RectTransform>(),
                                              .barGroup = bar.Add<CanvasGroup>({}),
                                              .sign = sign.Get<RectTransform>(),
                                              .pointer = pointer,
                                              .edge = kSignRoom});
}

}  // namespace

void BuildDangerMarks(SceneObject& panel) {
  constexpr int kWallsOfARing = 4;
  SceneObject& layer = AddElement(panel, "WallDanger");
  app_shell::WallDangerController::Fields fields{.alarm = Shared<Alarm>()};
  for (int wall = 0; wall < kWallsOfARing; ++wall) fields.marks.emplace_back(AddMark(layer));
  layer.Add<app_shell::WallDangerController>(std::move(fields));
  // The battle goes on behind the popups, which would hide the walls.
  layer.Add<Canvas>({.sortingOrder = static_cast<int>(Depth::Warnings)});
}

}  // namespace content
