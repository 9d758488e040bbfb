#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "virtual_host/virtual_host.h"

namespace test_support {

/// The fixture of every test that needs an engine: a fresh one on a virtual machine, at 60 frames a second.
/// The test fails on any fault that it has not claimed with `TakeFaults`.
class EngineTest : public testing::Test {
 protected:
  struct LogLine {
    engine::LogLevel level;
    std::string text;
  };

  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Runs frames until the condition holds, and tells whether it did within the limit.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);

  /// Quits through the quit hooks and starts a new, empty engine on the same machine.
  void Restart();
  /// The same without the quit hooks, as after a crash.
  void KillAndRestart();

  /// The number of faults since the last call, which then no longer fail the test.
  int TakeFaults();
  /// How many lines of the log contain the text.
  int CountLogged(std::string_view text) const;

  engine::Engine& TheEngine() { return _engine.value(); }

  virtual_host::VirtualHost _host;
  std::vector<LogLine> _log;

 private:
  std::vector<std::string> _unclaimedFaults;
  engine::LogRedirect _redirect;
  std::optional<engine::Engine> _engine;
};

}  // namespace test_support
