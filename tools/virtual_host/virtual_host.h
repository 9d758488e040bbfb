#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/engine.h"
#include "engine/input/input_queue.h"
#include "engine/platform.h"
#include "engine/render/screen.h"
#include "engine/storage/data_files.h"
#include "virtual_host/virtual_clock.h"
#include "virtual_host/virtual_display.h"

namespace virtual_host {

/// A machine without a window, for tests, benchmarks and the playtest tool. It can serve one engine after another,
/// as a device serves one start of the game after another.
struct VirtualHost {
  engine::Platform MakePlatform();

  /// Moves the clock on by one frame and runs it.
  void RunFrame(engine::Engine& engine);

  VirtualClock clock;
  /// Scripted fingers and keys, which the next frame sees.
  engine::InputQueue input;
  engine::ScreenMetrics screen;
  VirtualDisplay display;
  std::filesystem::path dataFolder = engine::DataFolderOfProgram();
  uint64_t seed = 1;
};

}  // namespace virtual_host
