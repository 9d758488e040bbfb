#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "app_shell/layer.h"
#include "engine/core/event.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app_shell {

/// One row of the league table. Lengths are in the units of its parent.
class LeaderboardCompetitorElement final : public Widget {
 public:
  struct Fields {
    /// Holds all that the row shows. It is hidden while the row stands for a place above the first.
    Ref<SceneObject> content;
    Ref<Text> playerNameText;
    Ref<Text> playerPositionText;
    Ref<Image> background;
    /// Marks the player's row.
    Ref<Image> outerFrame;
    Ref<Image> countryFlag;
    Asset<Sprite> outerFrameForFirstPosition;
    Asset<Sprite> outerFrameForNonFirstPosition;
  };

  explicit LeaderboardCompetitorElement(Fields fields) : _fields(std::move(fields)) {}

  /// Raised when the row has left at the bottom and come back in at the top.
  Event<LeaderboardCompetitorElement&>& SentToTop() { return _sentToTop; }

  /// The place that the row stands for.
  int Position() const { return _position; }
  bool IsPlayer() const { return _isPlayer; }

  void SetData(std::string_view competitorName, int competitorPosition, Asset<Sprite> competitorFlag);
  void SetIsPlayer(bool isPlayer);
  /// Whether the window clips the row's card. The player's is free to grow beyond it.
  void SetElementMask(bool isOpen) const;
  void SetOuterFrame(bool isFirstPosition) const;

  /// The player's row counts to the new place. Any other takes it at once, and shows it when it comes to rest.
  void UpdatePosition(int newPosition, float duration);
  /// Moves down by exactly that much in that time, going round between the two heights.
  void StartMoving(float moveAmount, float duration, float lowerBoundYAxisPosition, float upperBoundYAxisPosition);
  /// Back to where it was built, and at rest.
  void Reset();

 private:
  struct Motion {
    float speed = 0;
    float secondsLeft = 0;
    float lowerBound = 0;
    float upperBound = 0;
  };

  void OnAttached() override;
  void Update() override;

  void Descend(Motion motion, float seconds);
  void ShowPosition(int position);

  Fields _fields;
  Event<LeaderboardCompetitorElement&> _sentToTop;
  Vec2 _initialAnchorPosition{};
  std::optional<Motion> _motion;
  Tween _count;
  int _position = 0;
  bool _isPlayer = false;
};

}  // namespace app_shell
