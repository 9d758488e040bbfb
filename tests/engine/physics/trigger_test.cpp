/*
 * Moves colliders into, through and out of triggers and checks exactly which enter and exit
 * messages arrive. A test places objects, then Hear returns what was heard since the last call:
 * "A+B" when A hears B enter, "A-B" when it hears B leave. As a call also uses up the messages,
 * the order of moves and Hear calls is part of each test, and an object speaks up only once it has
 * a listener.
 */
#include <stdexcept>

#include "physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public PhysicsTest {
 protected:
  // Make compares with >=, so the order counts: from Capsule on there is a capsule collider, and
  // the last two add a rigid body.
  enum class Shape { Box, Sphere, Capsule, KinematicBody, SimulatedBody };

  /// Reaches 0.5 to each side.
  SceneObject& Make(std::string name, Shape shape, bool isTrigger, Vec3 position = {}) {
    SceneObject& object = Scene::Create(std::move(name), position);
    if (shape == Shape::Box) object.Add<BoxCollider>({.isTrigger = isTrigger});
    if (shape == Shape::Sphere) object.Add<SphereCollider>({.isTrigger = isTrigger});
    if (shape >= Shape::Capsule) object.Add<CapsuleCollider>({.isTrigger = isTrigger});
    if (shape >= Shape::KinematicBody) object.Add<Rigidbody>({.isKinematic = shape == Shape::KinematicBody});
    Listen(object);
    return object;
  }

  // Both reach 0.5, so they touch at a distance of 1: 1.005 is just clear, 0.995 just inside. The
  // way through the centre to -0.995 adds nothing, as a lasting overlap is reported once.
  void ExpectExactPassage(SceneObject& a, SceneObject& b) {
    const auto hearAt = [&](float x) {
      b.SetPosition({x, 0, 0});
      return Hear();
    };
    EXPECT_THAT(hearAt(1.005f), IsEmpty());
    EXPECT_THAT(hearAt(0.995f), ElementsAre("A+B", "B+A"));
    EXPECT_THAT(hearAt(0), IsEmpty());
    EXPECT_THAT(hearAt(-0.995f), IsEmpty());
    EXPECT_THAT(hearAt(-1.005f), ElementsAre("A-B", "B-A"));
    EXPECT_EQ(a.Position(), Vec3(0));
  }
};

TEST_F(TriggerTest, EveryKindOfPairEntersAndExitsExactly) {
  const auto shapes = {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::KinematicBody, Shape::SimulatedBody};
  for (const Shape still : shapes) {
    for (const Shape moved : shapes) {
      // Two solids are left out, as a message needs a trigger in the pair.
      for (const auto& [first, second] : {std::pair(true, true), {true, false}, {false, true}}) {
        SCOPED_TRACE(testing::Message() << int(still) << " " << int(moved) << " " << first << second);
        SceneObject& a = Make("A", still, first);
        SceneObject& b = Make("B", moved, second);
        ExpectExactPassage(a, b);
        a.Destroy();
        b.Destroy();
        RunFrames();
      }
    }
  }
}

// Turned by 45 degrees, A's bounds reach 0.71 along x and z, but its faces stand 0.5 from the
// centre. B's nearest corner (0.4, 0.4) is 0.57 away and the round shapes 1.06 - 0.5 = 0.56, so
// only the bounds overlap.
TEST_F(TriggerTest, ShapesCountAndNotTheirBounds) {
  Make("A", Shape::Box, true).SetRotation(AngleAxis(45, kUp));
  Make("B", Shape::Box, false, {0.9f, 0, 0.9f});
  Make("C", Shape::Capsule, false, {-0.75f, 0, 0.75f});
  Make("D", Shape::Sphere, false, {-0.75f, 0, -0.75f});
  EXPECT_THAT(Hear(), IsEmpty());
}

TEST_F(TriggerTest, CapsuleReachesWithItsWholeLength) {
  Make("A", Shape::Box, true);
  // Upright, the capsule reaches 1 down and meets the box's top, at 0.5, from a height of 1.5.
  SceneObject& capsule = Make("B", Shape::Capsule, false, {0, 1.55f, 0});
  EXPECT_THAT(Hear(), IsEmpty());
  capsule.SetPosition({0, 1.45f, 0});
  EXPECT_THAT(Hear(), ElementsAre("A+B", "B+A"));
  // Lying down, it reaches only 0.5 towards the box, so its underside is at 0.95.
  capsule.SetRotation(AngleAxis(90, kForward));
  EXPECT_THAT(Hear(), ElementsAre("A-B", "B-A"));
  capsule.SetPosition({1.45f, 0, 0});
  EXPECT_THAT(Hear(), ElementsAre("A+B", "B+A"));
}

