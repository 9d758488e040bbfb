#pragma once

#include <utility>
#include <vector>

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace app_shell {

class LeaderboardCompetitorElement;
class LeaderboardDatabase;

/// The window of the league table: the places around the player's, and the climb in which the player's row stands
/// still while the others pass it and come back in at the top as new competitors.
class LeaderboardCompetitorsFrame final : public Component {
 public:
  struct Fields {
    Ref<LeaderboardDatabase> database;
    /// `kRowCount` rows, the top one first, one step apart about their parent's centre.
    std::vector<Ref<LeaderboardCompetitorElement>> competitorElements;
  };

  static constexpr int kRowCount = 5;
  static constexpr float kCompetitorElementHeight = 47;
  static constexpr float kGapBetweenCompetitorElements = 8.5f;
  static constexpr float kOneUnitMovementAmount = kCompetitorElementHeight + kGapBetweenCompetitorElements;
  /// A row that sinks this far below the centre comes back in as far above it.
  static constexpr float kBottomToTopTransferringGap = kOneUnitMovementAmount * kRowCount / 2;

  explicit LeaderboardCompetitorsFrame(Fields fields) : _fields(std::move(fields)) {}

  Event<>& OrderingCompleted() { return _orderingCompleted; }

  /// Shows the places before the climb, and prepares one of so many seconds and places.
  void UpdateProgress(int playerCurrentPosition, float movementTime, int progressAmount);
  void SetCompetitors(int playerCurrentPosition, int progressAmount);
  /// Plays the prepared climb.
  void ReorderCompetitors(Action onSequenceCompleted);
  /// Puts every row back in its place. A climb under way is dropped.
  void Reset();

  /// How far the other rows scroll.
  float MovementAmount() const;
  /// 1 for a row that must go one step further, so as to end beyond the player's row and not on it; otherwise 0.
  int GetCompetitorCycleMarginToPlayer(int givenElementIndex) const;

 private:
  void Awake() override;

  int RowCount() const { return static_cast<int>(_fields.competitorElements.size()); }
  void FillRow(LeaderboardCompetitorElement& row, int position) const;
  void StartRows() const;
  void OnSentToTop(LeaderboardCompetitorElement& row) const;

  Fields _fields;
  Event<> _orderingCompleted;
  Scope _climb;
  Ref<LeaderboardCompetitorElement> _playerElement;
  float _reorderingTime = 0;
  int _progressAmount = 0;
  int _playerNewPosition = 0;
  int _playerArrayPosition = 0;
};

}  // namespace app_shell
