#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app_shell/layer.h"
#include "engine/scene/scene_object.h"

namespace battle {
class ActorController;
class KingBehaviour;
}  // namespace battle

namespace app_shell {

class SuccessWordsElement;

/// Heights on the screen, in pixels up from its lower edge.
struct Span {
  float Length() const { return high - low; }

  float low = 0;
  float high = 0;
};

// The tutorial's texts never overlap one another: each keeps to rows of its own. The king's bubble cannot make way,
// nor can a marker's caption, which stays by what it points at. Captions and banners make way for those and for each
// other, and keep clear of the field too if there is room: what the player is asked to look at lies in there.

/// The rows of the screen that show a side's territory: its ring's towers and all that they enclose, and below them
/// the room that a hand takes which points in there. Empty if none of it is on the screen.
std::optional<Span> FieldOnScreen(const battle::ActorController& side);
/// The rows of the king's speech bubble. They are the same whether or not he speaks, so that what he may say next
/// finds its room free. Empty while it would be out of sight.
std::optional<Span> BubbleOnScreen(const battle::KingBehaviour& king);
/// The rows of the banner's words while they show.
std::optional<Span> BannerOnScreen(const SuccessWordsElement& banner);
/// The rows of an element of a screen canvas and of its children, while it shows.
std::optional<Span> RowsOnScreen(const SceneObject& element);

/// The texts that make way for the others.
enum class MovingText { Caption, Banner };
/// The rows of the texts that `text` makes way for, as they stand now: the king's bubble, the step's marker, which
/// bounces by `bounce` canvas units either way, and the caption or the banner, whichever `text` is not.
std::vector<Span> TakenRows(MovingText text, const battle::ActorController& player, const Ref<SceneObject>& marker,
                            float bounce);

/// The rest of the screen, as the texts see it.
struct TextRoom {
  /// Below the HUD, and clear of the lower edge.
  Span open;
  /// Between a text and what it keeps clear of.
  float gap = 0;
  /// What a caption of two lines takes.
  float caption = 0;
};

TextRoom RoomOnScreen();

/// The heights for the middle of a text, which reaches `extent` below and above it, that keep it in the open room and
/// a gap away from each of `taken`. From the bottom up.
std::vector<Span> FreeHeights(const TextRoom& room, Span extent, std::span<const Span> taken);
/// The free height nearest to `wanted`. Empty if the text fits nowhere.
std::optional<float> NearestHeight(const TextRoom& room, Span extent, std::span<const Span> taken, float wanted);
/// The height for the middle of a caption, which reaches `extent` below and above it: right below the field, or else
/// right above it, as near as `taken` lets it be. With no room on either side, as near below the field as it fits.
std::optional<float> CaptionHeight(Span field, const TextRoom& room, Span extent, std::span<const Span> taken);
/// The height for the middle of a banner: in the middle of the largest room above the field, or else below the field
/// and a caption's room under it. With no room on either side, as near to that as it fits.
std::optional<float> BannerHeight(Span field, const TextRoom& room, float height, std::span<const Span> taken);

}  // namespace app_shell
