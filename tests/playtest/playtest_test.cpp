/*
 * Tests the playtest harness itself on a tiny game with a single component, so that a failure
 * points at the harness and not at the real game. The piece turns input, random numbers and
 * quitting into things that can be observed: its position, its hold times, a saved count and an
 * exception. The tests run short scripts against it and check the digest, the report, the log or
 * the piece's own fields.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "playtest/scenarios.h"

namespace playtest {
namespace {

using namespace engine;

/// A game of one piece, which trembles, follows the finger, quits on the back key and trips over Space.
struct Piece final : Component {
  void Update() override {
    // The random depth is where the seed shows in this game; without it, two seeds would move the
    // piece alike.
    Object().SetPosition(Vec3(Input::PointerPosition(), Random().Value()));
    if (Input::WasPressed(Key::Back)) Application::Quit();
    if (Input::WasPressed(Key::Space)) throw std::runtime_error("Tripped");
    for (const Touch& touch : Input::Touches()) {
      // The start is noted when a touch begins and the length is worked out when it is over, both
      // in real time, so heldSeconds tells of the last finished touch.
      if (touch.phase == TouchPhase::Began) pressTime = Time::RealNow();
      if (touch.IsOver()) heldSeconds = Time::RealNow() - pressTime;
    }
  }
  // Runs when the game quits and counts in the saved data, which lets a test see both that the
  // quit took place and that the data outlived it.
  void OnApplicationQuit() override { Preferences::Set("Quits", Preferences::Get<int>("Quits") + 1); }

  double pressTime = 0;
  double heldSeconds = 0;
};

Game PieceGame() {
  return {.scenes = {[] { Scene::Create("Piece").Add<Piece>(); }}};
}

TEST(Playtest, OneSeedGivesOneDigest) {
  const auto drag = [](Playtest& test) {
    test.Finger().Drag({10, 10}, {200, 300});
    return Ending();
  };
  const auto digestOf = [&](uint64_t seed) { return playtest::Run({"drag", drag}, {seed}, PieceGame()).digest; };
  EXPECT_EQ(digestOf(5), digestOf(5));
  EXPECT_NE(digestOf(5), digestOf(6));
}

TEST(Playtest, AFaultOrAWaitInVainFailsTheRun) {
  std::string log;
  const LogRedirect redirect([&log](LogLevel /*level*/, std::string_view line) { log += line; });
  const auto wait = [](Playtest& test) {
    // The condition never holds, so the wait gives up after 2 seconds and the Won below it is not
    // reached. The report must say stuck instead.
    test.WaitUntil("the moon", [] { return false; }, 2);
    return Ending{Outcome::Won};
  };
  const Report stuck = playtest::Run({"wait", wait}, {}, PieceGame());
  EXPECT_THAT(stuck.ToJson(), testing::HasSubstr(R"("outcome":"stuck")"));
  EXPECT_THAT(log, testing::HasSubstr("Waited 2 s for the moon."));
  EXPECT_FALSE(stuck.HasPassed());

  const auto trip = [](Playtest& test) {
    test.Host().input.PressKey(Key::Space);
    test.Finger().PressBack();
    // The script claims a win, yet the exception thrown by the piece counts as a fault, and one
    // fault is enough to fail the run.
    return Ending{Outcome::Won};
  };
  const Report tripped = playtest::Run({"trip", trip}, {}, PieceGame());
  EXPECT_EQ(tripped.faults, 1);
  EXPECT_FALSE(tripped.HasPassed());
}

TEST(Playtest, ARecordGivesTheTriesAndTheShortestLossOnlyForACampaignThatCountsThem) {
  struct Case {
    Ending ending;
    const char* shows;
  };
  for (const Case& record : {
           // The seconds are written with one decimal: 93.25 lies exactly between two of them and
           // comes out as 93.2. A campaign without a loss shows null, and an ending without tries
           // leaves out both entries.
           Case{{.outcome = Outcome::Lost, .tries = std::vector{1, 3, 8}, .shortestLoss = 93.25},
                R"("by_timer":false,"tries":[1,3,8],"shortest_loss":93.2,"faults")"},
           Case{{.outcome = Outcome::Won, .tries = std::vector{1}}, R"("tries":[1],"shortest_loss":null,)"},
           Case{{.outcome = Outcome::Won}, R"("by_timer":false,"faults":0)"},
       }) {
    const std::string json = Report{.scenario = "campaign", .ending = record.ending}.ToJson();
    EXPECT_THAT(json, testing::HasSubstr(record.shows));
    EXPECT_EQ(json.find("tries") != std::string::npos, record.ending.tries.has_value()) << json;
  }
}

TEST(Playtest, AGameThatQuitsStartsAgainOnItsSavedData) {
  Playtest test({.level = 3}, PieceGame());
  test.Finger().PressBack();
  // The request is gone because the game has already started again. The count of 1 shows that it
  // did quit, and the saved level is 4, one above the 3 asked for in the setup.
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_EQ(Preferences::Get<int>("Quits"), 1);
  EXPECT_EQ(Preferences::Get<int>("PlayerLevel"), 4);
}

TEST(Playtest, ATapIsShortEnoughToBeOneAndEvenTheShortestDragIsNot) {
  constexpr double kLongestTap = 0.2;
  Playtest test({}, PieceGame());
  const Ref<Piece> piece = Scene::Find<Piece>();
  test.Finger().Tap({10, 10});
  EXPECT_THAT(piece->heldSeconds, testing::AllOf(testing::Gt(0), testing::Lt(kLongestTap)));
  // Two pixels are the case most easily taken for a tap, so the drag must last longer than the
  // limit even here.
  test.Finger().Drag({10, 10}, {12, 10});
  EXPECT_GT(piece->heldSeconds, kLongestTap);
  EXPECT_EQ(Input::PointerPosition(), Vec2(12, 10));
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace playtest
