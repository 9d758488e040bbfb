#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "playtest/digest.h"
#include "playtest/report.h"
#include "virtual_host/scripted_finger.h"
#include "virtual_host/virtual_host.h"

namespace host {
class OffscreenDisplay;
}

namespace playtest {

/// What the command line asks for.
struct Setup {
  std::optional<uint64_t> seed;
  /// The level to start at, as the player sees it numbered. Without one, the saved data decides.
  std::optional<int> level;
  std::optional<int> minutes;
  /// Without one, nothing is read from the disk or saved to it.
  std::optional<std::filesystem::path> saveFolder;
  std::optional<engine::PixelSize> size;
  std::optional<std::filesystem::path> shotsFolder;
  /// For tests: readies the machine, its saved data or its service for instance, before the first start.
  std::function<void(virtual_host::VirtualHost&)> prepare;
};

/// Ends a scenario that can get no further. The message says what it was waiting for.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A running game on a virtual machine, for a scenario to play. Time passes only inside its calls and the finger's.
class Playtest {
 public:
  static constexpr int kFramesPerSecond = virtual_host::VirtualClock::kFramesPerSecond;

  /// Starts the game. Throws if that fails.
  Playtest(Setup setup, engine::Game game);
  ~Playtest();

  const Setup& Options() const { return _setup; }
  virtual_host::VirtualHost& Host() { return _host; }
  engine::Engine& TheEngine() { return _engine.value(); }
  virtual_host::ScriptedFinger& Finger() { return _finger; }
  /// Waits until a person could start another gesture: a second after the start of the last.
  void AwaitNextGesture();

  /// A game that quits in this frame is started again, as its player would.
  void RunFrame();
  void Wait(float seconds) { _finger.Rest(seconds); }
  /// Throws `Stuck` if the condition does not come to hold within the limit. `what` completes "Waited for ...".
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds = 30);
  /// The player leaves the game for a while, and comes back.
  void Pause(int seconds);
  /// Quits through the quit hooks and starts again on the same saved data.
  void Restart();

  /// Seconds of frames since the first start.
  double Seconds() const { return static_cast<double>(_frames) / kFramesPerSecond; }

  /// Saves the screen as "001-name.png" and so on, if pictures were asked for. It changes nothing in the game.
  void Shoot(std::string_view name);
  /// From now on, after every frame, also in the middle of a gesture: a picture is saved whenever `due` names one.
  void Watch(std::function<std::optional<std::string>()> due);

  /// Quits the game and sums the run up.
  Report Finish(std::string_view scenario, Ending ending);

 private:
  Setup _setup;
  engine::Game _game;
  virtual_host::VirtualHost _host;
  virtual_host::ScriptedFinger _finger{_host.input, [this] { RunFrame(); }};
  std::optional<engine::Engine> _engine;
  std::unique_ptr<host::OffscreenDisplay> _camera;
  Digest _digest;
  int64_t _frames = 0;
  int64_t _nextGestureFrame = 0;
  int _shots = 0;
  std::vector<std::function<std::optional<std::string>()>> _watches;
  int _faultsAtStart;
};

}  // namespace playtest
