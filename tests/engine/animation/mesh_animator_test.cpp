/*
 * Checks how a MeshAnimator plays the baked clips of a rigged mesh: which snapshot is drawn, where
 * follower objects go, when events are raised and how the speed is set. The fixture puts a
 * renderer, an animator and a follower on one arm, and its clips are baked into numbered poses by
 * MakeArm. Tests start a clip, run frames, then read either the follower's transform or the pose
 * number in the render list. Clip time moves on with the frames, so changes of clip or speed are
 * mostly judged after the next one.
 */
#include "engine/animation/mesh_animator.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/core/class_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_loop.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// An arm of two bones that hangs from (0, 2, 0) to the origin, and in one second bends forward at both joints.
Asset<RiggedMesh> MakeArm() {
  Rig rig;
  const Bone upper = rig.AddBone("Upper", {0, 2, 0});
  // Bone positions are in the model's space, not relative to the parent: the lower joint is at
  // height 1, where the box bound to it has its top.
  const Bone lower = rig.AddBone("Lower", {0, 1, 0}, upper);
  rig.AddClip({.name = "Idle", .loops = true});
  // The events are listed out of order on purpose of the ordering test, which expects "half"
  // before "bent".
  rig.AddClip({.name = "Bend", .events = {{1, "bent"}, {0.5f, "half"}}, .pose = [=](Pose& pose, float progress) {
                 pose.Turn(upper, {-90 * progress, 0, 0}).Turn(lower, {-90 * progress, 0, 0});
               }});
  return rig.Bake(MeshBuilder().Bind(lower).Box({0, 0.5f, 0}, {0.2f, 1, 0.2f}));
}

/// Starts a clip once, after the frame's animation, as a game's late update may.
class LatePlay final : public Component {
 public:
  struct Fields {
    Ref<MeshAnimator> animator;
    std::string clip;
  };

  explicit LatePlay(Fields fields) : _fields(std::move(fields)) {}

 private:
  void LateUpdate() override {
    _fields.animator->Play(_fields.clip);
    // Play begins a clip over, so staying enabled would restart it frame after frame.
    SetComponentEnabled(false);
  }

  Fields _fields;
};

class MeshAnimatorTest : public test_support::EngineTest {
 protected:
  /// The snapshot that a picture of this moment shows.
  static int ShownPose() {
    const auto batches = ClassState<RenderLoop>().BuildList().Solid().Batches();
    // Anything but a single batch gives -1, which no expected pose equals.
    return batches.size() == 1 ? static_cast<int>(batches[0]->instances.at(0).pose) : -1;
  }

  SceneObject& _arm = Scene::Create("Arm", {10, 0, 0});
  SceneObject& _hand = _arm.AddChild("Hand");
  MeshRenderer& _renderer = _arm.Add<MeshRenderer>();
  Asset<RiggedMesh> _model = MakeArm();
  // Members are initialised in the order of their declaration, so this one has to come after the
  // model and the hand it uses.
  MeshAnimator& _animator =
      _arm.Add<MeshAnimator>({.model = _model, .firstClip = "Idle", .followers = {{_hand, "Lower"}}});
};

TEST_F(MeshAnimatorTest, FollowerMovesWithItsChainOfBonesAndAnEndedClipHolds) {
  _animator.Play("Bend");
  RunSeconds(3);
  // At the end the upper bone's -90 degrees take the lower joint from (0, 1, 0) to (0, 2, 1). Both
  // turns add up to -180 for the lower bone, so the hand, which hung 1 below the joint, is now 1
  // above it at (0, 3, 1), plus the arm's x of 10.
  EXPECT_LT(glm::distance(_hand.Position(), Vec3(10, 3, 1)), 1e-3f);
  // At rest the box reaches little more than 1 from the origin, but the bent hand is over 3 away,
  // so the radius has to cover the poses too.
  EXPECT_GT(_renderer.SharedMesh()->Radius(), 2.5f) << "It would be culled with its hand in view.";

  _animator.Play("Idle");
  RunFrames();
  EXPECT_LT(glm::distance(_hand.Position(), Vec3(10, 0, 0)), 1e-3f);
}

TEST_F(MeshAnimatorTest, EventsComeInOrderAtTheClipsSpeedWithTheFollowerInPlace) {
  std::vector<std::string> events;
  Vec3 handAtEvent;
  _animator.EventReached().Add(_arm, [&](const std::string& name) {
    events.push_back(name);
    handAtEvent = _hand.LocalPosition();
  });
  _animator.SetSpeed(2);
  _animator.Play("Bend");
  // 0.3 seconds at speed 2 are 0.6 of the clip, past "half" and short of "bent".
  RunSeconds(0.3);
  EXPECT_THAT(events, testing::ElementsAre("half"));

  _animator.SetSpeed(1000);
  _animator.Play("Bend");
  RunFrames(2);
  EXPECT_THAT(events, testing::ElementsAre("half", "half", "bent"));
  // One frame at this speed passes both events. The last position noted belongs to "bent", so the
  // follower must be placed before the handlers run.
  EXPECT_LT(glm::distance(handAtEvent, Vec3(0, 3, 1)), 1e-3f);
}

