/*
 * Plays batches of particle systems in order when a shared begin event is raised, and raises a
 * shared end event after the last. Each enabled instance runs a routine of its own, so with
 * several of them the end event comes once for each that finishes.
 */
#include "battle/feedback/confetti_behaviour.h"

#include "engine/core/class_state.h"
#include "engine/render/particle_system.h"

namespace battle {
namespace {

/// A delay up to this is not worth a frame.
constexpr float kNoDelay = 0.01f;

struct State {
  Event<> launchBegin;
  Event<> launchEnd;
};

}  // namespace

Event<>& ConfettiBehaviour::LaunchBegin() { return ClassState<State>().launchBegin; }

Event<>& ConfettiBehaviour::LaunchEnd() { return ClassState<State>().launchEnd; }

void ConfettiBehaviour::OnEnable() { LaunchBegin().Add(this, &ConfettiBehaviour::OnLaunchBegin); }

void ConfettiBehaviour::OnDisable() { LaunchBegin().Remove(this, &ConfettiBehaviour::OnLaunchBegin); }

void ConfettiBehaviour::OnLaunchBegin() {
  _confettiRoutine.Stop();
  _confettiRoutine = StartRoutine(ConfettiRoutine());
}

Routine ConfettiBehaviour::ConfettiRoutine() const {
  for (const ConfettiBatch& batch : _fields.batches) {
    if (batch.delay > kNoDelay) co_await Seconds(batch.delay);
    for (const Ref<ParticleSystem>& confetti : batch.confettis) {
      // Stopping alone would leave particles of an earlier launch in the air; clearing them lets
      // Play start afresh.
      confetti->Stop();
      confetti->Clear();
      confetti->Play();
    }
  }
  if (_fields.delayAfterSequence > kNoDelay) co_await Seconds(_fields.delayAfterSequence);
  LaunchEnd().Invoke();
}

}  // namespace battle
