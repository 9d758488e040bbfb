/*
 * Keeps one game running on a virtual host and moves it on frame by frame. The finger is built
 * with a callback to `RunFrame`, so waits and gestures pass through the same place as plain
 * frames, where the digest, the watches and a requested restart are handled. The host outlives
 * each engine, which is how a restart finds the same saved data.
 */
#include "playtest/playtest.h"

#include <utility>

#include <fmt/format.h>

#include "content/game.h"
#include "engine/core/fault.h"
#include "engine/storage/preferences.h"
#include "game_data/player/stat_keys.h"
#include "host/offscreen_display.h"

namespace playtest {
namespace {

constexpr engine::PixelSize kUsualSize{540, 960};
constexpr int kFramesPerDigest = 12;

/// Writes what a player who has come that far would have saved.
void SkipToLevel(int level) {
  // The tutorial is the first level that the saved number counts.
  engine::Preferences::Set(game_data::StatKeys::kPlayerLevel, engine::SaturatingCast(level + 1.0));
  engine::Preferences::Set(game_data::StatKeys::kTutorialPlayed, true);
  engine::Preferences::Set(game_data::StatKeys::kFirstLevelCompleted, true);
}

}  // namespace

Playtest::Playtest(Setup setup, engine::Game game)
    : _setup(std::move(setup)), _game(std::move(game)), _faultsAtStart(engine::FaultCount()) {
  _host.application = content::GameFacts();
  _host.seed = _setup.seed.value_or(1);
  _host.screen.size = _setup.size.value_or(kUsualSize);
  _host.saveFolder = _setup.saveFolder.value_or("");
  if (_setup.shotsFolder) _camera = std::make_unique<host::OffscreenDisplay>();
  // Runs after the defaults are set, so it can override them, and before the platform is made from
  // the host.
  if (_setup.prepare) _setup.prepare(_host);
  _engine.emplace(_host.MakePlatform());
  // Written once the engine exists but before the game starts, so the start already finds the
  // level.
  if (_setup.level) SkipToLevel(*_setup.level);
  TheEngine().Start(_game);
}

// Defined here because the header only declares `OffscreenDisplay`, and the unique pointer needs
// the whole type to delete it.
Playtest::~Playtest() = default;

void Playtest::RunFrame() {
  _host.RunFrame(TheEngine());
  if (_frames++ % kFramesPerDigest == 0) _digest.AddScene();
  for (const auto& due : _watches) {
    if (const std::optional<std::string> name = due()) Shoot(*name);
  }
  if (engine::Application::IsQuitRequested()) Restart();
}

void Playtest::AwaitNextGesture() {
  while (_frames < _nextGestureFrame) RunFrame();
  // Counted from the start of this gesture: one that itself lasts longer than a second delays the
  // next by nothing.
  _nextGestureFrame = _frames + kFramesPerSecond;
}

void Playtest::WaitUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before the limit and before a frame is run, so one that already holds
  // costs no time.
  for (const double start = Seconds(); !condition(); RunFrame()) {
    if (Seconds() - start >= limitSeconds) throw Stuck(fmt::format("Waited {} s for {}.", limitSeconds, what));
  }
}

void Playtest::Pause(int seconds) {
  TheEngine().SetFocused(false);
  TheEngine().SetPaused(true);
  // The clock jumps without frames, so `Seconds` does not count the absence.
  _host.clock.Advance(std::chrono::seconds(seconds));
  TheEngine().SetPaused(false);
  TheEngine().SetFocused(true);
}

void Playtest::Restart() {
  TheEngine().Quit();
  _engine.reset();
  _engine.emplace(_host.MakePlatform()).Start(_game);
}

void Playtest::Shoot(std::string_view name) {
  if (!_setup.shotsFolder) return;
  _camera->Capture().SavePng(*_setup.shotsFolder / fmt::format("{:03}-{}.png", ++_shots, name));
}

void Playtest::Watch(std::function<std::optional<std::string>()> due) {
  if (_setup.shotsFolder) _watches.push_back(std::move(due));
}

Report Playtest::Finish(std::string_view scenario, Ending ending) {
  // The last scene has to be added while the engine still exists. Faults are counted after the
  // shutdown, so those raised by quitting are included.
  _digest.AddScene();
  TheEngine().Quit();
  _engine.reset();
  return {.scenario = std::string(scenario),
          .seed = _host.seed,
          .ending = ending,
          .faults = engine::FaultCount() - _faultsAtStart,
          .digest = _digest.Text()};
}

}  // namespace playtest
