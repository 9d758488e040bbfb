/*
 * Gives the player a fixed name and flag, and draws both at random for everyone else.
 */
#include "app_shell/leaderboard/leaderboard_database.h"

#include "foundation/helpers/list_extensions.h"

namespace app_shell {

std::string LeaderboardDatabase::GetName(bool isPlayer) const {
  return isPlayer ? "YOU" : foundation::GetRandomElement(_fields.names);
}

Asset<Sprite> LeaderboardDatabase::GetFlag(bool isPlayer) const {
  constexpr const char* kRestOfWorld = "row";
  const CountryFlagsContainer& flags = _fields.countryFlagsContainer;
  // A drawn code is a temporary string that lives until GetFlag returns, so the view of it stays
  // valid.
  return flags.GetFlag(isPlayer ? kRestOfWorld : flags.GetRandomCountryCode());
}

}  // namespace app_shell
