/*
 * Runs the engine in a desktop window, taking turns between a frame and SDL's waiting events until
 * the game asks to quit or a fatal fault is counted. `MakePlatform` hands the engine the host's
 * own services; the engine is local to `Run`, so it is gone before they are. Events go to the
 * debug panel first, then to the host for quitting and window changes, and the rest to the
 * translator.
 */
#include "host/desktop_host.h"

#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/data_files.h"
#include "engine/time/time.h"

namespace host {
namespace {

/// A signal does not wake SDL's wait, so a paused game looks up this often.
constexpr int kPausedWaitMilliseconds = 100;

void LogInput() {
  for (const Touch& touch : Input::Touches()) {
    // Only starts and ends are logged, or a drag would fill the log frame by frame.
    if (touch.phase != TouchPhase::Began && !touch.IsOver()) continue;
    Log::Info("{} {} at {:.0f}, {:.0f}.", touch.isPointer ? "Finger" : "Mouse gesture", touch.IsOver() ? "up" : "down",
              touch.position.x, touch.position.y);
  }
  if (Input::WasPressed(Key::Back)) Log::Info("Back key.");
}

}  // namespace

DesktopHost::DesktopHost(const Options& options)
    : _options(options),
      _preferences(options.saveFolder),
      _device(options.saveFolder),
      _http(options.network),
      _window(options.title, options.windowSize) {
  if (options.hasDebugPanel) _debugPanel.emplace(_window);
}

bool DesktopHost::Run(Game game) {
  // Remembers the count from before the engine starts, so a fatal fault during `Start` already
  // keeps the loop from running, and one during `Quit` still makes the result false.
  const auto isSound = [before = FatalFaultCount()] { return FatalFaultCount() == before; };
  Engine engine(MakePlatform());
  engine.Start(std::move(game));
  while (!Application::IsQuitRequested() && isSound()) {
    if (engine.IsPaused()) {
      // With no event to fill, SDL leaves the one that ended the wait in its queue, where
      // `TakeEvents` finds it.
      SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
    } else {
      RunFrame(engine);
    }
    TakeEvents(engine);
  }
  engine.Quit();
  Log::Info("The game has quit.");
  return isSound();
}

Platform DesktopHost::MakePlatform() {
  // The shift clears the top bit, so a drawn seed stays within 2^63 - 1, the most that
  // `CommandLine::AddSeed` can read back from a logged value.
  const uint64_t seed = _options.seed.value_or(FreshRandomBits() >> 1U);
  Log::Info("The seed is {}.", seed);
  return {
      .clock = _clock,
      .input = _input,
      .screen = _window.Metrics(),
      .display = _display,
      .preferences = _preferences,
      .http = _http,
      .speaker = _speaker,
      .haptics = _haptics,
      .device = _device,
      .application = _options.application,
      .dataFolder = DataFolderOfProgram(),
      .seed = seed,
  };
}

void DesktopHost::RunFrame(Engine& engine) {
  if (const std::optional<std::string> report = _frameReport.BeginFrame(_clock.Monotonic())) Log::Info("{}", *report);
  engine.RunFrame();
  LogInput();
  const bool isPanelOpen = _debugPanel && _debugPanel->IsOpen();
  // After the game's frame, so that the panel lies on top, and before `Present`, which shows both.
  if (isPanelOpen) _debugPanel->Draw();
  _window.SetCursorVisible(isPanelOpen || Input::IsCursorVisible());
  _window.SetVSyncCount(Screen::VSyncCount());
  _window.Present();
  std::this_thread::sleep_for(_pacer.WaitAfterFrame(_clock.Monotonic(), Time::TargetFrameRate()));
}

void DesktopHost::TakeEvents(Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Take(event, engine);
  // Read from the window's flags after the queue is drained, since SDL updates them as it handles
  // events. `SetPaused` ignores a state that has not changed.
  SetPaused((SDL_GetWindowFlags(_window.Handle()) & SDL_WINDOW_MINIMIZED) != 0, engine);
}

void DesktopHost::Take(const SDL_Event& event, Engine& engine) {
  if (_debugPanel && _debugPanel->Take(event)) {
    // The game will not see the end of a touch that the panel now receives, so touches under way
    // are cancelled. A finger held down while F1 is pressed would otherwise stay down.
    _translator.CancelAll();
  } else if (event.type == SDL_QUIT) {
    // SDL sends this for SIGINT and SIGTERM too.
    Application::Quit();
  } else if (event.type == SDL_WINDOWEVENT) {
    _window.Measure();
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true, engine);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false, engine);
  } else {
    _translator.Translate(event);
  }
}

void DesktopHost::SetFocused(bool focused, Engine& engine) {
  // A release outside the focused window may never arrive, so touches are ended before the engine
  // hears of the change.
  if (!focused) _translator.CancelAll();
  engine.SetFocused(focused);
}

void DesktopHost::SetPaused(bool paused, Engine& engine) {
  if (paused == engine.IsPaused()) return;
  if (paused) _translator.CancelAll();
  _frameReport.Pause();
  // The engine pauses the speaker too.
  engine.SetPaused(paused);
  Log::Info("The game {}.", paused ? "is paused" : "goes on");
}

}  // namespace host
