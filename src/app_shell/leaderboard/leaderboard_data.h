#pragma once

#include <string>
#include <vector>

#include "app_shell/layer.h"

namespace engine {
class AssetField;
}  // namespace engine

namespace app_shell {

struct LeagueData {
  std::string leagueName;
  /// Also the place at which the player enters the league.
  int playerCount = 1;
  /// The fewest and the most places that one update gains.
  int minProgressAmount = 0;
  int maxProgressAmount = 0;
};

/// What the league table is made up from. None of the lists is empty.
struct LeaderboardData {
  /// For `ReadAsset`.
  static LeaderboardData Read(const AssetField& root);

  /// From the lowest up.
  std::vector<LeagueData> leagues;
  std::vector<std::string> names;
  /// Two-letter codes in lower case.
  std::vector<std::string> countries;
};

}  // namespace app_shell
