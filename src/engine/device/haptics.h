#pragma once

namespace engine {

enum class HapticKind { SoftImpact, LightImpact, MediumImpact, HeavyImpact };

/// The machine's vibration motor: `CurrentPlatform().haptics`. On a machine without one, nothing happens.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticKind kind) = 0;
  virtual void StopAll() = 0;
};

}  // namespace engine
