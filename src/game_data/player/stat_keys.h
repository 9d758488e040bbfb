/*
 * Gives the texts under which the player's profile is saved, so that readers, writers and displays
 * that subscribe to a stat agree on one spelling. Saved data is found by the text and not by the
 * constant's name: renaming a constant is harmless, while changing its text leaves the value saved
 * before under a key that nothing looks up any more.
 */
#pragma once

#include <string_view>

namespace game_data {

/// The keys under which the player's data is saved.
struct StatKeys {
  static constexpr std::string_view kCurrencyAmount = "CurrencyAmount";
  static constexpr std::string_view kPlayerLevel = "PlayerLevel";
  static constexpr std::string_view kFirstLevelCompleted = "FirstLevelCompleted";
  static constexpr std::string_view kVibration = "Vibration";
  static constexpr std::string_view kHapticEnabled = "HapticEnabled";
  static constexpr std::string_view kSoundEnabled = "SoundEnabled";
  // The text has `Type` in it, although the accessor in `PlayerData` is called
  // `LeaderboardLeagueIndex`.
  static constexpr std::string_view kLeaderboardLeagueTypeIndex = "LeaderboardLeagueTypeIndex";
  static constexpr std::string_view kLeaderboardPosition = "LeaderboardPosition";
  static constexpr std::string_view kUpgradeLevelDataList = "UpgradeLevelDataList";
  static constexpr std::string_view kCurrentPlayerCount = "CurrentPlayerCount";
  static constexpr std::string_view kPlayerOutOfGameUpgradeLevel = "PlayerOutOfGameUpgradeLevel";
  static constexpr std::string_view kPlayerOutOfGameCurrency = "PlayerOutOfGameCurrency";
  static constexpr std::string_view kPlayerInGameUpgrades = "PlayerInGameUpgrades";
  static constexpr std::string_view kAIInGameUpgrades = "AIInGameUpgrades";
  static constexpr std::string_view kAICurrencyAmount = "AICurrencyAmount";
  static constexpr std::string_view kPlayerAreaData = "PlayerAreaData";
  static constexpr std::string_view kTutorialPlayed = "TutorialPlayed";
  static constexpr std::string_view kOwedWin = "OwedWin";
};

}  // namespace game_data
