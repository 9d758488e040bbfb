#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game_data/models/icon_match_data.h"
#include "game_data/models/identity_data.h"
#include "game_data/models/unit_data.h"
#include "game_data/rewards/reward.h"

namespace game_data {

/// The data assets of assets/data/. `Register` puts them into `Resources`, at the paths given here; the other
/// functions fetch them from there, and throw `AssetError` for a name that the files do not have.
class DataAssets {
 public:
  /// Once in a run, before the scene is built. Throws `AssetError` for a file that is missing or wrong.
  static void Register();

  /// "UnitData/Grunt", "Giant" and "Archer".
  static Asset<UnitData> Unit(std::string_view name);
  static std::span<const Asset<UnitData>> Units();

  /// "IconMatchData/CurrencyIconMatchData", by the currency's name.
  static Asset<IconMatchData> CurrencyIcons();
  /// "IconMatchData/OutOfGameIconMatchData", by the key of a permanent upgrade.
  static Asset<IconMatchData> OutOfGameIcons();

  /// "NameColorData/Sides".
  static Asset<NameColorData> NamesAndColors();
  /// "EnemyData/" and a king's name in sides.json. The player's is "You".
  static Asset<EnemyData> King(std::string_view name);
  /// "ColorData/" and a colour's name in sides.json. The player's is "Blue".
  static Asset<ColorData> SideColor(std::string_view name);

  /// "RewardList/Battle", or "Tutorial", which holds only gold.
  static Asset<RewardList> Rewards(std::string_view name);

  /// The texts of the built-in upgrade tables, which have passed the same check as the service's must.
  static const std::string& InGameStats();
  static const std::string& OutOfGameStats();
};

}  // namespace game_data
