/*
 * Starts the game with spoilt saved data and checks that it stays playable and leaves the rest of
 * the data alone. One part records what a played game saves, then replaces groups of those values
 * with a bad one and plays again from each result. The other claims rewards shortly before a
 * periodic save, and watches that the saved diamonds and the saved level keep in step.
 */
#include <cmath>
#include <limits>

#include "endurance/endurance_test.h"
#include "game_data/player/player_data.h"
#include "playtest/buttons.h"
#include "playtest/way_on.h"
#include "support/long_run.h"

namespace playtest {
namespace {

using virtual_host::VirtualHost;
using IntLimits = std::numeric_limits<int>;

/// What a player would miss. None is a default.
const PreferenceTable kTreasured{
    {"PlayerLevel", 3},
    {"TutorialPlayed", 1},
    {"PlayerOutOfGameCurrency", 40},
    {"PlayerOutOfGameUpgradeLevel", 2},
    {"SoundEnabled", 0},
    {"HapticEnabled", 0},
    {"LeaderboardLeagueTypeIndex", 2},
    {"LeaderboardPosition", 17},
    {"gmProgressLevel", 2},
    {"gmDeviceId", "0123456789abcdef"},
};

/// Those that are read, and that a tour does not leave behind.
constexpr std::array kRareKeys{"CustomBuildNumber",
                               "IsCustomBuildNumberUsageForced",
                               "attOverlayTotalShowCountKey",
                               "facebookFirstLevelCompleted",
                               "gmAdvertisingId",
                               "gmAdvertisingIdUpdated",
                               "gmConversionData",
                               "gmIsAttributionUpdated",
                               "gmIsPushTokenSent",
                               "gmNonFinalizedPlayerProgress",
                               "gmPlayerProgress",
                               "gmPushToken",
                               "gmRawImpressionData",
                               "gmRefAdGroup",
                               "gmRefCampaign",
                               "gmRefCreative",
                               "gmRefSource",
                               "gmSentImpressionData",
                               "gmSessionDuration",
                               "gmUpdatedSessionDataKeys",
                               "idfaAuthorizationInGameInitialShown",
                               "idfaAuthorizationRequested",
                               "idfaAuthorizationTotalTryCount",
                               "LiveTuneEnabled",
                               "qualitySetting"};

// GoogleTest makes a new fixture for each bad value, so the recording tour in the constructor runs
// again for each of them.
class SpoiltPreference : public EnduranceTest, public testing::WithParamInterface<PreferenceValue> {
 protected:
  SpoiltPreference() {
    Play({.prepare = [](VirtualHost& host) { Prepare(host, kTreasured); }}, [this](Playtest& test) {
      Tour(test);
      test.Restart();
      // Copied after the restart, so the profile also holds what a second start writes.
      _profile = test.Host().preferences.saved;
    });
    // The tour wins a battle and may buy things, which changes some of these values; they are put
    // back so that the profile agrees with kTreasured.
    for (const auto& [key, value] : kTreasured) _profile[key] = value;
    for (const auto& [key, value] : _profile) _keys.push_back(key);
    for (const char* key : kRareKeys) {
      // A key listed twice could be spoilt in both groups, so those already in the profile are
      // skipped.
      if (!_profile.contains(key)) _keys.emplace_back(key);
    }
  }

  static void Prepare(VirtualHost& host, const PreferenceTable& saved) {
    // Without settings, so that the stored ones are read.
    Serve(host);
    // Replaces the reply from Serve, which has a settings entry even when that is empty.
    host.http.Answer("/initialize", {.text = R"({"ServerReturnCode": 0, "playerId": 77,
        "gameSettings": {"trackProgress": true, "liveTuneEnabled": true}})"});
    host.preferences.saved = saved;
  }

