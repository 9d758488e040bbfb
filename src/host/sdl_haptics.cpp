#include "host/sdl_haptics.h"

#include <array>
#include <string_view>
#include <utility>

#include <SDL.h>

namespace host {
namespace {

struct Impact {
  float strength;
  uint32_t milliseconds;
};

/// In the order of `HapticKind`.
constexpr std::array<Impact, 4> kImpacts{{{0.25f, 40}, {0.45f, 20}, {0.7f, 40}, {1.0f, 80}}};

bool IsController(int hapticIndex) {
  const SdlSubsystem joysticks(SDL_INIT_JOYSTICK);
  const char* name = SDL_HapticName(hapticIndex);
  for (int index = 0; name != nullptr && index < SDL_NumJoysticks(); ++index) {
    const char* joystick = SDL_JoystickNameForIndex(index);
    if (joystick != nullptr && std::string_view(name).ends_with(joystick)) return true;
  }
  return false;
}

}  // namespace

struct SdlHaptics::Motor {
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> device{nullptr, SDL_HapticClose};
};

SdlHaptics::SdlHaptics() : _haptic(SDL_INIT_HAPTIC) {
  for (int index = 0; _haptic.IsRunning() && !_motor && index < SDL_NumHaptics(); ++index) {
    if (IsController(index)) continue;
    auto motor = std::make_unique<Motor>();
    motor->device.reset(SDL_HapticOpen(index));
    if (motor->device && SDL_HapticRumbleInit(motor->device.get()) == 0) _motor = std::move(motor);
  }
}

SdlHaptics::~SdlHaptics() = default;

void SdlHaptics::Play(HapticKind kind) {
  const Impact& impact = kImpacts.at(static_cast<size_t>(kind));
  if (_motor) SDL_HapticRumblePlay(_motor->device.get(), impact.strength, impact.milliseconds);
}

void SdlHaptics::StopAll() {
  if (_motor) SDL_HapticRumbleStop(_motor->device.get());
}

}  // namespace host
