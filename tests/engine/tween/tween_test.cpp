/*
 * Checks tweens from their start to their end: timing, loops, speed, sequences, callbacks, and
 * what happens when an owner, a target or the engine goes away. The fixture gives each test one
 * object to move, a scope that owns the tweens and a string to which callbacks append, so a single
 * comparison shows which callbacks ran, how often and in what order. Frames last 1/60 s, so
 * RunFrames(30) means half a second. Many expected positions rest on MoveRight being linear; where
 * no ease is set, half the time gives three quarters of the way.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

MATCHER_P(IsAt, point, "") { return glm::distance(arg, Vec3(point)) < 1e-3f; }

class TweenTest : public test_support::EngineTest {
 protected:
  std::function<void()> Note(std::string word) {
    return [this, word] { _notes += word; };
  }

  // The target x is absolute, not a distance. The linear ease makes the expected positions plain
  // fractions of the way.
  Tween MoveRight(float x, float seconds) {
    return tween::Move(_owner, _object, {x, 0, 0}, seconds).SetEase(Ease::Linear);
  }

  float X() const { return _object->Position().x; }

  // Tweens given this scope as their owner end when it is renewed or destroyed, without calling
  // their callbacks.
  Scope _owner;
  Ref<SceneObject> _object = Scene::Create("Mover");
  std::string _notes;
};

// Holds plain values behind the getter and setter pairs through which Tint, Fade, Fill and
// AnchoredMove read and write, without being an Image or any other real UI component.
class Swatch final : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float FillAmount() const { return fill; }
  void SetFillAmount(float value) { fill = value; }
  Vec2 AnchoredPosition() const { return position; }
  void SetAnchoredPosition(Vec2 value) { position = value; }

  Color color = kWhite;
  float fill = 0;
  Vec2 position;
};

TEST(EaseTest, EveryEaseRunsFromStartToEndWithoutAJump) {
  // Relies on OutFlash being the last ease; one added behind it would go untested.
  for (int index = 0; index <= static_cast<int>(Ease::OutFlash); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (float time = 0; time < 1; time += 0.001f) {
      // A change of 0.01 within 0.001 of the time allows slopes of up to 10, enough for steep
      // eases but not for a jump.
      ASSERT_NEAR(Eased(ease, time), Eased(ease, time + 0.001f), 0.01f) << "ease " << index << " at " << time;
    }
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndEndsExactly) {
  const Tween move = tween::Move(_owner, _object, {10.1f, 0, 0}, 1).SetDelay(0.5f);
  move.OnStart(Note("start ")).OnComplete(Note("end"));
  RunFrames(29);
  // Still within the delay of 30 frames, so the tween must start from 2.1 and not from where the
  // object stood when the tween was made. Deactivating the object must not hold the tween up.
  _object->SetPosition({2.1f, 0, 0});
  _object->SetActive(false);
  EXPECT_EQ(_notes, "");
  RunFrames(31);
  // Half a second after the delay the default ease has covered three quarters of the 8 units: 2.1
  // + 6 = 8.1. Elapsed leaves the delay out.
  EXPECT_NEAR(X(), 8.1f, 1e-3f);
  EXPECT_NEAR(move.Elapsed(), 0.5f, 1e-4f);
  RunFrames(30);
  EXPECT_EQ(X(), 10.1f);
  EXPECT_EQ(_notes, "start end");
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(TheEngine().TakeCensus().tweens, 0U);
}

TEST_F(TweenTest, TweensFollowTheTimeScaleAndDelayedCallsDoNot) {
  Time::SetScale(0.5f);
  MoveRight(10, 1);
  tween::Scale(_owner, _object, 3, 1).OnRealTime();
  tween::Delay(_owner, 1, Note("real"));
  tween::Delay(_owner, 1, Note("scaled")).OnScaledTime();
  // Sixty frames are one real second but only half a second of game time, so the move is halfway
  // and the scaled call has not come yet.
  RunFrames(60);
  EXPECT_NEAR(X(), 5, 1e-3f);
  EXPECT_EQ(_object->LocalScale(), Vec3(3));
  EXPECT_EQ(_notes, "real");
}

TEST_F(TweenTest, PausedTimerKeepsItsRemainingTime) {
  const Tween timer = tween::Delay(_owner, 1, Note("rang"));
  RunFrames(20);
  timer.Pause();
  RunFrames(100);
  EXPECT_TRUE(timer.IsActive() && !timer.IsPlaying());
  timer.Resume();
  // Together with the 20 frames before the pause this makes 59, one short of the second.
  RunFrames(39);
  EXPECT_EQ(_notes, "");
  RunFrames();
  EXPECT_EQ(_notes, "rang");
}

TEST_F(TweenTest, LoopsRestartOrComeBackAndALongFrameLosesNone) {
  MoveRight(6, 1).SetLoops(2, Loop::BackAndForth);
  // At 1.33 s the second loop has come a third of the way back, from 6 to 4. A restarting loop
  // would be at 2, as the next move is.
  RunFrames(80);
  EXPECT_NEAR(X(), 4, 1e-3f);
  RunFrames(40);
  EXPECT_EQ(X(), 0);
  MoveRight(6, 1).SetLoops(Tween::kForever);
  RunFrames(80);
  EXPECT_NEAR(X(), 2, 1e-3f);

  // Three periods of 5 ms fit into one frame of 16.7 ms, so all three calls and the completion
  // must come in that frame.
  tween::Delay(_owner, 0.005f, Note("x")).SetLoops(3).OnComplete(Note("."));
  RunFrames();
  EXPECT_EQ(_notes, "xxx.");
}

TEST_F(TweenTest, NoLengthStillCompletesAndNoPeriodLoopsOnceAFrame) {
  MoveRight(3, 0).OnComplete(Note("done"));
  // An endless loop without length would never leave the frame if it were played until the time is
  // used up; it runs once in each frame instead.
  tween::Delay(_owner, 0, Note("x")).SetLoops(Tween::kForever);
  RunFrames(3);
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(_notes, "donexxx");
}

TEST_F(TweenTest, SpeedSetsTheDurationAndNoSpeedNeverArrives) {
  // With SetSpeedBased the 4 means units per second, so the 8 units take two seconds.
  MoveRight(8, 4).SetSpeedBased().OnComplete(Note("there"));
  RunFrames(60);
  EXPECT_NEAR(X(), 4, 1e-3f);
  RunFrames(60);
  // The object is already at 8, so there is no distance to cover and even no speed completes. The
  // next move has a unit to go and cannot arrive, not even through Complete.
  MoveRight(8, 0).SetSpeedBased().OnComplete(Note(" already"));
  RunFrames();
  MoveRight(9, 0).SetSpeedBased().OnComplete(Note(" never"));
  RunFrames(60);
  tween::Complete(_object);
  EXPECT_EQ(X(), 8);
  EXPECT_EQ(_notes, "there already");
}

TEST_F(TweenTest, MotionsPassThroughTheirMiddleToTheirEnd) {
  const auto position = [this] { return _object->Position(); };
  const auto forward = [this] { return _object->Forward(); };
  struct Case {
    const char* name;
    // A function rather than a tween, so that each motion starts only after the object has been
    // reset for its case.
    std::function<Tween()> start;
    std::function<Vec3()> read;
    Vec3 middle;
    Vec3 end;
  };
  const Vec3 diagonal = Normalized(Vec3(1, 0, 1));
  // The parent stands at z = 10, which tells local targets from world ones. The path is 1 + 3
  // units long, so its middle lies 2 units along, at (1, 1, 10), and not at a corner. The turn to
  // -270 degrees takes the short way over +45; the long way would pass through -135.
  const std::vector<Case> cases = {
      {"local", [&] { return tween::LocalMove(_owner, _object, {2, 0, 0}, 1); }, position, {1, 0, 10}, {2, 0, 10}},
      {"axis", [&] { return tween::MoveAxis(_owner, _object, tween::Axis::Z, 0, 1); }, position, {0, 0, 5}, {0, 0, 0}},
      {"jump", [&] { return tween::Jump(_owner, _object, {4, 0, 10}, 3, 1); }, position, {2, 3, 10}, {4, 0, 10}},
      {"path",
       [&] { return tween::Path(_owner, _object, {{0, 0, 10}, {1, 0, 10}, {1, 3, 10}}, 1); },
       position,
       {1, 1, 10},
       {1, 3, 10}},
      {"look", [&] { return tween::LookAt(_owner, _object, {5, 0, 10}, 1); }, forward, diagonal, kRight},
      {"turn", [&] { return tween::Rotate(_owner, _object, FromEuler({0, -270, 0}), 1); }, forward, diagonal, kRight},
  };
  _object->SetParent(Scene::Create("Parent", {0, 0, 10}));
  for (const Case& each : cases) {
    _object->SetLocal({});
    each.start().SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_THAT(each.read(), IsAt(each.middle)) << each.name;
    RunFrames(30);
    EXPECT_THAT(each.read(), IsAt(each.end)) << each.name;
  }
}

TEST_F(TweenTest, PunchAndShakeComeToRestAndLeaveTheGamesRandomNumbersAlone) {
  // A copy of the game's stream. Its next bits match the original's at the end only if no shake
  // has drawn from the original.
  RandomStream untouched = Random();
  tween::PunchRotation(_owner, _object, {-15, 0, 0}, 0.6f);
  tween::ShakeScale(_owner, _object, 0.1f, 0.6f);
  RunFrames(3);
  EXPECT_NEAR(DeltaAngle(0, ToEuler(_object->Rotation()).x), -14, 1);
  EXPECT_NEAR(glm::distance(_object->LocalScale(), Vec3(1)), 0.09f, 0.01f);
  RunFrames(33);
  EXPECT_THAT(_object->Forward(), IsAt(kForward));
  EXPECT_EQ(_object->LocalScale(), Vec3(1));
  EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(TweenTest, LooksAndNumbersTweenOnAnythingThatHasThem) {
  Swatch& swatch = _object->Add<Swatch>();
  int count = 0;
  // Component, pointer and Ref are all accepted as targets. Tint and Fade run on the same color at
  // once, and neither may undo the other's part of it.
  tween::Tint(_owner, swatch, kBlack, 1);
  tween::Fade(_owner, &swatch, 0, 1);
  tween::Fill(_owner, Ref(swatch), 1, 1).SetEase(Curve<float>{{0, 0}, {0.25f, 0.7f}, {1, 1}});
  tween::AnchoredMove(_owner, swatch, {4, 11}, 1).SetSnapping();
  tween::Value(_owner, 10, 21, 1, [&count](int value) { count = value; });
  RunFrames(30);
  tween::Kill(swatch);
  // The default ease is at 0.75, which leaves 0.25 of the red and the alpha. The curve is a third
  // of the way from 0.7 to 1, which is 0.8.
  EXPECT_THAT(Vec3(swatch.color.r, swatch.color.a, swatch.fill), IsAt(Vec3(0.25f, 0.25f, 0.8f)));
  // Snapping turns 11 * 0.75 = 8.25 into 8, and the whole number goes from 10 to 18.25, seen as
  // 18.
  EXPECT_THAT(Vec3(swatch.position, count), IsAt(Vec3(3, 8, 18)));
  EXPECT_FALSE(tween::IsTweening(swatch));
  EXPECT_TRUE(tween::IsTweening(_object));
}

TEST_F(TweenTest, SequencePlaysItsPartsInTurnAndLoops) {
  // One loop lasts 3 s: the first move until 1, the pause until 2, the second move until 3. Join
  // starts the scaling along with the first move, so j comes at 0.5, and Insert places i at 1.5
  // without shifting the rest.
  const Tween sequence = tween::Sequence(_owner)
                             .Append(tween::Delay(_owner, 0, Note("(")))
                             .Append(MoveRight(2, 1).OnComplete(Note("a")))
                             .Join(tween::Scale(_owner, _object, 2, 0.5f).OnComplete(Note("j")))
                             .AppendInterval(1)
                             .Append(MoveRight(6, 1).OnComplete(Note("b")))
                             .Insert(1.5f, tween::Delay(_owner, 0, Note("i")))
                             .SetLoops(2)
                             .OnComplete(Note(")"));
  RunFrames(150);
  EXPECT_NEAR(X(), 4, 1e-3f);
  RunFrames(60);
  // Half a second into the second loop the first move runs from 0 to 2 again, not from the 6 where
  // the first loop ended.
  EXPECT_NEAR(X(), 1, 1e-3f);
  EXPECT_EQ(_notes, "(jaib(j");
  // Completing also runs the callbacks that are still to come in this loop, in their order.
  sequence.Complete();
  EXPECT_EQ(X(), 6);
  EXPECT_EQ(_notes, "(jaib(jaib)");
}

TEST_F(TweenTest, SequenceWithAnEndlessPartCanBeKilledByAnotherPart) {
  const TweenSequence fall = tween::Sequence(_owner);
  // The shake never ends, so neither would the sequence; only the kill from the move's callback
  // finishes it. The census counts the sequence and its two parts.
  fall.Join(tween::ShakeScale(_owner, _object, 0.1f, 0.4f).SetLoops(Tween::kForever, Loop::BackAndForth))
      .Join(MoveRight(5, 0.5f).OnComplete([fall] { fall.Kill(); }));
  RunFrames(29);
  EXPECT_EQ(TheEngine().TakeCensus().tweens, 3U);
  RunFrames();
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(TheEngine().TakeCensus().tweens, 0U);
}

TEST_F(TweenTest, CompletingATargetRunsEachCallbackOnceAndSparesWhatTheyStart) {
  // Complete skips the 3 s delay. The inner Complete meets the tween whose callback is running and
  // must not call it again, and the outer one must leave alone the move started here, so x is
  // still 5 afterwards.
  MoveRight(5, 1).SetDelay(3).OnComplete([this] {
    _notes += "first";
    tween::Complete(_object);
    MoveRight(9, 1);
  });
  tween::Complete(_object);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(_notes, "first");
  RunFrames(60);
  EXPECT_EQ(X(), 9);
}

TEST_F(TweenTest, MayBeCompletedFromItsOwnFirstOrLastCallback) {
  _object->SetLocalScale(Vec3(3));
  const Tween shake = tween::ShakeScale(_owner, _object, 1, 5).OnComplete(Note("a"));
  // Completing on the first callback must bring the scale back to 3 and run the completion once.
  // The move below has no length, so its first update is also its last and completes it a second
  // time.
  shake.OnStart([shake] { shake.Complete(); });
  const Tween move = MoveRight(1, 0).OnComplete(Note("b"));
  move.OnUpdate([move] { move.Complete(); });
  RunFrames();
  EXPECT_EQ(_notes, "ab");
  EXPECT_EQ(_object->LocalScale(), Vec3(3));
}

TEST_F(TweenTest, NumbersThatAreNotFiniteHangNothing) {
  using Limits = std::numeric_limits<float>;
  MoveRight(1, 1).SetDelay(Limits::infinity()).Complete();
  tween::Value(_owner, Limits::quiet_NaN(), 1.0f, 1, [](float) {}).SetSpeedBased().OnComplete(Note("a"));
  MoveRight(2, Limits::quiet_NaN()).OnComplete(Note("b"));
  RunFrames();
  EXPECT_EQ(_notes, "ab");
  EXPECT_EQ(TheEngine().TakeCensus().tweens, 0U);
}

TEST_F(TweenTest, DiesWithItsOwnerOrItsTarget) {
  SceneObject& doomed = Scene::Create("Doomed");
  const Tween orphan = MoveRight(1, 1).OnComplete(Note("orphan"));
  tween::Delay(_owner, 1, Note("call"));
  // The part belongs to the engine's lifetime but must still end with the sequence that has taken
  // it in.
  tween::Sequence(_owner).Append(tween::Delay(EngineLifetime(), 1, Note("part")));
  tween::Move(EngineLifetime(), doomed, kUp, 1).OnComplete(Note("doomed"));
  // Without a target the tween never lives, so not even a length of 0 brings its completion.
  tween::Move(EngineLifetime(), nullptr, kUp, 0).OnComplete(Note("stillborn"));
  RunFrames(5);
  _owner.Renew();
  doomed.Destroy();
  RunFrames(100);
  // Calls through the handle of a dead tween are ignored.
  orphan.SetLoops(2).Complete();
  EXPECT_EQ(_notes, "");
  EXPECT_EQ(TheEngine().TakeCensus().tweens, 0U);
}

TEST_F(TweenTest, OwnerMayDieInsideACallback) {
  auto owner = std::make_unique<Scope>();
  tween::Delay(*owner, 0.001f,
               [this, &owner, word = std::string(40, 'x')] {
                 owner.reset();
                 _notes += word.back();
               })
      .SetLoops(3)
      .OnComplete(Note("late"));
  RunFrames(2);
  EXPECT_EQ(_notes, "x");
}

TEST_F(TweenTest, KillingAllInsideACompletionSparesLaterTweens) {
  MoveRight(1, 0.5f).OnComplete([this] {
    tween::KillAll();
    // A hundred new tweens, enough to take over the places just freed and to make storage grow
    // while a completion is still running. They must wait for the next frame, even though they
    // have no length.
    for (int count = 0; count < 100; ++count) tween::Delay(_owner, 0, count == 0 ? Note("later") : nullptr);
  });
  tween::Delay(_owner, 0.5f, Note("killed"));
  RunFrames(30);
  EXPECT_EQ(_notes, "");
  RunFrames();
  EXPECT_EQ(_notes, "later");
}

TEST_F(TweenTest, AFailureEndsOnlyThePieceThatFailed) {
  // Takes any arguments, so it serves both as a setter and as a timer's callback.
  const auto fail = [](auto...) { throw std::runtime_error("Broken."); };
  tween::Value(_owner, 0.0f, 1.0f, 1, fail).OnComplete(Note("broken"));
  // The timer's callback fails but its completion still comes, whereas a value whose setter throws
  // ends at once and without completing.
  tween::Delay(_owner, 0.5f, fail).OnComplete(Note("a"));
  MoveRight(1, 1).OnComplete(Note("b"));
  RunFrames(60);
  EXPECT_EQ(TakeFaults(), 2);
  EXPECT_EQ(_notes, "ab");
}

TEST_F(TweenTest, TweensThatFollowThoseThatHaveEndedNeedNoNewMemoryAndNeverAnswerForThem) {
  if (!test_support::CanCountAllocations()) GTEST_SKIP() << "Only the sanitizers' allocator tells of allocations.";
  int ends = 0;
  std::vector<Tween> played;
  const auto play = [&] {
    // Assigning to the same vector reuses its room in the second round, so the handles add no
    // allocation of their own.
    played = {MoveRight(1, 0.1f).OnComplete([&ends] { ++ends; }),
              tween::Sequence(_owner).Append(MoveRight(2, 0.1f)).AppendInterval(0.1f),
              tween::Value(_owner, 0, 10, 0.1f, [&ends](int) { ++ends; }), tween::Delay(_owner, 0.1f, nullptr)};
    RunFrames(20);
  };
  play();
  const std::vector<Tween> first = played;
  const int endsOfOne = ends;
  const size_t before = test_support::AllocationCount();
  play();
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  EXPECT_EQ(ends, 2 * endsOfOne);
  EXPECT_TRUE(std::ranges::none_of(first, &Tween::IsActive));

  // A handle of an ended tween is not one of those that took its place.
  const Tween next = MoveRight(3, 1);
  for (const Tween& old : first) old.Kill();
  EXPECT_TRUE(next.IsActive());
}

TEST_F(TweenTest, NothingOutlivesTheEngine) {
  // The scope outlives the restart, so only the end of the engine can have ended this tween, and
  // its handle must reach nothing in the new one.
  const Tween call = tween::Delay(_owner, 1, Note("old"));
  Restart();
  call.Complete();
  RunFrames(100);
  EXPECT_EQ(_notes, "");
}

}  // namespace
}  // namespace engine
