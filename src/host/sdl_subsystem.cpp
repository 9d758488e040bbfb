#include "host/sdl_subsystem.h"

#include <SDL.h>

#include "host/driver_silence.h"

namespace host {

SdlSubsystem::SdlSubsystem(uint32_t flags) : _flags(flags) {
  const DriverSilence silence;
  _isRunning = SDL_InitSubSystem(flags) == 0;
}

SdlSubsystem::~SdlSubsystem() {
  if (_isRunning) SDL_QuitSubSystem(_flags);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace host
