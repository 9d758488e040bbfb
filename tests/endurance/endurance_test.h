#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content/game.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "playtest/battles.h"
#include "playtest/layer.h"
#include "playtest/playtest.h"

namespace playtest {

/// Plays the whole game, as often as a test likes. A run fails the test if it faults or gets stuck.
class EnduranceTest : public testing::Test {
 protected:
  static void Play(const playtest::Setup& setup, const std::function<void(Playtest&)>& play,
                   const content::Settings& settings = Online());

  static content::Settings Online() { return {.serviceHost = "service.test", .gameId = 1}; }
  /// A handshake reply that is accepted, and delivers those remote settings.
  static std::string Welcome(const Json::Object& settings = {});
  /// Makes the machine's service accept every request.
  static void Serve(virtual_host::VirtualHost& host, const Json::Object& settings = {});

  /// Plays to win for so long, or until the battle is over.
  static void Fight(Playtest& test, double seconds);
  /// Defeats the opponents that still stand.
  static void Win();
  /// From the main menu to the next: opens the map and both shops, buys what it can, fights and claims the reward.
  static void Tour(Playtest& test);

 private:
  LogRedirect _faults{[](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Fault) << line; }};
};

}  // namespace playtest
