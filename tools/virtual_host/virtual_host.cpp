/*
 * Lends the host's virtual parts to an engine and drives it frame by frame. The platform refers to
 * members of the host, which must therefore outlive the engine.
 */
#include "virtual_host/virtual_host.h"

namespace virtual_host {

engine::Platform VirtualHost::MakePlatform() {
  return {
      .clock = clock,
      .input = input,
      .screen = screen,
      .display = display,
      .preferences = OpenPreferences(),
      .http = realHttp ? *realHttp : http,
      .speaker = speaker,
      .haptics = haptics,
      .device = device,
      .application = application,
      .dataFolder = dataFolder,
      .seed = seed,
  };
}

void VirtualHost::RunFrame(engine::Engine& engine) {
  clock.Advance(VirtualClock::kFrame);
  engine.RunFrame();
}

engine::PreferenceStore& VirtualHost::OpenPreferences() {
  // Destroys the store of the previous engine, which must no longer be using it.
  _preferenceFile.reset();
  if (saveFolder.empty()) return preferences;
  return _preferenceFile.emplace(saveFolder);
}

}  // namespace virtual_host
