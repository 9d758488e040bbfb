/*
 * Exercises routines and delayed actions that are started for an owner and tracked under a key,
 * which is given or taken from the routine's function. The fixture writes each step, completion
 * and freed key into one list with its frame number, so a single comparison checks both order and
 * timing. Frames come 60 to the second, and a started routine takes its first step on the next
 * frame. Work ends by finishing, by a stop, by an override, by an exception or with its owner, and
 * the tests tell these apart by what is reported and when.
 */
#include "foundation/routines/coroutine_controller.h"

#include "engine/time/time.h"
#include "foundation/core/kov_log.h"
#include "foundation/routines/coroutine_worker.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Routines = CoroutineController;

/// Notes what happens as "<frame> <what>".
class CoroutineControllerTest : public test_support::EngineTest {
 protected:
  CoroutineControllerTest() { KovLog::SetDebugModeOn(true); }

  void Note(std::string_view what) { _notes.push_back(fmt::format("{} {}", Time::FrameCount(), what)); }
  Action Noting(const char* what) {
    // Bound to the owner, so renewing the owner must silence the action.
    return {_owner, [this, what] { Note(what); }};
  }
  Callback<bool> NotingEnd() {
    return {_owner, [this](bool stopped) { Note(stopped ? "stopped" : "ended"); }};
  }
  void WatchKeys() {
    Routines::CoroutineFinished().Add(
        _watcher, [this](KovCoroutine& /*coroutine*/, bool stopped) { Note(stopped ? "freed by a stop" : "freed"); });
  }

  /// Two steps, six frames apart.
  Routine TwoSteps(std::string name) {
    // Nothing here runs until the routine is started, so making one merely to point at its
    // function leaves no note. The name is taken by value because it is needed again after the
    // wait, when a caller's temporary would be gone.
    Note(name + "1");
    co_await Seconds(0.1f);
    Note(name + "2");
  }

  static Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  std::vector<std::string> _notes;
  Scope _owner;
  // Kept apart from _owner, so the watch on freed keys goes on after a test renews the owner.
  Scope _watcher;
};

TEST_F(CoroutineControllerTest, StartsAFrameLateAndReportsItsEndBeforeFreeingTheKey) {
  WatchKeys();
  Routines::StartCoroutine(_owner, TwoSteps("a"), {.key = "k", .onFinished = NotingEnd()});
  RunFrames(6);
  // At frame 6 the wait that began at frame 1 is not yet over; the second step, the completion and
  // the freeing of the key all fall on frame 7, in that order.
  EXPECT_THAT(Routines::ActiveCoroutines(), ElementsAre("k"));
  RunFrames();
  EXPECT_FALSE(Routines::IsCoroutineRunning("k"));
  EXPECT_THAT(_notes, ElementsAre("1 a1", "7 a2", "7 ended", "7 freed"));
}

TEST_F(CoroutineControllerTest, LiveKeyRefusesASecondStart) {
  Routines::StartCoroutine(_owner, TwoSteps("a"));
  // Without a key both starts fall under the function's name, so the second is refused although
  // its argument differs. A refused routine never reports an end.
  Routines::StartCoroutine(_owner, TwoSteps("b"), {.onFinished = NotingEnd()});
  RunFrames(10);
  EXPECT_THAT(_notes, ElementsAre("1 a1", "7 a2"));
  EXPECT_EQ(CountLogged("Coroutine ALREADY exists! Key: CoroutineControllerTest::TwoSteps"), 1);
}

TEST_F(CoroutineControllerTest, OverriddenRoutineFreesItsKeyAtOnceAndReportsWhenItsWaitIsOver) {
  WatchKeys();
  Routines::StartCoroutine(_owner, TwoSteps("a"), {.onFinished = NotingEnd()});
  RunFrames(2);
  // The key passes to b at frame 2, but a still sits in its wait. Its completion therefore comes
  // at frame 7, between the two steps of b, and its key is not reported as freed a second time.
  Routines::StartCoroutine(_owner, TwoSteps("b"), {.overrideIfExists = true});
  RunFrames(10);
  EXPECT_THAT(_notes, ElementsAre("1 a1", "2 freed by a stop", "3 b1", "7 stopped", "9 b2", "9 freed"));
}

TEST_F(CoroutineControllerTest, KeyIsStillHeldInsideTheCompletion) {
  WatchKeys();
  const auto restart = [this](bool /*stopped*/) {
    // Inside the completion the routine no longer counts as running, yet its key is still taken: a
    // plain start is refused and only an override gets through. That override is what frees the
    // key, hence the note of a stop.
    EXPECT_FALSE(Routines::IsCoroutineRunning(""));
    Routines::StartCoroutine(_owner, TwoSteps("refused"), {.key = ""});
    Routines::StartCoroutine(_owner, TwoSteps("b"), {.key = "", .overrideIfExists = true});
  };
  // An empty routine ends on its first frame and has the empty key, which the restart must name
  // explicitly to meet it.
  Routines::StartCoroutine(_owner, Routine(), {.onFinished = {_owner, restart}});
  RunFrames(10);
  EXPECT_THAT(_notes, ElementsAre("1 freed by a stop", "2 b1", "8 b2", "8 freed"));
}

