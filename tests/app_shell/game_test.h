#pragma once

#include <string>
#include <string_view>

#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "content/game.h"
#include "support/engine_test.h"
#include "virtual_host/scripted_finger.h"

namespace app_shell {

using namespace engine;

/// The whole game on the virtual host, played through its screens. Preferences that are set before `StartGame` are
/// the saved data that it finds: `Preferences::Set("PlayerOutOfGameCurrency", 50)`.
class GameTest : public test_support::EngineTest {
 protected:
  /// Ahead of the start: replaces the first level by one whose opponents do nothing. The first of them stands to the
  /// north of the player, with 14 between their walls, and the second to the east.
  static void UsePassiveOpponents(int count = 1, bool noUpgradeMode = false);

  /// Starts the engine and runs no frame.
  void StartGame(const content::Settings& settings = {});
  /// As a player who has won the tutorial and reached that level; runs until the main menu can be pressed.
  void StartAtMenu(int level = 1, const content::Settings& settings = {});
  /// Sets up a service that accepts the handshake and sends these game settings, in JSON. Gives the way to it.
  content::Settings AcceptHandshake(std::string_view gameSettings);
  /// To the main menu of level 1, with such a service.
  void StartOnline(std::string_view gameSettings = "{}") { StartAtMenu(1, AcceptHandshake(gameSettings)); }
  /// Presses the battle button and runs until the turns begin.
  void StartBattle();
  /// In a battle: presses the settings button and runs until its popup can be pressed.
  void OpenSettings();
  /// Defeats every opponent, or the player.
  static void DefeatSides(bool won);
  /// The same, and runs until the game-over panel can be pressed.
  void EndBattle(bool won);
  /// Presses the game-over panel's button and runs until the next main menu can be pressed.
  void Claim();

  /// Runs until that panel is open and the cross-fade is over.
  [[nodiscard]] bool WaitForPanel(std::string_view contentType, double limitSeconds = 10);
  /// Runs until that popup has opened fully.
  [[nodiscard]] bool WaitForPopup(std::string_view contentType);

  /// The first element of that name that is showing; empty if there is none.
  static Ref<SceneObject> Element(std::string_view name);
  /// Taps its middle.
  void Tap(std::string_view name);
  void Tap(const SceneObject& element);
  /// Whether a text that is showing reads exactly so.
  static bool Shows(std::string_view text);
  /// One picture for each of the three screen shapes that the layouts must hold on.
  void SavePictures(const std::string& name);

  /// As the preference store has it, and so as the next start would find it after a crash.
  int64_t Stored(std::string_view key) const;

  static battle::ActorController& Side(int id) { return *battle::SessionController::GetActorById(id); }

  virtual_host::ScriptedFinger _finger{_host.input, [this] { RunFrames(); }};
};

}  // namespace app_shell
