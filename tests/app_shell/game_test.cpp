/*
 * Gives the tests of the whole game their common steps: seeding preferences, starting the engine,
 * waiting for panels and popups, tapping by name and ending battles. The waiting steps let the
 * game run until the expected state shows or a time limit passes. Preferences, level templates and
 * service answers have to be in place before the start that uses them.
 */
#include "app_shell/game_test.h"

#include <algorithm>

#include <fmt/format.h>

#include "app_shell/flow/crossfade_behaviour.h"
#include "app_shell/flow/in_game_controller.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/panels/game_content_types.h"
#include "app_shell/popups/settings_popup.h"
#include "battle/passive_opponents.h"
#include "battle/sides/has_owner.h"
#include "content/levels/level_templates.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game_data/player/stat_keys.h"
#include "support/pictures.h"

namespace app_shell {

using battle::SessionController;

namespace {

content::LevelData LevelWithOpponents(int count) {
  constexpr std::string_view kLevel = R"({
    "environment": "Snow", "map": {"width": 100, "length": 100, "height": 40},
    "sides": [{"id": 0, "king": "You", "color": "Blue", "position": [0, -16]},
              {"id": 1, "king": "Bjorn", "color": "Red", "position": [0, 16]},
              {"id": 2, "king": "Ankhu", "color": "Yellow", "position": [32, -16]},
              {"id": 3, "king": "Takeda", "color": "Purple", "position": [-32, 16]}]})";
  content::LevelData data = ReadAssetText("level", kLevel, content::ReadLevel);
  // The sides are cut from the end, with one kept for the player: a count of 2 leaves ids 0, 1 and
  // 2. Four are written out, so the count should lie between 0 and 3.
  data.sides.resize(count + 1);
  return data;
}

}  // namespace

void GameTest::UsePassiveOpponents(int count, bool noUpgradeMode) {
  // Stands in for the first level of the list alone. The values are captured by copy because the
  // template runs later, when the level is loaded.
  Resources::AddTemplate(InGameController::LevelPath(content::LevelList().front()), [=](SceneObject& level) {
    content::BuildBattleLevel(level, LevelWithOpponents(count),
                              {.addPlayer = battle::AddPassiveOpponents, .noUpgradeMode = noUpgradeMode});
  });
}

void GameTest::StartGame(const content::Settings& settings) { TheEngine().Start(content::MakeGame(settings)); }

void GameTest::StartAtMenu(int level, const content::Settings& settings) {
  Preferences::Set(game_data::StatKeys::kTutorialPlayed, true);
  // The stored number is one above the level meant, so 3 is kept as 4 and reads back as 3.
  Preferences::Set(game_data::StatKeys::kPlayerLevel, level + 1);
  StartGame(settings);
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel));
}

content::Settings GameTest::AcceptHandshake(std::string_view gameSettings) {
  // The doubled braces come out of fmt as single ones. The settings are put in as they are, so
  // they must be valid JSON.
  constexpr std::string_view kReply =
      R"({{"ServerReturnCode": 0, "playerId": 77, "abTestId": 3, "abTestGroup": 1, "gameSettings": {}}})";
  _host.http.Answer("", {.text = R"({"ServerReturnCode": 0})"});
  _host.http.Answer("/initialize", {.text = fmt::format(kReply, gameSettings)});
  return {.serviceHost = "service.example", .gameId = 1, .storeHost = "store.example", .isVerbose = true};
}

void GameTest::StartBattle() {
  Scope waiting;
  bool hasStarted = false;
  // Subscribed before the tap so that a session starting at once is not missed. The scope ends the
  // subscription on return, when hasStarted is gone too.
  SessionController::SessionStarted().Add(waiting, [&] { hasStarted = true; });
  Tap("Battle");
  ASSERT_TRUE(RunUntil([&] { return hasStarted; }));
}

void GameTest::OpenSettings() {
  Tap("Settings");
  ASSERT_TRUE(WaitForPopup(SettingsPopup::kContentType));
}

void GameTest::DefeatSides(bool won) {
  if (won) {
    for (const Ref<battle::ActorController>& opponent : SessionController::ActiveAiActors()) opponent->Defeat();
  } else {
    Side(battle::kPlayerId).Defeat();
  }
}

void GameTest::EndBattle(bool won) {
  DefeatSides(won);
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kGameOverPanel));
  RunSeconds(0.3);
}

void GameTest::Claim() {
  Tap("Claim");
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel));
}

bool GameTest::WaitForPanel(std::string_view contentType, double limitSeconds) {
  const auto isThere = [contentType] {
    // Waits for the crossfade cover to go as well, so that a caller's next tap meets the panel
    // itself.
    return Nav::Panel()->CompareActiveContentType(contentType) && !CrossfadeBehaviour::Instance()->Object().IsActive();
  };
  return RunUntil(isThere, limitSeconds);
}

bool GameTest::WaitForPopup(std::string_view contentType) {
  if (!RunUntil([contentType] { return Nav::Popup()->CompareActiveContentType(contentType); }, 2)) return false;
  RunSeconds(0.6);
  return true;
}

Ref<SceneObject> GameTest::Element(std::string_view name) {
  for (const Ref<RectTransform>& element : Scene::FindAll<RectTransform>()) {
    // Compares object names, not the text on show. The first match wins, and no match gives an
    // empty reference.
    if (element->Object().Name() == name) return element->Object();
  }
  return {};
}

void GameTest::Tap(std::string_view name) {
  const Ref<SceneObject> element = Element(name);
  ASSERT_TRUE(element) << name << " is not showing";
  Tap(*element);
}

void GameTest::Tap(const SceneObject& element) { _finger.Tap(element.Get<RectTransform>()->ScreenRect().Center()); }

bool GameTest::Shows(std::string_view text) {
  // The whole text must match, so Lvl. 1 is not found in Lvl. 10.
  return std::ranges::any_of(Scene::FindAll<Text>(), [text](const auto& shown) { return shown->GetText() == text; });
}

int64_t GameTest::Stored(std::string_view key) const {
  // Reads what the host has saved, not what the game holds in memory. A key that was not saved, or
  // whose value is not an integer, throws.
  return std::get<int64_t>(_host.preferences.saved.at(std::string(key)));
}

void GameTest::SavePictures(const std::string& name) {
  const ScreenMetrics usual = _host.screen;
  for (const PixelSize size : {PixelSize{768, 1024}, PixelSize{450, 1050}, PixelSize{540, 960}}) {
    _host.screen.size = size;
    RunFrames(2);
    test_support::SavePicture(fmt::format("{}_{}x{}", name, size.width, size.height));
  }
  _host.screen = usual;
  RunFrames();
}

}  // namespace app_shell
