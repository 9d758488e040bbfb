#pragma once

#include <optional>

#include "app_shell/layer.h"

namespace battle {
class ActorController;
}  // namespace battle

namespace app_shell {

/// Heights on the screen, in pixels up from its lower edge.
struct Span {
  float Length() const { return high - low; }

  float low = 0;
  float high = 0;
};

// The tutorial's captions and banners keep clear of the field: what the player is asked to look at lies in there.

/// The rows of the screen that show a side's territory: its ring's towers and all that they enclose, and below them
/// the room that a hand takes which points in there. Empty if none of it is on the screen.
std::optional<Span> FieldOnScreen(const battle::ActorController& side);
/// The rest of the screen, as the texts see it.
struct TextRoom {
  /// Below the HUD, and clear of the lower edge.
  Span open;
  /// Between the field and a text.
  float gap = 0;
  /// What a caption of two lines takes.
  float caption = 0;
};

TextRoom RoomOnScreen();

/// The height for the middle of a caption, whose plate and notes reach `extent` below and above it: right below the
/// field, or else right above it. Empty if it fits on neither side.
std::optional<float> CaptionHeight(Span field, const TextRoom& room, Span extent);
/// The height for the middle of a banner: in the middle of the room above the field, or else below the field and a
/// caption's room under it. Empty if it fits on neither side.
std::optional<float> BannerHeight(Span field, const TextRoom& room, float height);

}  // namespace app_shell
