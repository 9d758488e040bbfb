/*
 * Takes over a game in any state and steers it by looking again before each move. A tutorial step
 * goes first, then a battle in view, and anything else is treated as a menu or popup to get out
 * of. PlayOn repeats this for a span of time, while RequireWayOn uses the same moves to prove that
 * the game can go on, and throws Stuck when a deadline passes first.
 */
#include "playtest/way_on.h"

#include <string>

#include <fmt/format.h>

#include "app_shell/navigation/nav.h"
#include "app_shell/popups/settings_popup.h"
#include "battle/camera/in_game_camera.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/units/unit_behaviour.h"
#include "playtest/battles.h"
#include "playtest/buttons.h"
#include "playtest/commander.h"
#include "playtest/gestures.h"
#include "playtest/pupil.h"

namespace playtest {
namespace {

using app_shell::Nav;
using battle::SessionController;

constexpr float kGlanceSeconds = 0.2f;

bool IsOnBattlefield() {
  return SessionController::IsRunning() && !Nav::Popup()->ActiveView() && battle::InGameCamera::IsEnabled();
}

bool IsInTutorial() { return SessionController::IsRunning() && !TutorialStep().empty(); }

/// The tutorial shows how to leave the castle's popup, but knows nothing of the settings.
void FollowTutorial(Playtest& test) {
  if (!Nav::Popup()->CompareActiveContentType(app_shell::SettingsPopup::kContentType)) return FollowHint(test);
  TryPress(test, FindButton("Close"));
}

void HeadForBattlefield(Playtest& test) {
  // The order matters: what covers the screen is closed before a reward is claimed or a battle
  // started. At most one press succeeds per call, as the screen may differ afterwards.
  for (const char* name : {"Close", "Claim", "Battle"}) {
    if (const Ref<Button> button = FindButton(name); button && TryPress(test, button)) break;
  }
  // Time passes even when nothing could be pressed, so the callers' loops reach their deadlines.
  test.Wait(kGlanceSeconds);
}

/// Picks the newest one up and puts it down again, and tells whether that worked.
bool LiftUnit(Playtest& test) {
  const auto units = SessionController::Player()->OwnedUnits();
  const Ref<battle::UnitBehaviour> unit = units.empty() ? nullptr : units.back();
  // The checks run in order: there must be a unit, then it must be in view, and only then does the
  // finger sweep for it. After a successful sweep the finger is still down, hence the release.
  if (!unit || !BringIntoView(test, unit->Position() + kUp) || !Sweep(test, {unit})) return false;
  test.Finger().Release();
  return true;
}

void RequireRunningClock() {
  if (SessionController::SessionTotalTime() > LongestBattle()) throw Stuck("The battle does not end.");
}

void RequireNextStep(Playtest& test) {
  constexpr double kPatience = 120;
  // A copy of the step at the start, to tell when the tutorial has moved on. The end of the
  // tutorial, an empty step, counts as well.
  const std::string step = TutorialStep();
  for (const double deadline = test.Seconds() + kPatience; TutorialStep() == step; FollowTutorial(test)) {
    if (test.Seconds() > deadline) throw Stuck(fmt::format("The step \"{}\" does not end.", step));
  }
}

}  // namespace

void PlayOn(Playtest& test, double seconds) {
  // The time is checked only between moves, so the last one may run past the end.
  for (const double end = test.Seconds() + seconds; test.Seconds() < end;) {
    if (IsInTutorial()) {
      FollowTutorial(test);
    } else if (IsOnBattlefield()) {
      Command(test);
    } else {
      HeadForBattlefield(test);
    }
  }
}

void RequireWayOn(Playtest& test) {
  // Too short to sit a broken battle out.
  constexpr double kPatience = 45;
  const double deadline = test.Seconds() + kPatience;
  while (!IsInTutorial()) {
    // Tried before the deadline is looked at, so even a slow start gets one attempt. A lifted unit
    // proves the controls, and the clock is then checked separately.
    if (IsOnBattlefield() && LiftUnit(test)) return RequireRunningClock();
    if (test.Seconds() > deadline) {
      throw Stuck(IsOnBattlefield() ? "No unit can be picked up." : "There is no way to the battlefield.");
    }
    HeadForBattlefield(test);
  }
  // The step gets its own 120 seconds, on top of the time already spent here.
  RequireNextStep(test);
}

}  // namespace playtest
