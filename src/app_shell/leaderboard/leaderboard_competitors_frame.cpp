/*
 * Plays the climb by scrolling the other rows down past the player's row, which keeps its slot.
 * UpdateProgress stores the time and the gain and fills the rows with the places before the climb;
 * ReorderCompetitors then enlarges the player's row, starts the others, waits, and shrinks it
 * again. Rows that wrap round report through SentToTop and are refilled, so a few rows can stand
 * for a long climb.
 */
#include "app_shell/leaderboard/leaderboard_competitors_frame.h"

#include <algorithm>

#include "app_shell/leaderboard/leaderboard_competitor_element.h"
#include "app_shell/leaderboard/leaderboard_database.h"
#include "engine/core/saturating_add.h"
#include "engine/tween/tween.h"

namespace app_shell {
namespace {

constexpr float kCompetitorElementScaleAmount = 1.1f;
constexpr float kCompetitorElementScaleTime = 0.5f;

}  // namespace

void LeaderboardCompetitorsFrame::Awake() {
  for (const auto& row : _fields.competitorElements) {
    row->SentToTop().Add(this, &LeaderboardCompetitorsFrame::OnSentToTop);
  }
}

void LeaderboardCompetitorsFrame::UpdateProgress(int playerCurrentPosition, float movementTime, int progressAmount) {
  _reorderingTime = movementTime;
  _progressAmount = progressAmount;
  SetCompetitors(playerCurrentPosition, progressAmount);
}

void LeaderboardCompetitorsFrame::SetCompetitors(int playerCurrentPosition, int progressAmount) {
  _playerNewPosition = playerCurrentPosition - progressAmount;
  // The player's slot is the middle row (index 2), or the second (index 1) when the new place is 1
  // or 2. From place 3 with a gain of 2, the rows start as 2 to 6 and end as 0 to 4, where the 0
  // is hidden.
  _playerArrayPosition = std::clamp(_playerNewPosition, 2, 3) - 1;
  _playerElement = _fields.competitorElements.at(_playerArrayPosition);
  // In front of the rows that pass it.
  _playerElement->Object().SetSiblingIndex(RowCount());

  for (int index = 0; index < RowCount(); ++index) {
    LeaderboardCompetitorElement& row = *_fields.competitorElements[index];
    // This goes first, since the frame, the name and the flag depend on whether the row is the
    // player's.
    row.SetIsPlayer(index == _playerArrayPosition);
    row.SetOuterFrame(_playerNewPosition == 1);
    FillRow(row, SaturatingAdd(playerCurrentPosition, index - _playerArrayPosition));
  }
}

void LeaderboardCompetitorsFrame::FillRow(LeaderboardCompetitorElement& row, int position) const {
  const std::string name = _fields.database->GetName(row.IsPlayer());
  row.SetData(name, position, _fields.database->GetFlag(row.IsPlayer()));
}

void LeaderboardCompetitorsFrame::ReorderCompetitors(Action onSequenceCompleted) {
  const auto scaleTo = [this](float scale) {
    return tween::Scale(_climb, _playerElement->Object(), scale, kCompetitorElementScaleTime).SetEase(Ease::Linear);
  };
  // A scroll of 2 seconds makes a sequence of 3, with half a second of scaling on either side.
  tween::Sequence(_climb)
      .Append(scaleTo(kCompetitorElementScaleAmount).OnComplete([this] { StartRows(); }))
      .AppendInterval(_reorderingTime)
      .Append(scaleTo(1).OnComplete([this] {
        _orderingCompleted.Invoke();
        _playerElement->SetElementMask(true);
      }))
      .OnComplete(std::move(onSequenceCompleted));
}

void LeaderboardCompetitorsFrame::StartRows() const {
  _playerElement->UpdatePosition(_playerNewPosition, _reorderingTime);
  for (int index = 0; index < RowCount(); ++index) {
    if (index == _playerArrayPosition) continue;
    LeaderboardCompetitorElement& row = *_fields.competitorElements[index];
    const int margin = GetCompetitorCycleMarginToPlayer(index);
    // The place is set before the row moves, because OnSentToTop works from it.
    row.UpdatePosition(SaturatingAdd(row.Position(), margin), 0);
    row.StartMoving(MovementAmount() + static_cast<float>(margin) * kOneUnitMovementAmount, _reorderingTime,
                    -kBottomToTopTransferringGap, kBottomToTopTransferringGap);
  }
}

void LeaderboardCompetitorsFrame::OnSentToTop(LeaderboardCompetitorElement& row) const {
  // One round is worth as many places as there are rows: of five, the one at place 11 comes back
  // in as 6.
  FillRow(row, row.Position() - RowCount());
}

void LeaderboardCompetitorsFrame::Reset() {
  _climb.Renew();
  for (const auto& row : _fields.competitorElements) row->Reset();
}

float LeaderboardCompetitorsFrame::MovementAmount() const {
  // Five rows share a round of 277.5, so each place is worth 55.5 and a gain of 3 scrolls 166.5.
  return static_cast<float>(_progressAmount) * 2 * kBottomToTopTransferringGap / static_cast<float>(RowCount());
}

int LeaderboardCompetitorsFrame::GetCompetitorCycleMarginToPlayer(int givenElementIndex) const {
  // Counts upwards from the player's row and wraps at the top. With the player at index 2 and a
  // gain of 3, rows 1, 0 and 4 count as 1, 2 and 3 above and take the extra step; row 3 counts as
  // 4 and does not.
  const int rowsAbovePlayer = (_playerArrayPosition - givenElementIndex + RowCount()) % RowCount();
  return rowsAbovePlayer <= _progressAmount % RowCount() ? 1 : 0;
}

}  // namespace app_shell
