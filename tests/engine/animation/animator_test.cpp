/*
 * Checks clip playback at two levels: a bare ClipPlayer that is handed its time directly, and an
 * Animator that poses named parts of a scene object as frames run. The fixture builds the chain
 * Figure, Body, Arm, and its tests add the states and transitions they need before running frames.
 * A frame is a sixtieth of a second, so frame counts stand for clip times. Tracks are offsets and
 * turns on top of the rest pose, while Diary turns state callbacks into text whose order can be
 * compared.
 */
#include "engine/animation/animator.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine_test.h"

namespace engine {
namespace {

class Diary final : public StateBehaviour {
 public:
  void OnStateEnter() override { text += "("; }
  void OnStateUpdate() override { text += "."; }
  void OnStateExit() override { text += ")"; }

  std::string text;
};

class AnimatorTest : public test_support::EngineTest {
 protected:
  Animator& AddAnimator(Animator::Fields fields) { return _figure.Add<Animator>(std::move(fields)); }

  SceneObject& _figure = Scene::Create("Figure");
  // The rest position is not zero, so a track that replaced it instead of adding to it would show.
  SceneObject& _arm = _figure.AddChild("Body").AddChild("Arm", {1, 0, 0});
};

TEST(ClipPlayerTest, NoEventIsSkippedOrRepeatedAtAnySpeed) {
  const std::vector<ClipEvent> events = {{0, "a"}, {0.3f, "b"}, {0.5f, "c"}};
  struct Case {
    float speed;
    bool loops;
    const char* heard;
  };
  // In one second at speed 1.4 the half-second clip runs 2.8 times: two full rounds, then 0.4
  // seconds that reach a and b. The event at 0 is heard even at speed 0, and c is heard although
  // it lies on the clip's very end.
  for (const Case& each : {Case{0, true, "a"}, {0.4f, true, "ab"}, {1.4f, true, "abcabcab"}, {50, false, "abc"}}) {
    for (const int steps : {1, 60}) {
      ClipPlayer player;
      player.SetSpeed(each.speed);
      player.Play(0.5f, each.loops);
      std::string heard;
      for (int step = 0; step < steps; ++step) {
        player.Advance(1.0f / static_cast<float>(steps), events, [&](const ClipEvent& event) { heard += event.name; });
      }
      EXPECT_EQ(heard, each.heard) << "speed " << each.speed << " in " << steps << " steps";
      EXPECT_EQ(player.IsFinished(), !each.loops);
    }
  }
}

TEST(ClipPlayerTest, AWildSpeedDoesNotHangTheFrame) {
  ClipPlayer player;
  player.SetSpeed(1e30f);
  player.Play(1, true);
  int events = 0;
  player.Advance(1, std::vector<ClipEvent>{{0.5f, "step"}}, [&](const ClipEvent& /*event*/) { ++events; });
  // The clip lasts one second and holds one event, so the count equals the rounds played, which
  // the speed limit bounds.
  EXPECT_EQ(events, ClipPlayer::kTopSpeed);
}

TEST_F(AnimatorTest, TriggerPlaysAClipOnTheRestPoseAndFadesBack) {
  const PartTrack raise{
      .part = "Arm",
      .offset = {{0, Vec3(0)}, {1, Vec3(0, 2, 0)}},
      .turn = {{0, Vec3(0)}, {1, Vec3(0, 80, 0)}},
  };
  Animator& animator = AddAnimator({
      .states = {{.name = "Idle"}, {.name = "Charge", .length = 1, .next = "Idle", .tracks = {raise}}},
      .transitions = {{.trigger = "Charge", .to = "Charge"}},
      .fadeSeconds = 0.2f,
  });
  RunFrames();
  animator.SetTrigger(Animator::Hash("Charge"));
  // Setting the trigger twice must not start the clip a second time: after 30 frames it is exactly
  // half way, at offset 1 and turn 40.
  animator.SetTrigger(Animator::Hash("Charge"));
  RunFrames(30);
  EXPECT_LT(glm::distance(_arm.LocalPosition(), Vec3(1, 1, 0)), 1e-3f);
  EXPECT_NEAR(ToEuler(_arm.LocalRotation()).y, 40, 0.01f);
  // 66 frames are 1.1 seconds: the clip ended at 1 with offset 2, and half of the 0.2 second fade
  // has brought it down to 1.
  RunFrames(36);
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_NEAR(_arm.LocalPosition().y, 1, 1e-3f);
  RunFrames(7);
  EXPECT_EQ(_arm.LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(AnimatorTest, TriggerWaitsForItsStateAndBehavioursFollowTheirs) {
  Animator& animator = AddAnimator({
      .states = {{.name = "Wait", .length = 0.5f, .next = "Collect"},
                 {.name = "Collect", .behaviours = {std::make_shared<Diary>()}}},
      .transitions = {{.trigger = "Done", .to = "Wait", .from = "Collect"}},
  });
  // The trigger is set during Wait but applies only from Collect, so it stays pending. The first
  // Collect is left before any update, which gives "()". That uses the trigger up, so the second
  // Collect stays and updates.
  animator.SetTrigger(Animator::Hash("Done"));
  RunFrames(64);
  EXPECT_EQ(animator.Behaviours<Diary>().at(0)->text, "()(..");
}

TEST_F(AnimatorTest, AHiddenPartWaitsAndIsPosedOnceShown) {
  const PartTrack sway{
      .part = "Arm", .offset = {{0, Vec3(0)}, {1, Vec3(0, 2, 0)}}, .turn = {{0, Vec3(0)}, {1, Vec3(0, 80, 0)}}};
  const Animator::Fields fields{.states = {{.name = "Sway", .length = 1, .loops = true, .tracks = {sway}}}};
  AddAnimator(fields);
  SceneObject& twin = Scene::Create("Twin");
  const SceneObject& twinArm = twin.AddChild("Body").AddChild("Arm", {1, 0, 0});
  twin.Add<Animator>(fields);
  RunFrames(6);

  SceneObject& body = *_figure.FindChild("Body");
  body.SetActive(false);
  const Vec3 hidden = _arm.LocalPosition();
  RunFrames(20);
  EXPECT_EQ(_arm.LocalPosition(), hidden);
  body.SetActive(true);
  RunFrames();
  EXPECT_NE(_arm.LocalPosition(), hidden);
  // The twin was not hidden, so equality shows that the clip's time ran on while the arm stood
  // still.
  EXPECT_EQ(_arm.LocalPosition(), twinArm.LocalPosition());
  EXPECT_EQ(_arm.LocalRotation(), twinArm.LocalRotation());
}

TEST_F(AnimatorTest, MisspeltNamesAreReported) {
  // An unknown next state is refused when the animator is added, but an unknown part is reported
  // only once frames run, and once rather than in each of the three.
  EXPECT_THROW(AddAnimator({.states = {{.name = "Idle", .next = "Idel"}}}), std::logic_error);
  AddAnimator({.states = {{.name = "Idle", .tracks = {{.part = "Leg"}}}}});
  RunFrames(3);
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_EQ(CountLogged("Figure has no part Leg."), 1);
}

}  // namespace
}  // namespace engine
