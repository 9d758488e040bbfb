#include "engine/animation/mesh_animator.h"

#include "engine/animation/rig.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// An arm of two bones that hangs from (0, 2, 0) to the origin, and in one second bends forward at both joints.
Asset<RiggedMesh> MakeArm() {
  Rig rig;
  const Bone upper = rig.AddBone("Upper", {0, 2, 0});
  const Bone lower = rig.AddBone("Lower", {0, 1, 0}, upper);
  rig.AddClip({.name = "Idle", .loops = true});
  rig.AddClip({.name = "Bend", .events = {{1, "bent"}, {0.5f, "half"}}, .pose = [=](Pose& pose, float progress) {
                 pose.Turn(upper, {-90 * progress, 0, 0}).Turn(lower, {-90 * progress, 0, 0});
               }});
  return rig.Bake(MeshBuilder().Bind(lower).Box({0, 0.5f, 0}, {0.2f, 1, 0.2f}));
}

class MeshAnimatorTest : public test_support::EngineTest {
 protected:
  SceneObject& _arm = Scene::Create("Arm", {10, 0, 0});
  SceneObject& _hand = _arm.AddChild("Hand");
  MeshRenderer& _renderer = _arm.Add<MeshRenderer>();
  MeshAnimator& _animator =
      _arm.Add<MeshAnimator>({.model = MakeArm(), .firstClip = "Idle", .followers = {{_hand, "Lower"}}});
};

TEST_F(MeshAnimatorTest, FollowerMovesWithItsChainOfBonesAndAnEndedClipHolds) {
  _animator.Play("Bend");
  RunSeconds(3);
  EXPECT_LT(glm::distance(_hand.Position(), Vec3(10, 3, 1)), 1e-3f);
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
  RunSeconds(0.3);
  EXPECT_THAT(events, testing::ElementsAre("half"));

  _animator.SetSpeed(1000);
  _animator.Play("Bend");
  RunFrames(2);
  EXPECT_THAT(events, testing::ElementsAre("half", "half", "bent"));
  EXPECT_LT(glm::distance(handAtEvent, Vec3(0, 3, 1)), 1e-3f);
}

TEST_F(MeshAnimatorTest, UnknownClipThrowsAndLeavesTheCurrentOne) {
  EXPECT_THROW(_animator.Play("Dance"), std::invalid_argument);
  EXPECT_EQ(_animator.CurrentClip(), "Idle");
}

}  // namespace
}  // namespace engine
