/*
 * Checks when routines take their steps, in what order, and how they end. Walker supplies small
 * coroutines that note the current frame whenever they get past a wait, so most tests start some,
 * run a number of frames and compare the noted frames with exact numbers. A routine runs up to its
 * first real wait inside StartRoutine, which is frame 0 in a fresh engine, and RunFrames then
 * advances the clock by 1/60 s a frame. Other tests look at handles, the engine's census and the
 * use counts of captured values to see that ended routines are really gone.
 */
#include "engine/time/routine.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/time/stopwatch.h"
#include "engine/time/time.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using RoutineTest = test_support::EngineTest;

/// Notes the frames in which its routines take their steps.
struct Walker final : Component {
  void Note() {
    steps.push_back(Time::FrameCount());
    if (log != nullptr) log->push_back(this);
  }

  Routine Await(Wait wait) {
    co_await wait;
    Note();
  }

  Routine AwaitBoth(Wait first, Wait second) {
    co_await first;
    co_await second;
    Note();
  }

  // Never ends by itself, so it has to be stopped or dropped. The function is taken by value and
  // thus lives in the coroutine's own frame: its captures are let go of when the routine is, which
  // the use counts below rely on.
  Routine EveryFrame(std::function<void()> alsoDo = [] {}) {
    for (;;) {
      alsoDo();
      Note();
      co_await NextFrame();
    }
  }

  Routine Nothing() { co_return; }

  // Awaiting Nothing first shows that a nested routine without a wait costs no frame. The second
  // note comes only once the inner routine has ended normally.
  Routine Nest(Routine inner) {
    co_await Nothing();
    Note();
    co_await std::move(inner);
    Note();
  }

  Routine Join(RoutineHandle started) {
    co_await started;
    Note();
  }