TEST_F(TriggerTest, MovingWallsMeetOnceWhileTheyAreResized) {
  SceneObject& north = MakeWall("N", {0, 0, -0.805f});
  SceneObject& south = MakeWall("S", {3, 0, 0.805f});
  south.SetRotation(AngleAxis(180, kUp));
  Listen(north);
  // Each step closes the gap by twice the distance: from 1.61 to 1.01 after 30 steps and 0.99
  // after the next, with contact at 1. Resizing in every step must neither lose an overlap nor
  // report it again.
  const auto advance = [&](int times, float distance) {
    std::vector<std::string> heard;
    for (int time = 0; time < times; ++time) {
      north.SetPosition(north.Position() + kForward * distance);
      south.SetPosition(south.Position() - kForward * distance);
      ResizeWall(north, 18 + 0.1f * static_cast<float>(time), 0.05f * static_cast<float>(time));
      ResizeWall(south, 18 - 0.1f * static_cast<float>(time));
      std::ranges::copy(Hear(), std::back_inserter(heard));
    }
    return heard;
  };
  EXPECT_THAT(advance(30, 0.01f), IsEmpty());
  // Each pair of colliders but the two solid ones.
  EXPECT_THAT(advance(1, 0.01f), ElementsAre("N+S", "N+S", "N+S"));
  EXPECT_THAT(advance(60, 0.01f), IsEmpty());
  // This ends at 0.99 again, still touching, so the exits are due one step later.
  EXPECT_THAT(advance(60, -0.01f), IsEmpty());
  EXPECT_THAT(advance(1, -0.01f), ElementsAre("N-S", "N-S", "N-S"));
}

TEST_F(TriggerTest, ColliderThatLeavesTheWorldSendsNoExitAndEntersAfresh) {
  Make("A", Shape::Box, true);
  SceneObject& b = Make("B", Shape::SimulatedBody, false);
  SceneObject& pool = Scene::Create("Pool");
  pool.SetActive(false);
  const std::function<void(bool)> switches[] = {
      [&](bool on) { b.Get<Collider>()->SetComponentEnabled(on); },
      [&](bool on) { b.SetActive(on); },
      [&](bool on) { b.SetParent(on ? nullptr : &pool); },
  };
  // Uses up the first entry, so that each turn starts with B already inside.
  Hear();
  for (const auto& turn : switches) {
    turn(false);
    EXPECT_THAT(Hear(), IsEmpty());
    turn(true);
    EXPECT_THAT(Hear(), ElementsAre("A+B", "B+A"));
    // Off and on with no Hear between them still counts as leaving.
    turn(false);
    turn(true);
    EXPECT_THAT(Hear(), ElementsAre("A+B", "B+A"));
  }
  b.Destroy();
  EXPECT_THAT(Hear(), IsEmpty());
}

TEST_F(TriggerTest, RulesKeepPairsApart) {
  SceneObject& unit = MakeUnit({});
  SceneObject& sensor = unit.AddChild("Sensor");
  sensor.Add<SphereCollider>({.radius = 10, .isTrigger = true});
  Listen(sensor);
  SceneObject& ignored = Scene::Create("Ignored", {3, 0, 0});
  Physics::IgnoreCollision(ignored.Add<BoxCollider>(), *sensor.Get<Collider>());
  // The sensor's own unit and the ignored box are both within its radius of 10, yet neither is
  // heard.
  EXPECT_THAT(Hear(), IsEmpty());

  MakeWall("Wall", {0, 0, 5});
  MakeUnit({-3, 0, 0});
  EXPECT_THAT(Hear(), ElementsAre("Sensor+Wall", "Sensor+Wall", "Sensor+Unit"));
  // A rule that changes during an overlap does send exits, unlike a collider that leaves the
  // world. Ignored stays unheard after being switched off and on, so its own rule outlasts that.
  Physics::IgnoreLayerCollision(LayerNamed("Wall"), LayerMask::Of({"Default"}));
  ignored.SetActive(false);
  ignored.SetActive(true);
  EXPECT_THAT(Hear(), ElementsAre("Sensor-Wall", "Sensor-Wall"));
}

TEST_F(TriggerTest, HooksMayFailAndRemoveColliders) {
  SceneObject& a = Make("A", Shape::Box, true);
  Make("B", Shape::Box, false);
  SceneObject& c = Make("C", Shape::Box, false);
  Make("D", Shape::Box, false);
  // Runs for B and D, hence two faults. C is inactive before its turn; B still hears its side, and
  // the exception does not hold up D's messages.
  a.Get<Listener>()->onEnter = [&](Collider& other) {
    c.SetActive(false);
    other.Object().Destroy();
    throw std::runtime_error("Broken");
  };
  EXPECT_THAT(Hear(), ElementsAre("A+B", "B+A", "A+D", "D+A"));
  EXPECT_EQ(TakeFaults(), 2);
  EXPECT_THAT(Hear(), IsEmpty());
}

}  // namespace
}  // namespace engine
