/*
 * Works out where the tutorial's moving texts can stand without covering other things on the
 * screen. One group of functions measures the rows that the field, the king's bubble, the banner
 * and a marker take up, and TakenRows gathers those that a given text must avoid. FreeHeights
 * turns such rows into the heights left for a text's middle. CaptionHeight and BannerHeight choose
 * among these by their own preferences and fall back to NearestHeight, which disregards the field.
 */
#include "app_shell/tutorial/text_places.h"

#include <algorithm>

#include "app_shell/hud/success_words_element.h"
#include "app_shell/panels/in_game_panel.h"
#include "app_shell/tutorial/aiming.h"
#include "app_shell/tutorial/hints/tutorial_controller.h"
#include "battle/camera/camera_controller.h"
#include "battle/feedback/text_bubble_behaviour.h"
#include "battle/sides/actor_controller.h"
#include "battle/sides/king_behaviour.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/wall_section.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace app_shell {
namespace {

/// The highest of the heights at or below `limit`.
std::optional<float> HighestUpTo(std::span<const Span> free, float limit) {
  // Needs the spans in rising order, as a later match replaces an earlier one. With 24 to 300 and
  // 500 to 900 free, a limit of 600 gives 600, and a limit of 400 gives 300.
  std::optional<float> best;
  for (const Span& heights : free) {
    if (heights.low <= limit) best = std::min(heights.high, limit);
  }
  return best;
}

/// The lowest of the heights at or above `limit`.
std::optional<float> LowestFrom(std::span<const Span> free, float limit) {
  // Also needs rising order, since the first match wins. With the same spans, a limit of 400
  // passes over the first and gives 500.
  for (const Span& heights : free) {
    if (heights.high >= limit) return std::max(heights.low, limit);
  }
  return {};
}

std::optional<float> Nearest(std::span<const Span> free, float wanted) {
  std::optional<float> best;
  for (const Span& heights : free) {
    const float height = std::clamp(wanted, heights.low, heights.high);
    // On a tie the earlier span wins: 400 lies as far from 300 as from 500, and the result is 300.
    if (!best || std::abs(height - wanted) < std::abs(*best - wanted)) best = height;
  }
  return best;
}

std::vector<Span> With(std::span<const Span> taken, std::initializer_list<Span> more) {
  std::vector<Span> all(taken.begin(), taken.end());
  all.insert(all.end(), more);
  return all;
}

}  // namespace

std::optional<Span> FieldOnScreen(const battle::ActorController& side) {
  constexpr float kTowerTop = 4;     // World units: the roofs of the ring's corners.
  constexpr float kHandReach = 165;  // Canvas units: a pointing hand hangs below its fingertip.
  const Ref<battle::CastleWallController> ring = side.WallController();
  if (!ring) return {};
  std::optional<Span> field;
  for (const Ref<battle::WallSection>& corner : ring->Corners()) {
    // A ring with a corner missing would yield too small a field, so it yields none.
    if (!corner) return {};
    for (const float height : {0.0f, kTowerTop}) {
      const float y = ScreenPointOf(corner->Object().Position() + kUp * height).y;
      field = field ? Span{std::min(field->low, y), std::max(field->high, y)} : Span{y, y};
    }
  }
  // Tested before the hand's room is added, so a field whose hand room alone reaches into the
  // screen does not count.
  if (!field || field->high < 0 || field->low > static_cast<float>(Screen::Height())) return {};
  field->low -= kHandReach * Canvas::ScreenScale();
  return field;
}

std::optional<Span> BubbleOnScreen(const battle::KingBehaviour& king) {
  const Ref<battle::TextBubbleBehaviour> bubble = king.Object().GetInChildren<battle::TextBubbleBehaviour>();
  // The canvas may be switched off while the king is silent, and its size is wanted even then.
  const Ref<Canvas> canvas = bubble ? bubble->Object().GetInChildren<Canvas>(Inactive::Include) : nullptr;
  if (!canvas) return {};
  // In canvas units from the tip of its tail, which stands at the canvas's origin.
  Rect shown{};
  for (const SceneObject* part : canvas->Object().Children()) {
    const Ref<RectTransform> rectangle = part->Get<RectTransform>();
    if (!rectangle) continue;
    const Rect local = rectangle->LocalRect();
    const Vec2 place(part->LocalPosition());
    // Starting from an empty rectangle at the origin, the result always includes the tip of the
    // tail.
    shown = {glm::min(shown.min, place + local.min), glm::max(shown.max, place + local.max)};
  }
  const Vec3 tip = battle::CameraController::MainCamera()->WorldToScreenPoint(bubble->Object().Position());
  const Rect onScreen{Vec2(tip) + shown.min * Canvas::ScreenScale(), Vec2(tip) + shown.max * Canvas::ScreenScale()};
  const Rect screen{{}, Vec2(Screen::Width(), Screen::Height())};
  if (tip.z <= 0 || onScreen.Intersection(screen).IsEmpty()) return {};
  // What is cut by an edge of the screen is pushed back, and out of the HUD, as far as it takes.
  const Span open = RoomOnScreen().open;
  const float height = onScreen.Height();
  // Covers both the place as measured and the place after the push. With the room open from 24 to
  // 1000, a bubble at 950 to 1050 takes 900 to 1050, and one at -40 to 60 takes -40 to 124.
  return Span{std::min(onScreen.min.y, open.high - height), std::max(onScreen.max.y, open.low + height)};
}

