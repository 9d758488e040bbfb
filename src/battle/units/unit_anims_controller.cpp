/*
 * Turns requests for clips into calls of the animator, and remembers the last name so that a
 * repeated request is dropped until `ResetTriggers` forgets it.
 */
#include "battle/units/unit_anims_controller.h"

#include <array>

#include "battle/units/unit_looks.h"
#include "engine/scene/scene_object.h"

namespace battle {
namespace {

constexpr std::array<std::string_view, 4> kIdleClips{"Idle1", "Idle2", "Idle3", "Idle4"};

}  // namespace

MeshAnimator& UnitAnimsController::Animator() const {
  // Looked up at the first use, so no order of waking matters.
  if (!_animator) _animator = Object().Get<MeshAnimator>();
  return *_animator;
}

void UnitAnimsController::SwitchAnimationState(std::string_view newState) {
  if (newState == _currentState) return;
  _currentState = newState;
  Animator().Play(newState);
}

void UnitAnimsController::BasicIdle() { SwitchAnimationState(kIdleClips.front()); }

void UnitAnimsController::Idle() {
  // Picks an index from 0 to 3. A unit that idles already may change to another idle clip.
  SwitchAnimationState(kIdleClips[UnitLooks().Range(0, static_cast<int>(kIdleClips.size()))]);
}

}  // namespace battle
