#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "app_shell/leaderboard/leaderboard_data.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace app_shell {

class LeaderboardCompetitorsFrame;
class LeaderboardLeagueIndicatorElement;

/// The league table, in which the player rises among made-up competitors. Only the player's league and place are kept.
///
/// A showing that finds the stored place at 1 moves the player up a league, and only a played climb stores another
/// place: without climbs, every showing is one league further.
class LeaderboardTableElement final : public Component {
 public:
  struct Fields {
    Ref<LeaderboardCompetitorsFrame> competitorsFrame;
    /// One for each league.
    std::vector<Ref<LeaderboardLeagueIndicatorElement>> leagueIndicatorElements;
    Ref<Text> leagueIndicatorText;
    /// At least one, from the lowest up.
    std::vector<app_shell::LeagueData> leagueData;
  };

  explicit LeaderboardTableElement(Fields fields) : _fields(std::move(fields)) {}

  /// Raised when a climb has put the rows in their new order.
  Event<>& ProgressUpdateCompleted() { return _progressUpdateCompleted; }

  std::span<const app_shell::LeagueData> LeagueData() const { return _fields.leagueData; }

  /// Once, before the first showing.
  void Initialize() const;
  /// For each showing: lays out the stored league and place, and draws how many places a climb would gain.
  void UpdateLeaderboard();
  /// Stores that gain and plays the climb.
  void PlayUpdateAnimation(Action onUpdateAnimationComplete);
  /// After each showing.
  void Reset() const;

  /// Whether the player is first in the last league.
  bool IsLeaderboardCompleted() const;
  /// Seconds for which the rows of this showing's climb move.
  float GetMovementTime() const;

 private:
  int LastLeagueIndex() const { return static_cast<int>(_fields.leagueData.size()) - 1; }
  const app_shell::LeagueData& CurrentLeagueData() const { return _fields.leagueData.at(_currentLeagueDataIndex); }

  void EnterLeague(int index);
  void SetNextLeague();
  void SetLeague() const;
  void SetLeagueName(std::string_view name) const;

  Fields _fields;
  Event<> _progressUpdateCompleted;
  int _playerCurrentPosition = 0;
  int _progressAmount = 0;
  int _currentLeagueDataIndex = 0;
};

}  // namespace app_shell
