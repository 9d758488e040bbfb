/*
 * Reads the settings of the league table from an asset, holding each league's numbers to limits
 * and refusing empty lists.
 */
#include "app_shell/leaderboard/leaderboard_data.h"

#include "engine/storage/asset_field.h"

namespace app_shell {
namespace {

LeagueData ReadLeague(const AssetField& field) {
  constexpr int kLargestLeague = 1'000'000;
  const int players = field["players"].InRange(1, kLargestLeague);
  // Each limit builds on the value before it: with 50 players and a minimum of 3, the maximum may
  // be from 3 to 50.
  const int fewest = field["minProgress"].InRange(0, players);
  return {.leagueName = field["name"].As<std::string>(),
          .playerCount = players,
          .minProgressAmount = fewest,
          .maxProgressAmount = field["maxProgress"].InRange(fewest, players)};
}

AssetField Filled(AssetField list) {
  if (list.Items().empty()) list.Refuse("must not be empty");
  return list;
}

}  // namespace

LeaderboardData LeaderboardData::Read(const AssetField& root) {
  return {.leagues = Filled(root["leagues"]).List(ReadLeague),
          .names = Filled(root["names"]).List<std::string>(),
          .countries = Filled(root["countries"]).List<std::string>()};
}

}  // namespace app_shell
