#pragma once

#include "battle/layer.h"
#include "engine/device/haptics.h"
#include "foundation/core/singleton_behaviour.h"

namespace battle {

/// Lets the player feel what happens, unless that is switched off in the settings. An impact cuts off the one before.
class HapticController final : public foundation::SingletonBehaviour<HapticController> {
 public:
  bool CheckHapticAvailability() const;

  void StartSoftHaptic() const { Play(HapticKind::SoftImpact); }
  void StartLightHaptic() const { Play(HapticKind::LightImpact); }
  void StartMediumHaptic() const { Play(HapticKind::MediumImpact); }
  void StartHardHaptic() const { Play(HapticKind::HeavyImpact); }

  // Patterns run on scaled time, and end when haptics are switched off.

  /// Pulses in this frame, and then every `interval` seconds.
  void StartCustomEndlessHaptic(HapticKind kind, float interval);
  void StopCustomEndlessHaptic();
  /// Of the endless pattern, from its next pulse on.
  void ChangeInterval(float interval) { _continiousInterval = interval; }
  /// Pulses `amount` times, each after `interval` seconds.
  void StartCustomContiniousHaptic(HapticKind kind, int amount, float interval);

  /// Ends the impact that is playing. Patterns go on.
  void ResetHaptics() const;

 private:
  void Play(HapticKind kind) const;
  Routine EndlessRoutine(HapticKind kind) const;
  Routine CountedRoutine(HapticKind kind, int amount, float interval) const;

  bool _customEndlessHapticIsPerforming = false;
  float _continiousInterval = 0.8f;
  RoutineHandle _customEndlessHaptic;
};

}  // namespace battle
