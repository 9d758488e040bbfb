/*
 * Drives the game by taps and listens in two ways: the virtual speaker lists the sounds it was
 * asked to play, and the recorder behind it holds the samples that came out. To check for a sound
 * by name, a test notes the length of that list, acts, and searches the entries added since.
 * Whether a sound already playing has ended is judged from the samples, and music from a list of
 * its own.
 */
#include "content/sounds.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "app_shell/game_test.h"
#include "app_shell/hud/defeat_timer.h"
#include "app_shell/panels/game_content_types.h"
#include "app_shell/popups/upgrade_spawn_popup.h"
#include "battle/session/session_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "content/models/model_parts.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/models/data_assets.h"
#include "host/mixer.h"
#include "support/sound_recorder.h"

namespace app_shell {
namespace {

using battle::kPlayerId;
using game_data::StatHelper;

class SoundsTest : public GameTest {
 protected:
  SoundsTest() { _host.speaker.next = &_recorder; }
  // The speaker comes from the base class and outlives the recorder, so its pointer must be
  // cleared before the recorder goes.
  ~SoundsTest() override { _host.speaker.next = nullptr; }

  /// How many sounds the speaker has been asked to play.
  size_t Noted() const { return _host.speaker.played.size(); }

  // The count must be taken with Noted before the act. The span is made afresh on each call
  // because the list may move in memory as it grows.
  bool HasPlayedSince(size_t noted, std::string_view sound) const {
    const auto fresh = std::span(_host.speaker.played).subspan(noted);
    return std::ranges::find(fresh, sound, &virtual_host::VirtualSpeaker::Played::name) != fresh.end();
  }

  // Looks for exact zeros, so the faintest tail of a fade counts as sound. An empty span counts as
  // silent.
  static bool IsSilent(std::span<const float> samples) {
    return std::ranges::all_of(samples, [](float sample) { return sample == 0; });
  }

  void TapCastle() {
    _finger.Tap(Vec2(Camera::Main()->WorldToScreenPoint(Side(kPlayerId).Castle()->Object().Position() + 2.0f * kUp)));
  }

  test_support::SoundRecorder _recorder{_host.clock};
};

TEST_F(SoundsTest, EachMomentOnTheScreensPlaysItsSound) {
  UsePassiveOpponents();
  StartAtMenu();
  struct Moment {
    std::string_view sound;
    std::function<void()> act;
  };
  // The order matters: the 100 gold pays for the giant, the victory ends the battle that the first
  // moment started, and the claim leads back to the menu from which the last battle starts.
  const std::vector<Moment> moments{
      {"ButtonClick", [&] { StartBattle(); }},
      {"CoinTick", [] { StatHelper::AddCurrency(kPlayerId, 100); }},  // The gold counter counts up.
      {"Purchase",
       [&] {
         TapCastle();
         ASSERT_TRUE(WaitForPopup(UpgradeSpawnPopup::kContentType));
         const auto giant = game_data::DataAssets::Unit("Giant");
         Tap(Scene::Find<UpgradeSpawnPopup>()->FindSpawnElement(*giant)->PurchaseButton().Object());
         Tap("Close");
       }},
      {"Victory", [&] { EndBattle(true); }},
      {"CoinTick", [&] { Claim(); }},  // And the diamond counter.
      {"Defeat",
       [&] {
         StartBattle();
         EndBattle(false);
       }},
  };
  for (const Moment& moment : moments) {
    // Counting afresh for each moment keeps the ticks of the gold counter from passing for those
    // of the diamond counter.
    const size_t noted = Noted();
    moment.act();
    EXPECT_TRUE(RunUntil([&] { return HasPlayedSince(noted, moment.sound); })) << moment.sound;
  }
}

TEST_F(SoundsTest, TheSwitchSilencesEverythingAtOnceAndItsStoredValueHoldsFromTheFirstFrame) {
  StartAtMenu();
  StartBattle();
  OpenSettings();
  Audio::Play(content::Shared<content::CastleFalling>());
  RunSeconds(0.1);
  EXPECT_FALSE(IsSilent(_recorder.Last(0.1)));
  Tap("Sound");
  RunSeconds(0.2);
  EXPECT_TRUE(IsSilent(_recorder.Last(0.2))) << "what was playing ends";
  // From here to the end of the test the list must not grow, through a victory, a claim, a restart
  // and another battle.
  const size_t noted = Noted();
  Tap("Close");
  EndBattle(true);
  Claim();

  Restart();
  StartGame();
  // Read before the test waits for the menu, since a volume set late would let the first sounds
  // through.
  EXPECT_EQ(Audio::ListenerVolume(), 0);
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel));
  StartBattle();
  EXPECT_EQ(Noted(), noted);
}

