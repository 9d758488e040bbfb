#include "app_shell/tutorial/text_places.h"

#include <algorithm>

#include "app_shell/tutorial/aiming.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/wall_section.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace app_shell {

std::optional<Span> FieldOnScreen(const battle::ActorController& side) {
  constexpr float kTowerTop = 4;     // World units: the roofs of the ring's corners.
  constexpr float kHandReach = 165;  // Canvas units: a pointing hand hangs below its fingertip.
  const Ref<battle::CastleWallController> ring = side.WallController();
  if (!ring) return {};
  std::optional<Span> field;
  for (const Ref<battle::WallSection>& corner : ring->Corners()) {
    if (!corner) return {};
    for (const float height : {0.0f, kTowerTop}) {
      const float y = ScreenPointOf(corner->Object().Position() + kUp * height).y;
      field = field ? Span{std::min(field->low, y), std::max(field->high, y)} : Span{y, y};
    }
  }
  if (!field || field->high < 0 || field->low > static_cast<float>(Screen::Height())) return {};
  field->low -= kHandReach * Canvas::ScreenScale();
  return field;
}

TextRoom RoomOnScreen() {
  // In canvas units.
  constexpr float kHudRoom = 300;  // The counters and the scoreboard's two rows.
  constexpr float kEdgeRoom = 24;
  constexpr float kGap = 24;
  constexpr float kCaptionRoom = 190;
  const float scale = Canvas::ScreenScale();
  return {.open = {kEdgeRoom * scale, static_cast<float>(Screen::Height()) - kHudRoom * scale},
          .gap = kGap * scale,
          .caption = kCaptionRoom * scale};
}

std::optional<float> CaptionHeight(Span field, const TextRoom& room, Span extent) {
  if (const float below = field.low - room.gap - extent.high; below + extent.low >= room.open.low) return below;
  if (const float above = field.high + room.gap - extent.low; above + extent.high <= room.open.high) return above;
  return {};
}

std::optional<float> BannerHeight(Span field, const TextRoom& room, float height) {
  if (const Span above{field.high + room.gap, room.open.high}; above.Length() >= height) {
    return (above.low + above.high) / 2;
  }
  const float below = field.low - 2 * room.gap - room.caption - height / 2;
  if (below - height / 2 >= room.open.low) return below;
  return {};
}

}  // namespace app_shell
