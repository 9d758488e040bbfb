/*
 * Plays the settings popup by finger inside a running battle and checks what reaches the outside:
 * the listener volume, the haptic setting, the battlefield's touches and the level itself. Each
 * test goes from the menu into a battle before it opens the popup. Settings are read back through
 * the same static state that the game uses, so a restart shows whether they were stored.
 */
#include "app_shell/popups/settings_popup.h"

#include "app_shell/flow/in_game_controller.h"
#include "app_shell/game_test.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/panels/game_content_types.h"
#include "battle/camera/in_game_camera.h"
#include "engine/audio/audio.h"
#include "foundation/input/input_controller.h"
#include "game_data/player/player_data.h"

namespace app_shell {
namespace {

using game_data::PlayerData;

class SettingsPopupTest : public GameTest {
 protected:
  /// Whether the switch's knob stands on the right.
  static bool LooksOn(std::string_view name) {
    // The active knob decides the answer and its side is checked against it: "knob_on" must stand
    // at x > 0, "knob_off" at 0 or less. A mismatch fails the test but still returns the state.
    const Ref<SceneObject> track = Element(name);
    const bool isOn = track->FindChild("knob_on")->IsActive();
    EXPECT_EQ(track->FindChild(isOn ? "knob_on" : "knob_off")->LocalPosition().x > 0, isOn) << name;
    return isOn;
  }

  bool BattlefieldTakesTouches() {
    // Local, because the listener writes to a local variable by reference.
    Scope listening;
    bool isTouched = false;
    foundation::InputController::PointerDown().Add(listening, [&] { isTouched = true; });
    _finger.Tap({60, 300});
    return isTouched && battle::InGameCamera::IsEnabled();
  }
};

TEST_F(SettingsPopupTest, TheSwitchesActAtOnceAndAreFoundAgainAtTheNextStart) {
  StartAtMenu();
  StartBattle();
  OpenSettings();
  EXPECT_TRUE(LooksOn("Sound") && LooksOn("Vibration"));
  Tap("Sound");
  RunSeconds(0.6);
  SavePictures("settings");
  EXPECT_EQ(Audio::ListenerVolume(), 0);
  EXPECT_TRUE(PlayerData::HapticEnabled());
  Tap("Vibration");

  Restart();
  StartAtMenu();
  // Read before the popup opens, so the stored setting has to be applied by the start itself.
  EXPECT_EQ(Audio::ListenerVolume(), 0);
  StartBattle();
  OpenSettings();
  EXPECT_FALSE(LooksOn("Sound") || LooksOn("Vibration"));
  EXPECT_TRUE(Element("sound_off") && Element("vibration_off"));
  EXPECT_FALSE(Element("sound") || Element("vibration"));

  Tap("Sound");
  EXPECT_EQ(Audio::ListenerVolume(), 1);
  EXPECT_FALSE(PlayerData::HapticEnabled());
}

TEST_F(SettingsPopupTest, TheBattlefieldTakesNoTouchesWhileItIsOpen) {
  StartAtMenu();
  StartBattle();
  const std::function<void()> ways[]{[this] { Tap("Close"); }, [this] { _finger.PressBack(); },
                                     [] { Nav::Popup()->CloseNow(); }};
  for (const auto& close : ways) {
    OpenSettings();
    EXPECT_FALSE(battle::InGameCamera::IsEnabled());
    close();
    RunSeconds(0.5);
    EXPECT_TRUE(BattlefieldTakesTouches());
  }
}

TEST_F(SettingsPopupTest, ARestartAtAnyMomentBringsTheSameLevelBackWithoutAGameOver) {
  StartAtMenu();
  // Bound to the engine's lifetime, so it watches all the restarts below and the battle after
  // them.
  Nav::Panel()->Opening().Add(EngineLifetime(),
                              [](std::string_view panel) { EXPECT_NE(panel, GameContentTypes::kGameOverPanel); });
  for (const double seconds : {0.0, 1.1, 8.0}) {
    SCOPED_TRACE(seconds);
    StartBattle();
    RunSeconds(seconds);
    // Taken before the restart; it turns false once the old level is gone.
    const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
    OpenSettings();
    Tap("Restart");
    ASSERT_TRUE(WaitForPanel(GameContentTypes::kMainMenuPanel));
    EXPECT_FALSE(level);
    EXPECT_FALSE(Nav::Popup()->ActiveView());
    EXPECT_EQ(PlayerData::FixedPlayerLevel(), 1);
  }
  StartBattle();
  RunSeconds(5);
  EXPECT_TRUE(battle::SessionController::IsRunning());
  EXPECT_TRUE(BattlefieldTakesTouches());
}

TEST_F(SettingsPopupTest, ARestartJustAfterAWinDoesNotThrowTheWinAway) {
  StartAtMenu();
  StartBattle();
  // The win comes before the restart, so the game over panel and level 2 must still follow.
  for (const auto& opponent : battle::SessionController::ActiveAiActors()) opponent->Defeat();
  OpenSettings();
  Tap("Restart");
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kGameOverPanel));
  RunSeconds(0.3);
  Claim();
  EXPECT_EQ(PlayerData::FixedPlayerLevel(), 2);
}

}  // namespace
}  // namespace app_shell