TEST_F(SoundsTest, NothingIsHeardWhileTheAppIsPausedNorAfterwardsOfWhatPlayedBefore) {
  StartAtMenu();
  // The mixer's own tests follow the music through a pause.
  Audio::PlayMusic(nullptr);
  // The music has to fade out first, or its samples would hide the silence looked for below.
  RunSeconds(Audio::kMusicFade + 0.1);
  Audio::Play(content::Shared<content::Victory>());
  RunSeconds(0.1);
  TheEngine().SetPaused(true);
  // Asked for during the pause, this must be heard neither now nor afterwards.
  Audio::Play(content::Shared<content::Defeat>());
  RunSeconds(2);
  // What played before is faded out in the first few milliseconds, so as not to click.
  const std::span<const float> paused = _recorder.Last(2);
  const size_t fade = host::Mixer::kPauseFade;
  EXPECT_FALSE(IsSilent(paused.first(fade)));
  EXPECT_TRUE(IsSilent(paused.subspan(fade)));

  TheEngine().SetPaused(false);
  RunSeconds(0.5);
  EXPECT_TRUE(IsSilent(_recorder.Last(0.5))) << "the sound of before the pause is over";
  Tap("Battle");
  EXPECT_FALSE(IsSilent(_recorder.Last(0.5))) << "the button is heard";
}

TEST_F(SoundsTest, EachScreenHasItsMusicAndABattleOpensWithAHornAndClosesWithItsJingleSoonAfterTheFall) {
  UsePassiveOpponents();
  const auto music = [&] {
    return _host.speaker.musicPlayed.empty() ? std::string() : _host.speaker.musicPlayed.back().name;
  };
  StartAtMenu();
  EXPECT_EQ(music(), "MenuMusic");
  const size_t beforeBattle = Noted();
  StartBattle();
  EXPECT_EQ(music(), "BattleMusic");
  EXPECT_TRUE(RunUntil([&] { return HasPlayedSince(beforeBattle, "BattleHorn"); }, 10));

  for (const bool won : {true, false}) {
    // The battle of the horn check serves for the win, so a new one is needed just for the loss.
    if (!won) StartBattle();
    const size_t beforeFall = Noted();
    // EndBattle would wait for the panel, and the checks on the fall and its jingle have to come
    // before that.
    DefeatSides(won);
    const double fell = Time::RealNow();
    ASSERT_TRUE(RunUntil([&] { return HasPlayedSince(beforeFall, won ? "Victory" : "Defeat"); }, 5));
    EXPECT_LT(Time::RealNow() - fell, 1.1) << won;
    EXPECT_TRUE(HasPlayedSince(beforeFall, won ? "OpponentCastleFalling" : "CastleFalling")) << won;
    EXPECT_EQ(music(), "") << "the music makes way for the fall";
    ASSERT_TRUE(WaitForPanel(GameContentTypes::kGameOverPanel));
    EXPECT_EQ(music(), "MenuMusic");
    RunSeconds(0.3);
    Claim();
  }
}

TEST_F(SoundsTest, TheClockCallsTheLastMinuteAndTicksThroughTheLastSecondsEachHigher) {
  // A battle of 12.5 seconds has room for the ten ticks but does not reach the last minute, so
  // that call is made by hand with 60.5.
  Preferences::Set("settings", R"({"DefeatTimeout": 12.5})");
  UsePassiveOpponents();
  StartAtMenu();
  StartBattle();
  const size_t noted = Noted();
  DefeatTimer::UpgradeTimerText(60.5f);
  EXPECT_TRUE(HasPlayedSince(noted, "OneMinuteLeft"));
  ASSERT_TRUE(RunUntil([] { return !battle::SessionController::IsRunning(); }, 15));
  std::vector<float> ticks;
  for (const auto& played : std::span(_host.speaker.played).subspan(noted)) {
    if (played.name == "ClockTick") ticks.push_back(played.pitch);
  }
  EXPECT_EQ(ticks.size(), 10);
  // With less_equal, two equal neighbours count as unsorted, so the pitch must rise strictly from
  // tick to tick.
  EXPECT_TRUE(std::ranges::is_sorted(ticks, std::less_equal<>())) << testing::PrintToString(ticks);
  EXPECT_GT(ticks.back(), ticks.front());
}

TEST_F(SoundsTest, EveryPurchaseIsHeardAndAButtonThatCannotBeUsedSaysNo) {
  UsePassiveOpponents();
  StartAtMenu();
  StartBattle();
  StatHelper::AddCurrency(kPlayerId, 1000);
  TapCastle();
  ASSERT_TRUE(WaitForPopup(UpgradeSpawnPopup::kContentType));
  const auto giant = game_data::DataAssets::Unit("Giant");
  const SceneObject& buy = Scene::Find<UpgradeSpawnPopup>()->FindSpawnElement(*giant)->PurchaseButton().Object();
  const size_t noted = Noted();
  Tap(buy);
  RunSeconds(0.3);
  Tap(buy);
  const auto purchases = std::ranges::count(std::span(_host.speaker.played).subspan(noted), "Purchase",
                                            &virtual_host::VirtualSpeaker::Played::name);
  EXPECT_EQ(purchases, 2) << "the second, within 0.6 s of the first";

  // Adding the negated balance leaves exactly zero, whatever the two giants cost.
  StatHelper::AddCurrency(kPlayerId, -StatHelper::GetCurrency(kPlayerId));
  RunSeconds(0.5);
  const size_t broke = Noted();
  Tap(buy);
  EXPECT_TRUE(HasPlayedSince(broke, "Denied"));
  EXPECT_FALSE(HasPlayedSince(broke, "Purchase"));
}

}  // namespace
}  // namespace app_shell