TEST_F(MeshAnimatorTest, APictureShowsThePoseOfItsFrameHoweverFewFramesWereDrawnBefore) {
  Scene::Create("Camera", {10, 1, -20}).Add<Camera>();
  const RiggedMesh::Clip& idle = _model->ClipNamed("Idle");
  const RiggedMesh::Clip& bend = _model->ClipNamed("Bend");
  RunFrames();
  EXPECT_EQ(ShownPose(), idle.PoseAt(1.0f / 60));

  _animator.Play("Bend");
  RunSeconds(0.5);
  _animator.SetSpeed(0);
  RunFrames();
  const int halfway = ShownPose();
  EXPECT_GT(halfway, bend.firstPose);
  EXPECT_LT(halfway, bend.PoseAt(1));
  // Building the list again without a frame in between must not move the pose on.
  EXPECT_EQ(ShownPose(), halfway);

  _animator.SetSpeed(1);
  RunSeconds(3);
  _arm.Add<LatePlay>({.animator = _animator, .clip = "Idle"});
  RunFrames();
  EXPECT_EQ(ShownPose(), bend.PoseAt(1)) << "A clip that starts after the frame's animation shows from the next.";
  RunFrames();
  EXPECT_GE(ShownPose(), idle.firstPose);
  EXPECT_LE(ShownPose(), idle.PoseAt(1));
}

TEST_F(MeshAnimatorTest, ASpeedThatFollowsABodyKeepsUpWithItUntilItIsSetOrHeldOrTheBodyGoes) {
  SceneObject& runner = Scene::Create("Runner");
  Rigidbody& body = runner.Add<Rigidbody>(Rigidbody::Fields{});
  body.SetVelocity({3, 0, 4});
  _animator.FollowSpeedOf(body, 2);
  // The velocity (3, 0, 4) has length 5, times 2 is 10, and it holds at once, before a frame has
  // run.
  EXPECT_FLOAT_EQ(_animator.Speed(), 10);
  body.SetVelocity({0, 0, 1});
  RunFrames();
  EXPECT_FLOAT_EQ(_animator.Speed(), 2);

  _animator.HoldSpeed();
  body.SetVelocity({0, 0, 4});
  RunFrames();
  // Were the body still followed, its new velocity of 4 would give 8.
  EXPECT_FLOAT_EQ(_animator.Speed(), 2);

  _animator.FollowSpeedOf(body, 2);
  _animator.SetSpeed(1);
  RunFrames();
  EXPECT_FLOAT_EQ(_animator.Speed(), 1);

  _animator.FollowSpeedOf(body, 0.5f);
  runner.Destroy();
  RunFrames();
  // 4 times 0.5 is 2, and this last speed remains after the body is gone.
  EXPECT_FLOAT_EQ(_animator.Speed(), 2);
}

TEST_F(MeshAnimatorTest, EveryEnabledAnimatorMovesOnOnceAFrameEvenWhenAHandlerEnablesOrDisablesOthers) {
  Rig rig;
  rig.AddBone("Root", {});
  rig.AddClip({.name = "Beat", .length = 0.5f, .loops = true, .events = {{0.25f, "beat"}}});
  const Asset<RiggedMesh> drum = rig.Bake(MeshBuilder().Box({}, Vec3(1)));
  std::vector<MeshAnimator*> drums;
  std::vector<int> beats;
  for (int index = 0; index < 6; ++index) {
    SceneObject& object = Scene::Create("Drum" + std::to_string(index));
    object.Add<MeshRenderer>();
    drums.push_back(&object.Add<MeshAnimator>({.model = drum, .firstClip = "Beat"}));
    beats.push_back(0);
    // The handler keeps the vector and an index, not a reference to an element, because later
    // push_backs may move the elements.
    drums.back()->EventReached().Add(object, [&beats, index](const std::string& /*name*/) { ++beats[index]; });
  }
  drums[5]->SetComponentEnabled(false);
  // The first beat of the first drum silences the second before its turn, and brings in the last for the next frame.
  drums[0]->EventReached().Add(drums[0]->Object(), [&](const std::string& /*name*/) {
    // The counting handler was added first and so has already run: the count is 1 during the first
    // beat.
    if (beats[0] != 1) return;
    drums[1]->SetComponentEnabled(false);
    drums[5]->SetComponentEnabled(true);
  });
  RunSeconds(1.9);
  // Beats fall at 0.25, 0.75, 1.25 and 1.75 seconds. The last drum starts at about 0.25, so its
  // own come near 0.5, 1 and 1.5.
  EXPECT_THAT(beats, testing::ElementsAre(4, 0, 4, 4, 4, 3));

  drums[3]->Object().Destroy();
  drums[1]->SetComponentEnabled(true);
  RunSeconds(1);
  // By 2.9 seconds the running drums have added the beats at 2.25 and 2.75, while the destroyed
  // one stays at 4.
  EXPECT_THAT(beats, testing::ElementsAre(6, 2, 6, 4, 6, 5));
}

TEST_F(MeshAnimatorTest, UnknownClipThrowsAndLeavesTheCurrentOne) {
  EXPECT_THROW(_animator.Play("Dance"), std::invalid_argument);
  EXPECT_EQ(_animator.CurrentClip(), "Idle");
}

}  // namespace
}  // namespace engine
