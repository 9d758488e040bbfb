#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

class Clock;
class Display;
class Device;
class Haptics;
class HttpTransport;
class InputQueue;
class PreferenceStore;
class Speaker;
struct ApplicationFacts;
struct ScreenMetrics;

/// All that the engine knows of the machine. The host fills it, and everything in it outlives the engine.
struct Platform {
  Clock& clock;
  InputQueue& input;
  const ScreenMetrics& screen;
  Display& display;
  PreferenceStore& preferences;
  HttpTransport& http;
  Speaker& speaker;
  Haptics& haptics;
  Device& device;
  const ApplicationFacts& application;
  /// Holds the files that `DataFiles` reads.
  std::filesystem::path dataFolder;
  /// Seeds the game's random source.
  uint64_t seed = 0;
};

/// The platform of the running engine.
const Platform& CurrentPlatform();

}  // namespace engine
