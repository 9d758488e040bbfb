/*
 * Loads the data files once and serves their contents by name. `Register` reads each file through
 * its reader and places the results in `Resources` under paths such as "UnitData/Grunt"; the
 * getters build the same path again through the same `Shelf`. The unit handles and the two upgrade
 * table texts are also kept in a shared `State`, for callers that want all the units or the raw
 * text. The getters depend on `Register` having run.
 */
#include "game_data/models/data_assets.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/class_state.h"
#include "engine/storage/asset_field.h"
#include "game_data/models/asset_readers.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace game_data {
namespace {

constexpr std::string_view kUnitsFile = "assets/data/units.json";
constexpr std::string_view kIconsFile = "assets/data/icons.json";
constexpr std::string_view kSidesFile = "assets/data/sides.json";
constexpr std::string_view kRewardsFile = "assets/data/rewards.json";
constexpr std::string_view kInGameStatsFile = "assets/data/in_game_stats.json";
constexpr std::string_view kOutOfGameStatsFile = "assets/data/out_of_game_stats.json";

/// One kind of asset: the file that holds them, and the start of their resource paths.
template <class T>
struct Shelf {
  // Uses the same `PathOf` as `Get`, so that what is stored under a name is found under it.
  Asset<T> Add(std::string_view name, T value) const { return Resources::Add(PathOf(name), std::move(value)); }

  void AddAll(const Named<T>& values) const {
    for (const auto& [name, value] : values) Add(name, value);
  }

  Asset<T> Get(std::string_view name) const {
    Asset<T> asset = Resources::Load<T>(PathOf(name));
    // `Load` gives an empty asset for an unknown path, which is turned into an error here so that
    // callers need no null check. Asking for a unit "Ogre" that is not there reports `there is no
    // UnitData named "Ogre"` against units.json.
    if (!asset) throw AssetError(file, fmt::format("there is no {} named \"{}\"", folder, name));
    return asset;
  }

  std::string PathOf(std::string_view name) const { return fmt::format("{}/{}", folder, name); }

  std::string_view file;
  std::string_view folder;
};

constexpr Shelf<UnitData> kUnits{kUnitsFile, "UnitData"};
constexpr Shelf<IconMatchData> kIcons{kIconsFile, "IconMatchData"};
// Three shelves share the sides file: its kings and colours one by one, and the set of all of
// them. The differing folders keep their paths apart.
constexpr Shelf<NameColorData> kNamesAndColors{kSidesFile, "NameColorData"};
constexpr Shelf<EnemyData> kKings{kSidesFile, "EnemyData"};
constexpr Shelf<ColorData> kColors{kSidesFile, "ColorData"};
constexpr Shelf<RewardList> kRewards{kRewardsFile, "RewardList"};

struct State {
  std::vector<Asset<UnitData>> units;
  std::string inGameStats;
  std::string outOfGameStats;
};

// Stores each unit twice over: as a resource for lookup by name, and as a handle in `State`, in
// the order of the file. `Units` gives a view of that vector, so the vector must not grow while
// someone holds the view.
void RegisterUnits() {
  for (const auto& [name, unit] : ReadAsset(kUnitsFile, ReadUnits)) {
    ClassState<State>().units.push_back(kUnits.Add(name, unit));
  }
}

void RegisterSides() {
  const SideIdentities sides = ReadAsset(kSidesFile, ReadSides);
  kKings.AddAll(sides.kings);
  kColors.AddAll(sides.colors);

  // File order is kept on purpose, since the first king and the first colour are the player's.
  std::vector<PlayerNameTypeData> types;
  for (const auto& [name, king] : sides.kings) types.push_back(king);
  CastleColorDictionary castles;
  for (const auto& [name, color] : sides.colors) castles.Add(color.color, color.sprite);
  kNamesAndColors.Add("Sides", {std::move(types), std::move(castles)});
}

// Each table is read strictly, turned back into JSON text and then parsed by the table parser. The
// kept text is thus the one that was checked, not the file's own wording.
void ReadUpgradeTables() {
  auto& state = ClassState<State>();
  // Follows the table being worked on, so that the handler below names the right file. It has to
  // change before the second table is read.
  std::string_view file = kInGameStatsFile;
  try {
    state.inGameStats = ToJsonText(ReadAsset(file, ReadInGameTable));
    // The result is needed further down: the permanent upgrades are checked against these
    // definitions, so the in-battle table must come first.
    const InGameRoot definitions = ParseInGameTable(state.inGameStats);
    file = kOutOfGameStatsFile;
    state.outOfGameStats = ToJsonText(ReadAsset(file, ReadOutOfGameTable));
    // Called only for its check; the parsed result is dropped and the text remains in `State`.
    ParseOutOfGameTable(state.outOfGameStats, definitions.upgrades);
  } catch (const TableError& error) {
    throw AssetError(file, fmt::format("the table {}", error.what()));
  }
}

}  // namespace

// Units go first because reading the reward lists searches the registered kinds; with none there,
// each unit reward would be refused. An error in one step leaves the function at once, and the
// later files are not read.
void DataAssets::Register() {
  RegisterUnits();
  RegisterSides();
  kIcons.AddAll(ReadAsset(kIconsFile, ReadIconTables));
  kRewards.AddAll(ReadAsset(kRewardsFile, ReadRewardLists));
  ReadUpgradeTables();
}

Asset<UnitData> DataAssets::Unit(std::string_view name) { return kUnits.Get(name); }
std::span<const Asset<UnitData>> DataAssets::Units() { return ClassState<State>().units; }

Asset<IconMatchData> DataAssets::CurrencyIcons() { return kIcons.Get("CurrencyIconMatchData"); }
Asset<IconMatchData> DataAssets::OutOfGameIcons() { return kIcons.Get("OutOfGameIconMatchData"); }

Asset<NameColorData> DataAssets::NamesAndColors() { return kNamesAndColors.Get("Sides"); }
Asset<EnemyData> DataAssets::King(std::string_view name) { return kKings.Get(name); }
Asset<ColorData> DataAssets::SideColor(std::string_view name) { return kColors.Get(name); }

Asset<RewardList> DataAssets::Rewards(std::string_view name) { return kRewards.Get(name); }

const std::string& DataAssets::InGameStats() { return ClassState<State>().inGameStats; }
const std::string& DataAssets::OutOfGameStats() { return ClassState<State>().outOfGameStats; }

}  // namespace game_data
