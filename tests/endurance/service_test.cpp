/*
 * Plays tours of the game against a service that misbehaves, and against one that sends absurd
 * settings. The first kind runs in real time over a real connection, and measures that no frame
 * waits for the reply and that the start is not held up for long. The second kind uses the virtual
 * host: it delivers extreme numbers as remote settings, alone or written into the shipped stat
 * tables, before the tour begins.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <thread>

#include "endurance/endurance_test.h"
#include "engine/storage/data_files.h"
#include "game_data/upgrades/upgrade_tables.h"
#include "gm_client/hub/kov_gm_controller.h"
#include "host/curl_transport.h"
#include "support/long_run.h"
#include "support/stand_in_service.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;
using game_data::InGameRoot;
using game_data::OutOfGameRoot;
using game_data::ValueModifierType;
using virtual_host::Reply;
using virtual_host::VirtualClock;
using virtual_host::VirtualHost;

constexpr int kLargestInt = std::numeric_limits<int>::max();

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Misbehaviour {
  const char* name;
  Reply reply;
};

/// The whole game in real time, over real TLS.
class BadService : public EnduranceTest, public testing::WithParamInterface<Misbehaviour> {};

TEST_P(BadService, StallsNoFrameAndHoldsTheStartForFiveSecondsAtMost) {
  using Clock = std::chrono::steady_clock;
  test_support::StandInService service;
  service.Answer("", GetParam().reply);
  const auto connect = [&](VirtualHost& host) {
    // The service is declared outside Play, and so outlives the game that talks to it.
    host.realHttp =
        std::make_unique<host::CurlTransport>(host::CurlTransport::Settings{service.Host(), service.CaFile()});
  };
  const auto play = [&](Playtest& test) {
    // A frame that waited for the service would be the only one in all that time. A busy machine only runs fewer.
    Clock::duration longestFrame{};
    // The limit of 10 seconds ends the loop if the game never initialises; the check against 5.5
    // below then fails.
    while (!gm_client::KovGmControllerBase::IsInitialized() && test.Seconds() < 10) {
      const Clock::time_point start = Clock::now();
      test.RunFrame();
      longestFrame = std::max(longestFrame, Clock::now() - start);
      // Sleeps for what is left of the frame, so that game time does not run ahead of the real
      // time in which the service answers. The frame was measured before this, without the sleep.
      std::this_thread::sleep_until(start + VirtualClock::kFrame);
    }
    RecordProperty("longest_frame_ms", static_cast<int>(longestFrame / 1ms));
    RecordProperty("start_ms", static_cast<int>(test.Seconds() * 1000));
    EXPECT_LT(longestFrame / 1ms, 3000);
    EXPECT_LT(test.Seconds(), 5.5);
    // Shows that the game did ask the service, and was not quick to start because it skipped the
    // request.
    EXPECT_FALSE(service.Requests("/initialize").empty());
    Tour(test);
  };
  Play({.level = 1, .prepare = connect}, play, {.serviceHost = service.Host(), .gameId = 1});
}

/// As many values as fit into the longest reply.
std::string Rubble() {
  std::string text = R"({"ServerReturnCode": 0, "rubble": [)";
  while (text.size() < host::CurlTransport::kMaxReplyBytes - 8) text += "0,";
  // The loop stops 8 or 7 bytes below the limit, and these 3 bytes leave the reply 5 or 4 short of
  // it. The 0 follows the last comma, which keeps the JSON valid.
  return text + "0]}";
}

INSTANTIATE_TEST_SUITE_P(, BadService,
                         testing::Values(Misbehaviour{"Hangs", {.kind = Reply::Kind::Hang}},
                                         Misbehaviour{"Floods", {.kind = Reply::Kind::Flood}},
                                         Misbehaviour{"BreaksOff", {.kind = Reply::Kind::BreakOff}},
                                         Misbehaviour{"SendsAWebPage", {.text = "<html>\xFF{0}{"}},
                                         Misbehaviour{"SendsRubble", {.text = Rubble()}}),
                         [](const auto& test) { return test.param.name; });

/// Remote settings that are well formed, and absurd.
class ExtremeSettings : public EnduranceTest {
 protected:
  static void TourWith(const Json::Object& settings, int purchases = 20) {
    const auto prepare = [&](VirtualHost& host) {
      Serve(host, settings);
      host.preferences.saved = {{"PlayerOutOfGameCurrency", 100}, {"PlayerOutOfGameUpgradeLevel", purchases}};
    };
    Play({.level = 1, .prepare = prepare}, Tour);
  }

  template <class Table>
  static Table Shipped(std::string_view file) {
    std::ifstream stream(DataFolderOfProgram() / "assets/data" / file);
    return FromJsonText<Table>(std::string(std::istreambuf_iterator<char>(stream), {})).value();
  }

  // A new fixture is made for each test, so a test may change these tables without touching the
  // next one's.
  InGameRoot _stats = Shipped<InGameRoot>("in_game_stats.json");
  OutOfGameRoot _upgrades = Shipped<OutOfGameRoot>("out_of_game_stats.json");
};

class ExtremeNumber : public ExtremeSettings, public testing::WithParamInterface<float> {};

TEST_P(ExtremeNumber, AsATuningValue) {
  Json::Object settings{
      {"GameOverRewardBase", GetParam()}, {"FleeWallDistance", GetParam()}, {"FarmAreaDistance", GetParam()}};
  for (const char* key : {"MaxCollectedUnitCount", "InitialLootBoxTimer", "LootBoxTimer", "LootBoxLifetime"}) {
    // These keys get whole numbers. 3e38 does not fit an int, and a plain cast of it would be
    // undefined behaviour.
    settings.push_back({key, SaturatingCast(GetParam())});
  }
  TourWith(settings);
  TourWith({{"DefeatTimeout", GetParam()}});
}

TEST_P(ExtremeNumber, AsAStat) {
  // By the end of the key. With all of them at once, no unit would live to use the others.
  std::vector<std::vector<std::string>> groups{{"Power", "Speed", "Range", "FireRate", "Cost", "Area"},
                                               {"Health", "LifeTime", "SpawnRate", "Grunt", "Archer", "Expand"}};
  if (test_support::IsLongRun()) {
    // A key ends with itself, so a whole key picks out its stat by the same rule as the short
    // endings.
    for (const auto& stat : _stats.upgrades) groups.push_back({stat.key});
  }
  for (const auto& group : groups) {
    SCOPED_TRACE(testing::PrintToString(group));
    InGameRoot stats = _stats;
    for (game_data::UpgradeDatum& stat : stats.upgrades) {
      // Comes before the test of the group, so a Start stat that belongs to the group still gets
      // the extreme value and not 2.
      if (stat.key.starts_with("Start")) stat.baseStat = 2;
      if (std::ranges::none_of(group, [&](const std::string& end) { return stat.key.ends_with(end); })) continue;
      stat = {stat.key, kLargestInt, GetParam(), {{GetParam(), ValueModifierType::Multiply}}};
    }
    TourWith({{"InGameStats", ToJsonText(stats)}});
  }
}

TEST_P(ExtremeNumber, AsAPermanentUpgrade) {
  // The price and the effects become extreme together, so the tour both shops and fights with
  // them.
  _upgrades.costData.base = GetParam();
  for (auto& upgrade : _upgrades.remoteData) {
    upgrade = {upgrade.key, GetParam(), ValueModifierType::Multiply, {{GetParam(), ValueModifierType::Multiply}}};
  }
  TourWith({{"OutOfGameStats", ToJsonText(_upgrades)}});
}

// 1e9 still fits an int and 3e38 does not; twice 3e38 overflows a float to infinity, and 1e-38 is
// below the smallest normal float.
INSTANTIATE_TEST_SUITE_P(, ExtremeNumber, testing::Values(-1e9f, 0.0f, 1e-38f, 1e9f, 3e38f));

TEST_F(ExtremeSettings, AFormulaThatNeverSettlesWithEveryUpgradeBought) {
  // Applied over and over, this step turns 10 into 90 and 90 back into 10. The largest int is
  // saved as the upgrade level to go with it.
  TourWith({{"GameOverRewardFormula", "*-1+100"}}, kLargestInt);
}

TEST_F(ExtremeSettings, TablesOfThousandsOfRows) {
  for (int row = 0; row < 1000; ++row) {
    // The rows join the shipped ones, with distinct keys from 0 to 999 and defaults for the other
    // fields.
    _stats.upgrades.push_back({.key = std::to_string(row)});
    _upgrades.remoteData.push_back({.key = std::to_string(row)});
  }
  TourWith({{"InGameStats", ToJsonText(_stats)}, {"OutOfGameStats", ToJsonText(_upgrades)}});
}

}  // namespace
}  // namespace playtest
