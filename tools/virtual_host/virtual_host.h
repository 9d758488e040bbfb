#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/input/input_queue.h"
#include "engine/platform.h"
#include "engine/render/screen.h"
#include "engine/storage/data_files.h"
#include "engine/storage/preference_file.h"
#include "virtual_host/memory_preference_store.h"
#include "virtual_host/scripted_transport.h"
#include "virtual_host/virtual_clock.h"
#include "virtual_host/virtual_device.h"
#include "virtual_host/virtual_display.h"

namespace virtual_host {

/// A machine without a window, for tests, benchmarks and the playtest tool. It can serve one engine after another,
/// as a device serves one start of the game after another.
struct VirtualHost {
  /// Throws `StorageError` when the save folder cannot be used.
  engine::Platform MakePlatform();

  /// Moves the clock on by one frame and runs it.
  void RunFrame(engine::Engine& engine);

  VirtualClock clock;
  /// Scripted fingers and keys, which the next frame sees.
  engine::InputQueue input;
  engine::ScreenMetrics screen;
  VirtualDisplay display;
  MemoryPreferenceStore preferences;
  /// When set, the next engine keeps its preferences in a real file there instead.
  std::filesystem::path saveFolder;
  ScriptedTransport http{clock};
  /// When set, the next engine sends its requests through this one instead.
  std::unique_ptr<engine::HttpTransport> realHttp;
  VirtualSpeaker speaker;
  VirtualHaptics haptics;
  VirtualDevice device;
  engine::ApplicationFacts application{.identifier = "org.example.game", .version = "1.1"};
  std::filesystem::path dataFolder = engine::DataFolderOfProgram();
  uint64_t seed = 1;

 private:
  engine::PreferenceStore& OpenPreferences();

  std::optional<engine::PreferenceFile> _preferenceFile;
};

}  // namespace virtual_host
