#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/storage/preference_file.h"
#include "host/curl_transport.h"
#include "host/debug/debug_panel.h"
#include "host/frame_pacer.h"
#include "host/frame_report.h"
#include "host/input_translator.h"
#include "host/linux_device.h"
#include "host/sdl_haptics.h"
#include "host/sdl_speaker.h"
#include "host/system_clock.h"
#include "host/window.h"
#include "host/window_display.h"

namespace host {

/// A Linux desktop: the window, the devices around it, and the loop that runs a game on them.
class DesktopHost {
 public:
  struct Options {
    std::string title;
    ApplicationFacts application;
    std::filesystem::path saveFolder;
    CurlTransport::Settings network;
    std::optional<PixelSize> windowSize;
    /// Without one, every start plays differently.
    std::optional<uint64_t> seed;
    bool hasDebugPanel = false;
  };

  /// Throws a message for the player if the game cannot run here.
  explicit DesktopHost(const Options& options);

  /// Runs the game until it is quit. False if a `FatalError`, which has been reported, ended it.
  [[nodiscard]] bool Run(Game game);

 private:
  Platform MakePlatform();
  void RunFrame(Engine& engine);
  void TakeEvents(Engine& engine);
  void Take(const SDL_Event& event, Engine& engine);
  void SetFocused(bool focused, Engine& engine);
  void SetPaused(bool paused, Engine& engine);

  Options _options;
  SystemClock _clock;
  /// First, so that a second instance ends before it has touched anything.
  PreferenceFile _preferences;
  LinuxDevice _device;
  CurlTransport _http;
  Window _window;
  WindowDisplay _display{_window};
  SdlSpeaker _speaker;
  SdlHaptics _haptics;
  InputQueue _input;
  InputTranslator _translator{_input, _window.Layout()};
  std::optional<DebugPanel> _debugPanel;
  FramePacer _pacer;
  FrameReport _frameReport;
};

}  // namespace host
