/*
 * Turns the stored league and place into a showing of the table and a climb. UpdateLeaderboard
 * settles the league, then the badges, then the gain, and hands the result to the frame with the
 * rows; PlayUpdateAnimation stores the new place and starts the motion. Call them in that order
 * and once each per showing, because the second takes off the gain that the first has drawn.
 */
#include "app_shell/leaderboard/leaderboard_table_element.h"

#include <algorithm>

#include <fmt/format.h>

#include "app_shell/leaderboard/leaderboard_competitors_frame.h"
#include "app_shell/leaderboard/leaderboard_league_indicator_element.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "foundation/stats/player_stats.h"
#include "game_data/player/player_data.h"
#include "game_data/player/stat_keys.h"

namespace app_shell {

using game_data::PlayerData;

void LeaderboardTableElement::Initialize() const {
  if (foundation::PlayerStats::HasStat(game_data::StatKeys::kLeaderboardLeagueTypeIndex)) return;
  PlayerData::SetLeaderboardLeagueIndex(0);
  PlayerData::SetLeaderboardPosition(_fields.leagueData.front().playerCount);
}

void LeaderboardTableElement::UpdateLeaderboard() {
  // Set before the completion check, which reads it.
  _playerCurrentPosition = std::max(PlayerData::LeaderboardPosition(), 1);
  if (_playerCurrentPosition == 1 && !IsLeaderboardCompleted()) {
    SetNextLeague();
  } else {
    EnterLeague(PlayerData::LeaderboardLeagueIndex());
  }
  SetLeague();

  // The type is qualified because the member function LeagueData hides its name in this class.
  const app_shell::LeagueData& league = CurrentLeagueData();
  const int drawn = Random().Range(league.minProgressAmount, league.maxProgressAmount + 1);
  // At place 4 a draw of 10 is cut to 3, so that the climb ends at place 1. GetMovementTime reads
  // the result, so it must be set before that call.
  _progressAmount = std::min(drawn, _playerCurrentPosition - 1);
  _fields.competitorsFrame->UpdateProgress(_playerCurrentPosition, GetMovementTime(), _progressAmount);
}

void LeaderboardTableElement::PlayUpdateAnimation(Action onUpdateAnimationComplete) {
  if (IsLeaderboardCompleted()) {
    onUpdateAnimationComplete();
    return;
  }
  _playerCurrentPosition -= _progressAmount;
  // Stored before the motion starts, so a climb that is cut short keeps its gain.
  PlayerData::SetLeaderboardPosition(_playerCurrentPosition);
  _fields.competitorsFrame->OrderingCompleted().AddOnce(this, [this] { _progressUpdateCompleted.Invoke(); });
  _fields.competitorsFrame->ReorderCompetitors(std::move(onUpdateAnimationComplete));
}

void LeaderboardTableElement::Reset() const {
  // A climb that was cut short leaves its one-time listener behind, and the next climb would then
  // raise the event twice.
  _fields.competitorsFrame->OrderingCompleted().RemoveAll(this);
  _fields.competitorsFrame->Reset();
}

bool LeaderboardTableElement::IsLeaderboardCompleted() const {
  // The stored index may not have been clamped yet, so one beyond the last league counts as the
  // last.
  return PlayerData::LeaderboardLeagueIndex() >= LastLeagueIndex() && _playerCurrentPosition == 1;
}

float LeaderboardTableElement::GetMovementTime() const {
  constexpr float kPlayerElementMoveMinTime = 0.5f;
  constexpr float kPlayerElementMoveMaxTime = 2;
  constexpr float kSlowestGain = 20;
  // A gain of 1 takes 0.5 seconds and a gain of 20 takes 2.
  return Lerp(kPlayerElementMoveMinTime, kPlayerElementMoveMaxTime,
              InverseLerp(1, kSlowestGain, static_cast<float>(_progressAmount)));
}

void LeaderboardTableElement::EnterLeague(int index) {
  // The stored league may come from a longer list, or from the developer options.
  _currentLeagueDataIndex = std::clamp(index, 0, LastLeagueIndex());
  PlayerData::SetLeaderboardLeagueIndex(_currentLeagueDataIndex);
}

void LeaderboardTableElement::SetNextLeague() {
  EnterLeague(PlayerData::LeaderboardLeagueIndex() + 1);
  // Read after EnterLeague, which selects the league whose size becomes the player's place.
  _playerCurrentPosition = CurrentLeagueData().playerCount;
}

void LeaderboardTableElement::SetLeague() const {
  using enum LeagueIndicatorState;
  for (int index = 0; const auto& badge : _fields.leagueIndicatorElements) {
    // With index 1 current, badge 0 is passed and badge 2 is locked.
    const LeagueIndicatorState other = index < _currentLeagueDataIndex ? Passed : Locked;
    badge->SetState(index++ == _currentLeagueDataIndex ? Current : other);
  }
  SetLeagueName(CurrentLeagueData().leagueName);
}

void LeaderboardTableElement::SetLeagueName(std::string_view name) const {
  _fields.leagueIndicatorText->SetText(fmt::format("{} LEAGUE", name));
}

}  // namespace app_shell
