#pragma once

#include <cstdint>

namespace host {

/// Keeps a part of SDL running while it lives.
class SdlSubsystem {
 public:
  /// `flags` are `SDL_INIT_` values.
  explicit SdlSubsystem(uint32_t flags);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  /// If not, `SDL_GetError` says why.
  bool IsRunning() const { return _isRunning; }

 private:
  uint32_t _flags;
  bool _isRunning = false;
};

}  // namespace host
