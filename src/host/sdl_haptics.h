#pragma once

#include <memory>

#include "engine/device/haptics.h"
#include "host/layer.h"
#include "host/sdl_subsystem.h"

namespace host {

/// The vibration motor of a phone or tablet. A game controller that lies on the desk is left alone.
class SdlHaptics final : public Haptics {
 public:
  SdlHaptics();
  ~SdlHaptics() override;

  void Play(HapticKind kind) override;
  void StopAll() override;

 private:
  struct Motor;

  SdlSubsystem _haptic;
  /// Null if the machine has none.
  std::unique_ptr<Motor> _motor;
};

}  // namespace host
