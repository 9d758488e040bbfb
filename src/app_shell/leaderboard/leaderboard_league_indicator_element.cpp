/*
 * Switches a badge's images by state: the current league has the background, frame and enabled
 * cup, a passed one just the enabled cup, and a locked one just the disabled cup.
 */
#include "app_shell/leaderboard/leaderboard_league_indicator_element.h"

namespace app_shell {

void LeaderboardLeagueIndicatorElement::SetState(LeagueIndicatorState state) const {
  const bool isCurrent = state == LeagueIndicatorState::Current;
  _fields.background->Object().SetActive(isCurrent);
  _fields.outerFrame->Object().SetActive(isCurrent);
  _fields.enabledCupImage->Object().SetActive(isCurrent || state == LeagueIndicatorState::Passed);
  _fields.disabledCupImage->Object().SetActive(state == LeagueIndicatorState::Locked);
}

}  // namespace app_shell
