#include <algorithm>
#include <stdexcept>
#include <string>

#include "app_shell/game_test.h"
#include "battle/loot/loot_box_behaviour.h"
#include "engine/application.h"
#include "engine/debug/debug_options.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game_data/player/player_data.h"

namespace app_shell {
namespace {

using game_data::PlayerData;
using game_data::StatKeys;
using testing::ContainsRegex;

class DeveloperOptionsTest : public GameTest {
 protected:
  template <class Control>
  static Control Option(std::string_view label) {
    const std::span<const DebugOption> options = DebugOptions::All();
    const auto found = std::ranges::find(options, label, &DebugOption::label);
    if (found == options.end()) throw std::out_of_range(std::string(label));
    return std::get<Control>(found->control);
  }

  static std::string Read(std::string_view label) { return Option<DebugText>(label).get(); }
  static void Press(std::string_view label) { Option<DebugButton>(label).press(); }
};

TEST_F(DeveloperOptionsTest, ShowTheGameAndChangeIt) {
  StartAtMenu();
  EXPECT_EQ(Read("PlayerId"), "Not Initialized yet.");
  EXPECT_THAT(Read("LeagueData"), ContainsRegex("^\nLeague Name: [^\n]+\nTotal Competitors: [0-9]+\nMin Progress: "));
  EXPECT_EQ(Read("BuildParameters").find(','), std::string::npos);

  Option<DebugValue<int>>("Diamond Amount").set(250);
  EXPECT_EQ(PlayerData::PlayerOutOfGameCurrency(), 250);
}

TEST_F(DeveloperOptionsTest, DropACrateWithoutWaitingForItsTimer) {
  Preferences::Set("settings", R"({"InitialLootBoxTimer": 9999})");
  UsePassiveOpponents();
  StartAtMenu();
  StartBattle();
  Press("SpawnLootBox");
  EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Scene::Find<battle::LootBoxBehaviour>()); }, 60));
}

TEST_F(DeveloperOptionsTest, AfterAWipeTheQuitHooksWriteNothingBack) {
  StartOnline();
  PlayerData::SetPlayerOutOfGameCurrency(250);
  Press("ClearPreferences");
  EXPECT_TRUE(Application::IsQuitRequested());
  Restart();
  for (const std::string_view key : {StatKeys::kPlayerOutOfGameCurrency, StatKeys::kPlayerLevel, {"gmDeviceId"}}) {
    EXPECT_FALSE(Preferences::Has(key)) << key;
  }
}

TEST_F(DeveloperOptionsTest, ANewTestAssignmentWipesTheGameOnlyIfTheServiceTakesIt) {
  constexpr const char* kPath = "/updatePlayerAbTestAttributes";
  StartOnline();
  EXPECT_EQ(Read("PlayerId"), "77");
  Option<DebugValue<int>>("ABTestGroup").set(2);

  _host.http.AnswerOnce(kPath, {.status = 500});
  _host.http.Answer(kPath, {.text = "{}"});
  Press("Update AbTest");
  RunSeconds(0.5);
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_TRUE(Preferences::Has(StatKeys::kPlayerLevel));

  Press("Clear AbTest");
  ASSERT_TRUE(RunUntil(Application::IsQuitRequested));
  EXPECT_FALSE(Preferences::Has(StatKeys::kPlayerLevel));
  const auto requests = _host.http.Requests(kPath);
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].Field("abTestId"), "3");
  EXPECT_EQ(requests[0].Field("abTestGroup"), "2");
  EXPECT_EQ(requests[1].Field("abTestId"), "0");
}

}  // namespace
}  // namespace app_shell