TEST_F(CoroutineControllerTest, StopsByAFreshRoutineOfTheSameFunction) {
  Routines::StartCoroutine(_owner, TwoSteps("a"));
  EXPECT_FALSE(Routines::IsCoroutineRunning(Failing()));
  Routines::StopCoroutine(Routine());
  // The fresh routine serves only to find the key and is never run. It stops a before its first
  // step, so not even a1 is noted.
  Routines::StopCoroutine(TwoSteps("b"));
  RunFrames(10);
  EXPECT_THAT(_notes, IsEmpty());
  EXPECT_THAT(_log, IsEmpty());

  Routines::StopCoroutine("k");
  EXPECT_EQ(CountLogged("Coroutine does NOT exist! Key: k"), 1);
}

TEST_F(CoroutineControllerTest, RoutineThatThrowsFreesItsKey) {
  WatchKeys();
  Routines::StartCoroutine(_owner, Failing(), {.onFinished = NotingEnd()});
  RunFrames(2);
  EXPECT_EQ(TakeFaults(), 1);
  // After an exception the key is freed before the completion runs, the reverse of a normal end.
  EXPECT_THAT(_notes, ElementsAre("2 freed by a stop", "2 stopped"));
}

TEST_F(CoroutineControllerTest, DeadOwnerDropsItsWorkAndFreesItsKeys) {
  WatchKeys();
  Routines::StartCoroutine(_owner, TwoSteps("a"), {.key = "reused"});
  Routines::DoAfterGivenTime(0.1f, Noting("keyed"), {.key = "left"});
  Routines::DoAfterGivenTime(0.1f, Noting("plain"));
  RunFrames();
  // Ends the old lifetime and everything bound to it, while the same scope can own new work right
  // away.
  _owner.Renew();
  EXPECT_THAT(Routines::ActiveCoroutines(), IsEmpty());

  Routines::StartCoroutine(_owner, TwoSteps("b"), {.key = "reused"});
  RunFrames(10);
  // The two notes of a stop stand for the keys "reused" and "left"; the plain action had no key to
  // free. Neither delayed action fires.
  EXPECT_THAT(_notes, ElementsAre("1 a1", "1 freed by a stop", "2 b1", "2 freed by a stop", "8 b2", "8 freed"));
}

TEST_F(CoroutineControllerTest, DelayedActionsFireOnTheirExactFrames) {
  Time::SetScale(0.5f);
  // Half a second of real time is 30 frames whatever the scale, and with a key one more. The
  // scaled delay needs 60 frames, as game time runs at half speed.
  Routines::DoAfterGivenTime(0.5f, Noting("real"));
  Routines::DoAfterGivenTime(0.5f, Noting("keyed"), {.key = "a"});
  Routines::DoAfterGivenTime(0.5f, Noting("scaled"), {.ignoreTimeScale = false});
  Routines::DoAfterFixedUpdate(Noting("step"));
  Routines::DoAfterFixedUpdate(Noting("keyed scaled step"), {.key = "b", .ignoreTimeScale = false});
  Routines::DoAfterCondition([] { return Time::FrameCount() >= 10; }, Noting("condition"));
  Routines::DoAfterCondition([] { return true; }, Noting("keyed condition"), "c");
  EXPECT_THAT(Routines::ActiveCoroutines(), ElementsAre("a", "b", "c"));
  RunSeconds(2);
  EXPECT_THAT(_notes, ElementsAre("1 keyed condition", "2 step", "4 keyed scaled step", "10 condition", "30 real",
                                  "31 keyed", "60 scaled"));
}

TEST_F(CoroutineControllerTest, StoppedOrReplacedDelayedActionNeverFires) {
  Routines::DoAfterGivenTime(1, Noting("stopped"), {.key = "a"});
  Routines::DoAfterGivenTime(1, Noting("replaced by a step"), {.key = "b"});
  Routines::DoAfterGivenTime(1, Noting("replaced by a condition"), {.key = "c"});
  // Stops just short of frame 60, where the waits of one second are about to end.
  RunFrames(59);
  Routines::StopCoroutine("a");
  // Delayed actions replace whatever holds their key, even one of another kind, and need no
  // override flag as StartCoroutine does.
  Routines::DoAfterFixedUpdate(Noting("step"), {.key = "b"});
  Routines::DoAfterCondition([] { return true; }, Noting("condition"), "c");
  RunFrames(10);
  EXPECT_THAT(_notes, ElementsAre("60 condition", "62 step"));
}

TEST_F(CoroutineControllerTest, HostAndItsRoutinesSurviveASceneLoad) {
  TheEngine().Start({.scenes = {[] {}}});
  Routines::StartCoroutine(_owner, TwoSteps("a"));
  // Held by reference, so the check of its name below also needs the worker to have outlived the
  // load.
  const Ref<CoroutineWorker> worker = CoroutineWorker::Instance();
  const auto load = Scene::LoadAsync(0);
  RunFrames(10);
  ASSERT_TRUE(load->isDone);
  EXPECT_EQ(worker->Object().Name(), "_CoroutineWorker");
  EXPECT_THAT(_notes, ElementsAre("1 a1", "7 a2"));
}

TEST_F(CoroutineControllerTest, RoutineStoppedThroughItsRecordFreesItsKeyWhenItsWaitIsOver) {
  WatchKeys();
  // Stops the routine while it is being started, so its first step never runs. The key already
  // reads as not running, but the completion and the freeing follow on frame 1.
  Routines::CoroutineStarted().Add(_watcher, [](KovCoroutine& coroutine) { coroutine.Stop(); });
  Routines::StartCoroutine(_owner, TwoSteps("a"), {.key = "key", .onFinished = NotingEnd()});
  EXPECT_FALSE(Routines::IsCoroutineRunning("key"));
  RunSeconds(1);
  EXPECT_THAT(_notes, ElementsAre("1 stopped", "1 freed by a stop"));
}

}  // namespace
}  // namespace foundation
