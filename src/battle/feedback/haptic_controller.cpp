/*
 * Plays single impacts and two kinds of timed patterns, endless and counted, which all end in
 * Play. Play checks the player's setting and stops the current impact before it starts the next.
 * The endless pattern shares its flag and interval with the public methods, while a counted one
 * keeps its own copies.
 */
#include "battle/feedback/haptic_controller.h"

#include "engine/platform.h"
#include "foundation/update/game_engine_utility.h"
#include "game_data/player/player_data.h"

namespace battle {

using foundation::GameEngineUtility;

bool HapticController::CheckHapticAvailability() const { return game_data::PlayerData::HapticEnabled(); }

void HapticController::StartCustomEndlessHaptic(HapticKind kind, float interval) {
  if (!CheckHapticAvailability()) return;
  // The routine's loop tests this flag, so it has to be set before the start, or the pattern would
  // end without a pulse.
  _customEndlessHapticIsPerforming = true;
  _continiousInterval = interval;
  _customEndlessHaptic = StartRoutine(EndlessRoutine(kind));
}

void HapticController::StopCustomEndlessHaptic() {
  _customEndlessHapticIsPerforming = false;
  _customEndlessHaptic.Stop();
}

void HapticController::StartCustomContiniousHaptic(HapticKind kind, int amount, float interval) {
  StartRoutine(CountedRoutine(kind, amount, interval));
}

void HapticController::ResetHaptics() const { CurrentPlatform().haptics.StopAll(); }

void HapticController::Play(HapticKind kind) const {
  if (!CheckHapticAvailability()) return;
  ResetHaptics();
  CurrentPlatform().haptics.Play(kind);
}

Routine HapticController::EndlessRoutine(HapticKind kind) const {
  // Starting from 0, the first frame with any time in it makes the timer negative and pulses.
  float timer = 0;
  while (_customEndlessHapticIsPerforming && CheckHapticAvailability()) {
    timer -= GameEngineUtility::DeltaTime();
    co_await EndOfFrame();
    if (timer >= 0) continue;
    timer = _continiousInterval;
    Play(kind);
  }
}

Routine HapticController::CountedRoutine(HapticKind kind, int amount, float interval) const {
  float timer = interval;
  while (amount > 0 && CheckHapticAvailability()) {
    timer -= GameEngineUtility::DeltaTime();
    co_await EndOfFrame();
    // With an interval of 0.5 and frames of 0.2 seconds, the timer goes 0.3, 0.1, -0.1 and pulses
    // on the third frame.
    if (timer >= 0) continue;
    timer = interval;
    --amount;
    Play(kind);
  }
}

}  // namespace battle
