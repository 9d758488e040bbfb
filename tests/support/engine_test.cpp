/*
 * Runs an engine on a virtual host frame by frame and keeps all that it logs. The redirect is in
 * place before the first engine starts, so faults at its start count too.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <utility>

#include "engine/core/math.h"

namespace test_support {
namespace {

int FramesIn(double seconds) { return engine::RoundToInt(seconds * virtual_host::VirtualClock::kFramesPerSecond); }

}  // namespace

EngineTest::EngineTest()
    : _redirect([this](engine::LogLevel level, std::string_view text) {
        _log.push_back({level, std::string(text)});
        if (level == engine::LogLevel::Fault) _unclaimedFaults.emplace_back(text);
      }) {
  _engine.emplace(_host.MakePlatform());
}

EngineTest::~EngineTest() {
  // Goes first, so that faults logged while the engine is torn down are still checked below.
  _engine.reset();
  EXPECT_THAT(_unclaimedFaults, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) _host.RunFrame(TheEngine());
}

void EngineTest::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before the first frame and after each one: a limit of 10 seconds
  // allows 600 frames.
  for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
    if (framesLeft == 0) return false;
    RunFrames();
  }
  return true;
}

void EngineTest::Restart() {
  TheEngine().Quit();
  KillAndRestart();
}

void EngineTest::KillAndRestart() {
  // Ends the old engine before the host makes a platform for the new one.
  _engine.reset();
  _engine.emplace(_host.MakePlatform());
}

int EngineTest::TakeFaults() { return static_cast<int>(std::exchange(_unclaimedFaults, {}).size()); }

int EngineTest::CountLogged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(_log, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

}  // namespace test_support