std::optional<Span> BannerOnScreen(const SuccessWordsElement& banner) {
  const Ref<Text> words = banner.Object().GetInChildren<Text>();
  // Words scaled down to nothing are not showing and take no rows.
  if (!words || words->Object().LocalScale().y <= 0) return {};
  const float middle = words->Object().Position().y;
  const float height = banner.TextHeight();
  return Span{middle - height / 2, middle + height / 2};
}

std::optional<Span> RowsOnScreen(const SceneObject& element) {
  std::optional<Span> rows;
  for (const Ref<RectTransform>& part : element.GetAllInChildren<RectTransform>()) {
    const Rect shown = part->ScreenRect();
    // An empty rectangle draws nothing, yet its position could still stretch the rows.
    if (shown.IsEmpty()) continue;
    rows = rows ? Span{std::min(rows->low, shown.min.y), std::max(rows->high, shown.max.y)}
                : Span{shown.min.y, shown.max.y};
  }
  return rows;
}

std::vector<Span> TakenRows(MovingText text, const battle::ActorController& player, const Ref<SceneObject>& marker,
                            float bounce) {
  std::vector<Span> taken;
  const auto take = [&taken](std::optional<Span> rows) {
    if (rows) taken.push_back(*rows);
  };
  if (const Ref<battle::KingBehaviour> king = player.Castle()->King()) take(BubbleOnScreen(*king));
  if (const std::optional<Span> rows = marker && marker->IsActive() ? RowsOnScreen(*marker) : std::nullopt) {
    const float reach = bounce * Canvas::ScreenScale();
    take(Span{rows->low - reach, rows->high + reach});
  }
  const Ref<TutorialController> overlay = TutorialController::Instance();
  const Ref<TutorialBase> hint = overlay ? overlay->ActiveTutorial() : nullptr;
  // A caption must not make way for itself, or its own present place would push it off. The banner
  // is left out below for the same reason.
  if (text != MovingText::Caption && hint) {
    const Rect caption = hint->CaptionRect();
    take(Span{caption.min.y, caption.max.y});
  }
  const Ref<InGamePanel> panel = InGamePanel::Active();
  if (text != MovingText::Banner && panel) take(BannerOnScreen(panel->Banner()));
  return taken;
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

std::vector<Span> FreeHeights(const TextRoom& room, Span extent, std::span<const Span> taken) {
  std::vector<Span> free;
  // Shrinks the room by the text's own reach: open from 24 to 780, a text of 20 either way may
  // have its middle at 44 to 760. A text taller than the room leaves the list empty.
  if (const Span all{room.open.low - extent.low, room.open.high - extent.high}; all.Length() >= 0) free.push_back(all);
  for (const Span& other : taken) {
    // The heights at which the text would come closer than the gap. For rows 300 to 400, a gap of
    // 24 and a reach of 20 this is 256 to 444, which splits 44 to 760 into 44 to 256 and 444 to
    // 760.
    const Span banned{other.low - room.gap - extent.high, other.high + room.gap - extent.low};
    std::vector<Span> left;
    for (const Span& heights : free) {
      if (banned.high <= heights.low || banned.low >= heights.high) {
        left.push_back(heights);
        continue;
      }
      // Touching is no overlap.
      if (heights.low <= banned.low) left.push_back({heights.low, banned.low});
      if (banned.high <= heights.high) left.push_back({banned.high, heights.high});
    }
    free = std::move(left);
  }
  // HighestUpTo and LowestFrom count on this order.
  std::ranges::sort(free, {}, &Span::low);
  return free;
}

std::optional<float> NearestHeight(const TextRoom& room, Span extent, std::span<const Span> taken, float wanted) {
  return Nearest(FreeHeights(room, extent, taken), wanted);
}

std::optional<float> CaptionHeight(Span field, const TextRoom& room, Span extent, std::span<const Span> taken) {
  // The text's top edge ends one gap under the field. For a field from 400 to 700, a gap of 24 and
  // a reach of 30, that is a middle at 346, and the matching height above is 754.
  const float below = field.low - room.gap - extent.high;
  const std::vector<Span> free = FreeHeights(room, extent, With(taken, {field}));
  if (const std::optional<float> height = HighestUpTo(free, below)) return height;
  if (const std::optional<float> height = LowestFrom(free, field.high + room.gap - extent.low)) return height;
  // Here the field is no longer among the taken rows: the caption may cover it, but still avoids
  // the other texts.
  return NearestHeight(room, extent, taken, below);
}

std::optional<float> BannerHeight(Span field, const TextRoom& room, float height, std::span<const Span> taken) {
  const Span extent{-height / 2, height / 2};
  std::optional<Span> above;
  for (const Span& heights : FreeHeights(room, extent, With(taken, {field}))) {
    // The field is among the taken rows, so a free span lies wholly above or wholly below it. Of
    // two equally long ones, the lower is kept.
    if (heights.low > field.high && (!above || heights.Length() > above->Length())) above = heights;
  }
  if (above) return (above->low + above->high) / 2;
  // Kept free even if no caption shows. With the field's lower edge at 600, a gap of 24 and a
  // caption of 190, it reaches down to 386, and a banner 80 high gets its middle at 322 or lower.
  const Span captionRoom{field.low - room.gap - room.caption, field.low};
  const float below = captionRoom.low - room.gap - extent.high;
  if (const auto middle = HighestUpTo(FreeHeights(room, extent, With(taken, {field, captionRoom})), below)) {
    return middle;
  }
  return NearestHeight(room, extent, taken, below);
}

}  // namespace app_shell
