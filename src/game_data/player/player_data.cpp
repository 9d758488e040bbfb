/*
 * Declares the player's saved values and gives typed access to them. `State` builds the table with
 * a key, a type, a start value and, for numbers, bounds; the accessors go through `PlayerStats`
 * with the same keys. Single values are read and set as copies, while the lists are handed out by
 * reference and changed in place. `StartNewGame` resets what belongs to one battle, and the owed
 * win is kept as JSON text that is checked whenever it is read.
 */
#include "game_data/player/player_data.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "foundation/stats/collection_stats.h"
#include "foundation/stats/player_stats.h"

namespace game_data {
namespace {

using foundation::ObservableList;
using foundation::PlayerStats;
using Entry = foundation::StatTable::Pair;

/// Starts at `min` and has no upper bound but its type's.
template <class T>
Entry Number(std::string_view key, T min) {
  // `min` serves as both start value and lower bound, and its type becomes the stat's type.
  // `Number(key, 0.0f)` makes a float stat and `Number(key, 0)` an int one, so the literal has to
  // match the type that the accessor asks for.
  return {std::string(key), std::make_shared<foundation::BoundedStat<T>>(min, std::numeric_limits<T>::max())};
}

Entry Flag(std::string_view key, bool initial) {
  return {std::string(key), std::make_shared<foundation::BoolStat>(initial)};
}

Entry Text(std::string_view key) { return {std::string(key), std::make_shared<foundation::StringStat>("")}; }

template <class T>
Entry List(std::string_view key) {
  return {std::string(key), std::make_shared<foundation::ListStat<T>>()};
}

// The type of an entry here and the type in its accessor's `Get` belong together: gold is made
// with `0.0f` and read as float, diamonds with `0` and read as int. Change them as a pair.
struct State {
  foundation::StatTable stats{
      Number(StatKeys::kCurrencyAmount, 0.0f),
      Number(StatKeys::kPlayerLevel, 1),
      Flag(StatKeys::kFirstLevelCompleted, false),
      Flag(StatKeys::kVibration, true),
      Flag(StatKeys::kHapticEnabled, true),
      Flag(StatKeys::kSoundEnabled, true),
      Number(StatKeys::kLeaderboardLeagueTypeIndex, -1),
      Number(StatKeys::kLeaderboardPosition, 1),
      List<UpgradeLevelData>(StatKeys::kUpgradeLevelDataList),
      Number(StatKeys::kCurrentPlayerCount, 1),
      Number(StatKeys::kPlayerOutOfGameUpgradeLevel, 0),
      Number(StatKeys::kPlayerOutOfGameCurrency, 0),
      List<UpgradeLevelData>(StatKeys::kPlayerInGameUpgrades),
      List<AIUpgradeLevelData>(StatKeys::kAIInGameUpgrades),
      List<float>(StatKeys::kAICurrencyAmount),
      List<PlayerAreaData>(StatKeys::kPlayerAreaData),
      Flag(StatKeys::kTutorialPlayed, false),
      Text(StatKeys::kOwedWin),
  };
};

}  // namespace

const foundation::StatTable& PlayerData::Stats() { return ClassState<State>().stats; }

// Gold and area counts start afresh; levels, diamonds and upgrades are left as they are. With 4
// controllers, the gold list gets 3 entries and the area list 4, so opponent 2 has its gold at
// index 1 and its areas at index 2.
void PlayerData::StartNewGame(int controllerCount) {
  SetCurrentPlayerCount(controllerCount);
  SetCurrencyAmount(0);
  // Both lists are emptied before they are filled. Otherwise the entries of the last battle would
  // stay in front, and the positions would no longer match the side ids.
  AICurrencyAmount().Clear();
  PlayerAreaDataList().Clear();
  // The player's record goes in first and the opponents follow in order of id. Newly made records
  // matter too: copies share their live counts, so reusing an old one would bring back the last
  // battle's areas.
  PlayerAreaDataList().Add(PlayerAreaData(kPlayerId));
  // Starts at 1 because the player's gold is a stat of its own and has no place in the opponents'
  // list. With one controller, the loop does not run.
  for (int opponent = 1; opponent < controllerCount; ++opponent) {
    AICurrencyAmount().Add(0);
    PlayerAreaDataList().Add(PlayerAreaData(opponent));
  }
}

float PlayerData::CurrencyAmount() { return PlayerStats::Get<float>(StatKeys::kCurrencyAmount); }
void PlayerData::SetCurrencyAmount(float amount) { PlayerStats::Set(StatKeys::kCurrencyAmount, amount); }

// Starts at 1, which is also the lowest level that `OwedWin::Read` accepts.
int PlayerData::PlayerLevel() { return PlayerStats::Get<int>(StatKeys::kPlayerLevel); }
void PlayerData::SetPlayerLevel(int level) { PlayerStats::Set(StatKeys::kPlayerLevel, level); }

bool PlayerData::FirstLevelCompleted() { return PlayerStats::Get<bool>(StatKeys::kFirstLevelCompleted); }
void PlayerData::SetFirstLevelCompleted(bool completed) { PlayerStats::Set(StatKeys::kFirstLevelCompleted, completed); }

bool PlayerData::TutorialPlayed() { return PlayerStats::Get<bool>(StatKeys::kTutorialPlayed); }
void PlayerData::SetTutorialPlayed(bool played) { PlayerStats::Set(StatKeys::kTutorialPlayed, played); }

bool PlayerData::Vibration() { return PlayerStats::Get<bool>(StatKeys::kVibration); }
void PlayerData::SetVibration(bool enabled) { PlayerStats::Set(StatKeys::kVibration, enabled); }

bool PlayerData::HapticEnabled() { return PlayerStats::Get<bool>(StatKeys::kHapticEnabled); }
void PlayerData::SetHapticEnabled(bool enabled) { PlayerStats::Set(StatKeys::kHapticEnabled, enabled); }

bool PlayerData::SoundEnabled() { return PlayerStats::Get<bool>(StatKeys::kSoundEnabled); }
void PlayerData::SetSoundEnabled(bool enabled) { PlayerStats::Set(StatKeys::kSoundEnabled, enabled); }

// Starts at -1, its lower bound, so the initial state differs from index 0.
int PlayerData::LeaderboardLeagueIndex() { return PlayerStats::Get<int>(StatKeys::kLeaderboardLeagueTypeIndex); }
void PlayerData::SetLeaderboardLeagueIndex(int index) {
  PlayerStats::Set(StatKeys::kLeaderboardLeagueTypeIndex, index);
}

int PlayerData::LeaderboardPosition() { return PlayerStats::Get<int>(StatKeys::kLeaderboardPosition); }
void PlayerData::SetLeaderboardPosition(int position) { PlayerStats::Set(StatKeys::kLeaderboardPosition, position); }

int PlayerData::CurrentPlayerCount() { return PlayerStats::Get<int>(StatKeys::kCurrentPlayerCount); }
void PlayerData::SetCurrentPlayerCount(int count) { PlayerStats::Set(StatKeys::kCurrentPlayerCount, count); }

int PlayerData::PlayerOutOfGameUpgradeLevel() { return PlayerStats::Get<int>(StatKeys::kPlayerOutOfGameUpgradeLevel); }
void PlayerData::SetPlayerOutOfGameUpgradeLevel(int level) {
  PlayerStats::Set(StatKeys::kPlayerOutOfGameUpgradeLevel, level);
}

int PlayerData::PlayerOutOfGameCurrency() { return PlayerStats::Get<int>(StatKeys::kPlayerOutOfGameCurrency); }
void PlayerData::SetPlayerOutOfGameCurrency(int amount) {
  PlayerStats::Set(StatKeys::kPlayerOutOfGameCurrency, amount);
}

// Gives a win only if the kept text can be read and its level is still the player's. The text
// itself is not changed, so asking again gives the same answer until the level or the text
// changes.
std::optional<OwedWin> PlayerData::FindOwedWin() {
  const std::string text = PlayerStats::Get<std::string>(StatKeys::kOwedWin);
  if (text.empty()) return std::nullopt;
  const std::optional<OwedWin> win = OwedWin::Read(text);
  // Told apart from an empty text, which is the ordinary case and is not logged.
  if (!win) {
    Log::Warning("The kept win {} is not one that the game writes, and is set aside.", text);
    return std::nullopt;
  }
  // Keeps a win from being paid twice: one kept at level 4 counts while the player is at level 4,
  // and no longer once the level is 5, even if the text is still there.
  return win->level == PlayerLevel() ? win : std::nullopt;
}

// Without a win, an empty text is stored, which `FindOwedWin` takes as nothing owed.
void PlayerData::SetOwedWin(std::optional<OwedWin> win) {
  PlayerStats::Set(StatKeys::kOwedWin, win ? ToJsonText(*win) : std::string());
}

// The stored list itself and not a copy: adding to it or clearing it changes the stat directly, so
// there is no setter.
ObservableList<UpgradeLevelData>& PlayerData::UpgradeLevelDataList() {
  return PlayerStats::Get<ObservableList<UpgradeLevelData>>(StatKeys::kUpgradeLevelDataList);
}

// Has the same element type as `UpgradeLevelDataList` but its own key, so a change to one list
// does not show in the other.
ObservableList<UpgradeLevelData>& PlayerData::PlayerInGameUpgrades() {
  return PlayerStats::Get<ObservableList<UpgradeLevelData>>(StatKeys::kPlayerInGameUpgrades);
}

ObservableList<AIUpgradeLevelData>& PlayerData::AIInGameUpgrades() {
  return PlayerStats::Get<ObservableList<AIUpgradeLevelData>>(StatKeys::kAIInGameUpgrades);
}

// Holds the opponents only: entry 0 belongs to side 1. The player's gold is under
// `CurrencyAmount`.
ObservableList<float>& PlayerData::AICurrencyAmount() {
  return PlayerStats::Get<ObservableList<float>>(StatKeys::kAICurrencyAmount);
}

// Holds all the sides, the player's record first, so its positions are one ahead of those in
// `AICurrencyAmount`.
ObservableList<PlayerAreaData>& PlayerData::PlayerAreaDataList() {
  return PlayerStats::Get<ObservableList<PlayerAreaData>>(StatKeys::kPlayerAreaData);
}

}  // namespace game_data
