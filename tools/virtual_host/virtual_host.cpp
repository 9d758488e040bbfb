#include "virtual_host/virtual_host.h"

namespace virtual_host {

engine::Platform VirtualHost::MakePlatform() {
  return {
      .clock = clock,
      .input = input,
      .screen = screen,
      .display = display,
      .dataFolder = dataFolder,
      .seed = seed,
  };
}

void VirtualHost::RunFrame(engine::Engine& engine) {
  clock.Advance(VirtualClock::kFrame);
  engine.RunFrame();
}

}  // namespace virtual_host
