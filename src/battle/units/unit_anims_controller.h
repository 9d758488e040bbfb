#pragma once

#include <string>
#include <string_view>

#include "battle/units/animation_event_handler.h"
#include "engine/animation/mesh_animator.h"

namespace battle {

/// Plays a unit's clips on the `MeshAnimator` of its object, and never restarts the one that is playing.
class UnitAnimsController final : public AnimationEventHandler {
 public:
  MeshAnimator& Animator() const;

  /// 1 is normal.
  float Speed() const { return Animator().Speed(); }
  void SetSpeed(float speed) { Animator().SetSpeed(speed); }

  void SwitchAnimationState(std::string_view newState);
  /// Lets the next request play even if it names the same clip.
  void ResetTriggers() { _currentState.clear(); }

  void Run() { SwitchAnimationState("Jog"); }
  void Push() { SwitchAnimationState("Push"); }
  void Attack() { SwitchAnimationState("Attack"); }
  void Special() { SwitchAnimationState("Special"); }
  void Die() { SwitchAnimationState("Death"); }
  void BasicIdle();
  /// One of the idle clips, at random.
  void Idle();

 private:
  mutable Ref<MeshAnimator> _animator;
  std::string _currentState;
};

}  // namespace battle