  Routine Fail() {
    // Puts the exception into a later frame, so it is thrown while the engine resumes the routine
    // and not inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  std::vector<int64_t> steps;
  /// Where walkers note themselves in the order of their steps, if set.
  std::vector<const Walker*>* log = nullptr;
};

Walker& NewWalker() { return Scene::Create("walker").Add<Walker>(); }

// The parameter is never read; it matters only for its lifetime, which ends with the coroutine's
// frame, one game frame after the start.
Routine HoldAFrame([[maybe_unused]] std::shared_ptr<void> held) { co_await NextFrame(); }

TEST_F(RoutineTest, EachWaitEndsInItsExactFrame) {
  // At half speed a frame adds 1/120 s of game time, so 0.2 s take 24 frames, while 0.2 s of real
  // time take 12. A wait of no time still lasts until the next frame, but a condition that already
  // holds costs none and the step falls in frame 0.
  const struct {
    const char* name;
    Wait wait;
    int64_t frame;
  } cases[] = {
      {"next frame", NextFrame(), 1},
      {"end of frame", EndOfFrame(), 1},
      {"physics step at half speed", PhysicsStep(), 3},
      {"no time", Seconds(0), 1},
      {"scaled time at half speed", Seconds(0.2f), 24},
      {"real time", RealSeconds(0.2f), 12},
      {"a condition that holds", Until([] { return true; }), 0},
      {"a condition", Until([] { return Time::FrameCount() >= 7; }), 7},
  };
  for (const auto& [name, wait, frame] : cases) {
    // Brings the frame count back to 0, so the expected frames can be absolute numbers.
    Restart();
    Time::SetScale(0.5f);
    Walker& walker = NewWalker();
    walker.StartRoutine(walker.Await(wait));
    RunFrames(30);
    EXPECT_THAT(walker.steps, ElementsAre(frame)) << name;
  }
}

TEST_F(RoutineTest, RoutinesThatAreDueTogetherStepInTheOrderOfTheirStart) {
  // All three end their second waits in frame 10. The later ones began theirs first, and the third's timer runs out
  // before the first's.
  const auto frameAtLeast = [](int64_t frame) { return Until([frame] { return Time::FrameCount() >= frame; }); };
  std::vector<const Walker*> log;
  std::vector<const Walker*> walkers;
  // The first waits until frame 2 and then 0.13 s, or 7.8 frames, so its timer runs out at 9.8.
  // The third waits until frame 1 and then 0.14 s, or 8.4 frames, and runs out at 9.4. Both are
  // therefore due in frame 10, together with the second's condition.
  for (const auto& [first, second] :
       {std::pair(frameAtLeast(2), Seconds(0.13f)), std::pair(frameAtLeast(1), frameAtLeast(10)),
        std::pair(NextFrame(), Seconds(0.14f))}) {
    Walker& walker = NewWalker();
    walker.log = &log;
    walker.StartRoutine(walker.AwaitBoth(first, second));
    walkers.push_back(&walker);
  }
  RunFrames(12);
  EXPECT_EQ(log, walkers);
  for (const Walker* walker : walkers) EXPECT_THAT(walker->steps, ElementsAre(10));
}

TEST_F(RoutineTest, NestingCostsNoFrameAndAStartedRoutineCanBeAwaited) {
  Walker& walker = NewWalker();
  const RoutineHandle nest = walker.StartRoutine(walker.Nest(walker.Await(Seconds(0.05f))));
  walker.StartRoutine(walker.Join(nest));
  RunFrames(5);
  // Nest notes frame 0. The 0.05 s are over in frame 3, where Await, the rest of Nest and the
  // joined routine all step without losing a frame to each other.
  EXPECT_THAT(walker.steps, ElementsAre(0, 3, 3, 3));
  EXPECT_FALSE(nest.IsRunning());
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrLoseItsObjectInMidStep) {
  const std::function<void(Walker&, RoutineHandle)> endings[] = {
      [](Walker&, RoutineHandle self) { self.Stop(); },
      [](Walker& walker, RoutineHandle) { walker.StopAllRoutines(); },
      [](Walker& walker, RoutineHandle) {
        // Deactivation drops the component's routines, and activating the object again in the same
        // step must not bring them back.
        walker.Object().SetActive(false);
        walker.Object().SetActive(true);
      },
      [](Walker& walker, RoutineHandle) { walker.Object().Destroy(); },
  };
  for (const auto& end : endings) {
    Walker& walker = NewWalker();
    RoutineHandle handle;
    int steps = 0;
    handle = walker.StartRoutine(walker.Nest(walker.EveryFrame([&] {
      // Waits for the second step because the first one runs inside StartRoutine, before handle
      // has been assigned. The handle belongs to the outer Nest, so stopping it from the innermost
      // routine must end the whole chain.
      if (++steps == 2) end(walker, handle);
    })));
    RunFrames(4);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(handle.IsRunning());
    // Stopping a routine that has already ended must do nothing.
    handle.Stop();
  }
  EXPECT_EQ(TheEngine().TakeCensus().routines, 0U);
}

TEST_F(RoutineTest, ARoutineIsDroppedWithItsOwnerAndLetsGoOfItsLocals) {
  Walker& walker = NewWalker();
  const auto local = std::make_shared<int>();
  walker.Object().SetActive(false);
  // The free function ties the routine to the walker's lifetime but not to its being active,
  // unlike the member StartRoutine.
  StartRoutine(&walker, walker.EveryFrame([local] {}));
  RunFrames(2);
  EXPECT_THAT(walker.steps, ElementsAre(0, 1, 2)) << "only a component's own routines need it active";

  walker.Object().Destroy();
  RunFrames();
  EXPECT_EQ(local.use_count(), 1);

  // A routine that ends, and whose local stops another as it is let go of: that one is let go of soon after.
  Walker& holder = NewWalker();
  Walker& other = NewWalker();
  const auto otherLocal = std::make_shared<int>();
  const RoutineHandle stopped = other.StartRoutine(other.EveryFrame([otherLocal] {}));
  // A shared_ptr calls its deleter even for a null pointer. The other routine is thus stopped at
  // the very moment the engine lets go of this one's locals.
  holder.StartRoutine(HoldAFrame(std::shared_ptr<void>(nullptr, [stopped](void*) { stopped.Stop(); })));
  RunFrames(3);
  EXPECT_FALSE(stopped.IsRunning());
  EXPECT_EQ(otherLocal.use_count(), 1);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnChainOfRoutines) {
  Walker& failing = NewWalker();
  Walker& other = NewWalker();
  const RoutineHandle handle = failing.StartRoutine(failing.Nest(failing.Fail()));
  // The condition is false when first asked in frame 0 and throws in frame 1. It throws an int, so
  // catching only std::exception would not be enough.
  failing.StartRoutine(failing.Await(Until([]() -> bool { return Time::FrameCount() > 0 ? throw 1 : false; })));
  other.StartRoutine(other.EveryFrame());
  RunFrames(2);
  EXPECT_THAT(failing.steps, ElementsAre(0));
  EXPECT_THAT(other.steps, ElementsAre(0, 1, 2));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(TheEngine().Faults(), 2);
  EXPECT_EQ(TakeFaults(), 2);
}

TEST_F(RoutineTest, AConditionalRoutineSeesItsWaitThroughButTakesNoFurtherStep) {
  Walker& walker = NewWalker();
  bool isWanted = true;
  walker.StartRoutine(walker.Nest(walker.Await(Seconds(0.1f)).While([&] { return isWanted; })));
  isWanted = false;
  RunFrames(10);
  // The inner wait still lasts its six frames, but the inner note is skipped and only Nest goes
  // on. Without While the result would be 0, 6, 6.
  EXPECT_THAT(walker.steps, ElementsAre(0, 6));
}

TEST_F(RoutineTest, AWaitThatIsNoNumberLastsAFrame) {
  Walker& walker = NewWalker();
  // Comparisons with NaN are false, so a plain check against a deadline might never let this wait
  // end.
  walker.StartRoutine(walker.Await(Seconds(std::nanf(""))));
  RunFrames(2);
  EXPECT_THAT(walker.steps, ElementsAre(1));
}

TEST_F(RoutineTest, AHandleToAnEndedRoutineNeverReachesTheOneThatIsStartedInItsPlace) {
  Walker& walker = NewWalker();
  const RoutineHandle ended = walker.StartRoutine(walker.Nothing());
  RunFrames();
  // Started once the first routine is gone, so it may take over that one's place. The old handle
  // must neither report it as running nor stop it.
  const RoutineHandle next = walker.StartRoutine(walker.Await(NextFrame()));
  EXPECT_FALSE(ended.IsRunning());
  ended.Stop();
  EXPECT_TRUE(next.IsRunning());
  RunFrames();
  EXPECT_THAT(walker.steps, ElementsAre(2));
}

TEST_F(RoutineTest, RoutinesStartedAgainAfterOthersHaveEndedTakeNoNewMemory) {
  if (!test_support::CanCountAllocations()) GTEST_SKIP() << "Only the sanitizers' allocator tells of allocations.";
  Walker& walker = NewWalker();
  // Room for all 16 notes, so the vector itself allocates nothing while allocations are counted.
  walker.steps.reserve(100);
  const auto startSome = [&] {
    walker.StartRoutine(walker.Nest(walker.Await(NextFrame())));
    walker.StartRoutine(walker.AwaitBoth(EndOfFrame(), Seconds(0.05f)));
    walker.StartRoutine(walker.Nothing());
  };
  // The first round fills whatever the engine keeps for reuse; only the rounds after it must do
  // without new memory. Five frames are enough for each round to finish, as the longest routine
  // ends in its fourth.
  startSome();
  RunFrames(5);
  const size_t before = test_support::AllocationCount();
  for (int round = 0; round < 3; ++round) {
    startSome();
    RunFrames(5);
  }
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  // Four rounds of three notes from the nest and one from the other.
  EXPECT_EQ(walker.steps.size(), 16);
}

TEST_F(RoutineTest, StallsAndPausesReachTheStopwatchButNotTheGameClocks) {
  using namespace std::chrono_literals;
  Stopwatch stopwatch;
  stopwatch.Start();
  _host.clock.Advance(5s);
  // Runs the frame directly, so the clock has moved by the 5 s stall and nothing else. Game time
  // takes only kLongestFrame of it.
  TheEngine().RunFrame();
  EXPECT_FLOAT_EQ(Time::RealDelta(), Time::kLongestFrame);

  TheEngine().SetPaused(true);
  _host.clock.Advance(60s);
  TheEngine().SetPaused(false);
  RunFrames();
  // The minute spent paused adds nothing here, only the frame after it does. The stopwatch counts
  // it all: 5 s, 60 s and 1/60 s.
  EXPECT_NEAR(Time::Now(), Time::kLongestFrame + 1.0 / 60, 1e-6);
  EXPECT_NEAR(stopwatch.ElapsedSeconds(), 65 + 1.0 / 60, 1e-6);
}

}  // namespace
}  // namespace engine
