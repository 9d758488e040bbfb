/*
 * Builds the rows of the debug panel and hands them over in one go. A row either carries a text
 * fixed at registration, or functions that read and write the live value, or an action behind a
 * button. The A/B test rows work together: two edit the ids in the client's configuration, and a
 * button then sends whatever stands there to the server. A successful answer wipes the preferences
 * and quits the app.
 */
#include "app_shell/developer/developer_options.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app_shell/leaderboard/leaderboard_table_element.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/panels/game_content_types.h"
#include "app_shell/panels/game_over_panel.h"
#include "battle/loot/lootbox_controller.h"
#include "battle/session/session_controller.h"
#include "engine/application.h"
#include "engine/debug/debug_options.h"
#include "engine/storage/preferences.h"
#include "game_data/build_records.h"
#include "game_data/player/player_data.h"
#include "gm_client/connectors/kov_analytics_controller.h"
#include "gm_client/hub/kov_gm_controller.h"
#include "gm_client/reporting/kov_gm_reporting.h"

namespace app_shell {
namespace {

using battle::SessionController;
using game_data::BuildInfoBuffer;
using game_data::PlayerData;
using game_data::ProjectSettingsBuffer;
using gm_client::KovAnalyticsController;
using gm_client::KovGm;
using gm_client::KovGmControllerBase;

// Wraps a text that stays the same for the whole run. The closure owns a copy because some callers
// pass a temporary string, which is gone by the time the panel asks for the text.
DebugText Fact(std::string_view text) {
  return {[copy = std::string(text)] { return copy; }};
}

// Puts each parameter on a line of its own: "a=1,b=2" becomes "a=1" above "b=2". A comma inside a
// value would split it too.
std::string BuildParameters() {
  std::string parameters(BuildInfoBuffer::BuildParameters());
  std::ranges::replace(parameters, ',', '\n');
  return parameters;
}

// An id of 0 counts as not yet assigned. The row takes this function itself rather than its
// result, so an id that arrives after registration can still show.
std::string PlayerId() { return KovGm::PlayerId() == 0 ? "Not Initialized yet." : std::to_string(KovGm::PlayerId()); }

std::string ConnectedServer() { return "GM : " + KovGm::KovGmTrackerUrl(); }

// Ends the app as well, since what is already loaded in memory may still hold the old values.
void ClearPreferences() {
  Preferences::DeleteAll();
  // Or the quit hooks would write some of them back.
  Preferences::RefuseWrites();
  Application::Quit();
}

/// A player who is moved to another test starts the game anew.
void AssignAbTest(int id, int group) {
  // A refused or failed request changes nothing here: the preferences stay and the app goes on.
  const auto onAnswer = [](bool isSuccess) {
    if (isSuccess) ClearPreferences();
  };
  // The answer comes through a callback tied to the engine's lifetime, not to a screen that may
  // close in the meantime.
  KovGm::Reporting().UpdateAbTestAttributes(id, group, {EngineLifetime(), onAnswer});
}

int AbTestId() { return KovGm::Config().AbTestId(); }

int AbTestGroup() { return KovGm::Config().AbTestGroup(); }

// Sends the pair as the configuration holds it now, so both values should be edited before the
// button is pressed. Editing them alone sends nothing from here.
void UpdateAbTest() { AssignAbTest(AbTestId(), AbTestGroup()); }

// Takes the same path as an update, with 0 for both test and group, so success also clears the
// preferences and quits.
void ClearAbTest() { AssignAbTest(0, 0); }

std::string IsOrrinAnalyticsEnabled() {
  // The controller is looked up at each call. Without one in the scene the answer is "False", the
  // same as when its service is switched off.
  const Ref<KovAnalyticsController> analytics = Scene::Find<KovAnalyticsController>();
  return analytics && analytics->IsCustomEventServiceEnabled() ? "True" : "False";
}

// Sends one text and one number, so that both kinds of value can be checked at the receiving end.
void SendStringAndIntParameter() {
  KovAnalyticsController::Report("Test Event 1", {}, Json::Object{{"TestKey1", "TestValue1"}, {"TestKey2", 33}});
}

void SendOnlyStringParameter() {
  KovAnalyticsController::Report("Test Event 2", {},
                                 Json::Object{{"TestKey1", "TestValue1"}, {"TestKey2", "TestValue2"}});
}

// Reads the leagues from the panel's definition, so the game-over panel need not be open. The text
// is empty if that panel isn't defined or is of another type.
std::string LeagueSummary() {
  const Ref<ContentBase>* view = Nav::Panel()->Definitions().TryGetValue(GameContentTypes::kGameOverPanel);
  const Ref<GameOverPanel> panel = view != nullptr ? view->As<GameOverPanel>() : nullptr;
  if (!panel) return {};
  std::string summary;
  for (const LeagueData& league : panel->LeaderboardTableElement()->LeagueData()) {
    // Each block begins and ends with a line break, which leaves one empty line between two
    // leagues.
    summary += fmt::format("\nLeague Name: {}\nTotal Competitors: {}\nMin Progress: {}\nMax Progress: {}\n",
                           league.leagueName, league.playerCount, league.minProgressAmount, league.maxProgressAmount);
  }
  return summary;
}

// Does nothing while there is no lootbox controller, as may be the case outside a battle.
void SpawnLootBox() {
  if (const auto crates = battle::LootboxController::Instance()) crates->SpawnTesting();
}

// Rows made with `Fact` are evaluated here, once. The others pass functions, and a value row pairs
// its getter with its setter in that order.
std::vector<DebugOption> Options() {
  return {
      {"Build Informations", "ItemName", Fact(BuildInfoBuffer::ItemName())},
      {"Build Informations", "BuildNumber", Fact(BuildInfoBuffer::BuildNumber())},
      {"Build Informations", "BuildParameters", Fact(BuildParameters())},

      {"Player Settings Informations", "BundleIdentifier", Fact(Application::Identifier())},
      {"Player Settings Informations", "BundleVersion", Fact(ProjectSettingsBuffer::BundleVersion())},
      {"Player Settings Informations", "BundleVersionCode", Fact(ProjectSettingsBuffer::BundleVersionCode())},

      {"GamePlay", "PlayerId", DebugText{PlayerId}},
      {"GamePlay", "ConnectedServer", DebugText{ConnectedServer}},
      {"GamePlay", "Level", DebugValue<int>{PlayerData::PlayerLevel, PlayerData::SetPlayerLevel}},
      {"GamePlay", "DefeatTimerEnabled",
       DebugValue<bool>{SessionController::DefeatTimerEnabled, SessionController::SetDefeatTimerEnabled}},

      {"Player", "Coin Amount", DebugValue<float>{PlayerData::CurrencyAmount, PlayerData::SetCurrencyAmount}},
      {"Player", "Diamond Amount",
       DebugValue<int>{PlayerData::PlayerOutOfGameCurrency, PlayerData::SetPlayerOutOfGameCurrency}},

      {"AbTest", "ABTestId", DebugValue<int>{AbTestId, [](int id) { KovGm::Config().SetAbTestId(id); }}, 4},
      {"AbTest", "ABTestGroup", DebugValue<int>{AbTestGroup, [](int group) { KovGm::Config().SetAbTestGroup(group); }},
       5},
      {"AbTest", "Update AbTest", DebugButton{UpdateAbTest}, 6},
      {"AbTest", "Clear AbTest", DebugButton{ClearAbTest}, 7},

      {"AnalyticsTest", "IsOrrinAnalyticsEnabled", DebugText{IsOrrinAnalyticsEnabled}},
      {"AnalyticsTest", "SendStringAndIntParameter", DebugButton{SendStringAndIntParameter}},
      {"AnalyticsTest", "SendOnlyStringParameter", DebugButton{SendOnlyStringParameter}},

      {"Leaderboard", "LeagueData", DebugText{LeagueSummary}},
      {"Leaderboard", "League",
       DebugValue<int>{PlayerData::LeaderboardLeagueIndex, PlayerData::SetLeaderboardLeagueIndex}},
      {"Leaderboard", "PositionInTheLeague",
       DebugValue<int>{PlayerData::LeaderboardPosition, PlayerData::SetLeaderboardPosition}},

      {"Project Settings", "ForceCustomBuildNumberUsage",
       DebugValue<bool>{KovGmControllerBase::IsCustomBuildNumberUsageForced,
                        KovGmControllerBase::SetCustomBuildNumberUsageForced}},
      {"Project Settings", "CustomBuildNumber",
       DebugValue<float>{KovGmControllerBase::CustomBuildNumber, KovGmControllerBase::SetCustomBuildNumber}},

      {"Device Options", "ClearPreferences", DebugButton{ClearPreferences}},
      {"Lootbox", "SpawnLootBox", DebugButton{SpawnLootBox}},
  };
}

}  // namespace

// Each call adds the whole set of rows again, as nothing here checks for an earlier one.
void DeveloperOptions::Register() { DebugOptions::Add(EngineLifetime(), Options()); }

}  // namespace app_shell