  void Spoil(const std::vector<std::string>& keys) const {
    SCOPED_TRACE(testing::PrintToString(keys));
    PreferenceTable saved = _profile;
    // What must survive: the treasured values, less those about to be spoilt. With PlayerLevel
    // spoilt, the nine others are still checked.
    PreferenceTable kept = kTreasured;
    for (const std::string& key : keys) {
      saved[key] = GetParam();
      kept.erase(key);
    }
    Play({.prepare = [&](VirtualHost& host) { Prepare(host, saved); }}, [&](Playtest& test) {
      test.Wait(3);
      test.Restart();
      EXPECT_THAT(test.Host().preferences.saved, testing::IsSupersetOf(kept));
      // A tour starts from the main menu. If the tutorial counts as not played, a short run just
      // checks that the game offers a way on.
      if (game_data::PlayerData::TutorialPlayed() || test_support::IsLongRun()) {
        Tour(test);
      } else {
        RequireWayOn(test);
      }
    });
  }

  PreferenceTable _profile;
  std::vector<std::string> _keys;
};

TEST_P(SpoiltPreference, LeavesTheGamePlayableAndTheOthersAsTheyWere) {
  // Every other key at once; in the long run, each by itself too.
  std::vector<std::vector<std::string>> groups{{}, {}, {"TutorialPlayed"}};
  for (size_t index = 0; index < _keys.size(); ++index) {
    // It has a group of its own, since its loss can send Spoil down the shorter path, where the
    // other keys would be tested less.
    if (_keys[index] == "TutorialPlayed") continue;
    // Keys 0, 2 and 4 go to the first group and 1, 3 and 5 to the second, so two neighbours are
    // not spoilt in the same run.
    groups[index % 2].push_back(_keys[index]);
    if (test_support::IsLongRun()) groups.push_back({_keys[index]});
  }
  for (const auto& group : groups) Spoil(group);
}

/// Of the right shape for the client's records, with numbers that cannot grow.
constexpr const char* kFullRecords = R"({
  "m_keys": ["L0021"],
  "m_values": [{"stepName": "L002", "stepCount": 2147483647, "stepDuration": 2147483647, "status": 1}],
  "impressionDataList": [{"k": "", "d": 2147483647, "i": "", "c": 2147483647, "r": 1e308}]})";

// The length of 8 is given because the text holds a null byte, at which a plain literal would end.
// Among the numbers, the largest int64_t does not fit an int, and 3e38 is close to the largest
// float.
INSTANTIATE_TEST_SUITE_P(, SpoiltPreference,
                         testing::Values(PreferenceValue(std::string("\xFF{0}\0<b>", 8)), PreferenceValue(kFullRecords),
                                         PreferenceValue("[-1, 3e38, null, {}]"), PreferenceValue(IntLimits::max()),
                                         PreferenceValue(IntLimits::min()),
                                         PreferenceValue(std::numeric_limits<int64_t>::max()), PreferenceValue(3e38),
                                         PreferenceValue(-std::numeric_limits<double>::infinity())));

using SavedData = EnduranceTest;

TEST_F(SavedData, NeverHoldsAWinsDiamondsWithoutItsLevel) {
  constexpr double kSaveInterval = 15;
  Play({.level = 1},
       [](Playtest& test) {
         const PreferenceTable& saved = test.Host().preferences.saved;
         const auto isWhole = [&] {
           // The game starts at level 1, stored as 2. After one win, 3 is stored: 3 - 2 = 1 win,
           // which must come with 10 diamonds.
           const int64_t wins = std::get<int64_t>(saved.at("PlayerLevel")) - 2;
           return std::get<int64_t>(saved.at("PlayerOutOfGameCurrency")) == 10 * wins;
         };
         // The periodic save comes so long after the claim.
         for (const double lead : {1.0, 1.75, 2.5}) {
           StartBattle(test);
           Win();
           // With a lead of 1.75, second 13.25 is a moment to claim: 13.25 + 1.75 is 15, and the
           // remainder 0 is below 0.1. The save is then due 1.75 seconds later.
           test.WaitUntil("the moment to claim",
                          [&] { return FindButton("Claim") && std::fmod(test.Seconds() + lead, kSaveInterval) < 0.1; });
           PressButton(test, "Claim");
           // The wait also ends at the first broken state, so one that a later save would mend is
           // still caught.
           test.WaitUntil("the main menu", [&] { return !isWhole() || FindButton("Battle"); });
           ASSERT_TRUE(isWhole()) << lead;
         }
       },
       {});
}

}  // namespace
}  // namespace playtest
