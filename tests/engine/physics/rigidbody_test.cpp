/*
 * Checks how units move when pushed, dragged, placed by hand, crowded together or pressed against
 * a wall that moves and changes its length. Pusher supplies the force at each fixed step, MakePen
 * and MakeCrowd set the scene, and DriveWall runs the frames while it measures how far units sink
 * into the wall. The results are mostly held to bounds on speed, depth and spacing; the last test
 * asks for exact repetition.
 */
#include <limits>

#include "engine/core/random.h"
#include "engine/time/time.h"
#include "physics_test.h"

namespace engine {
namespace {

/// Pushes forward as a unit pushes a wall.
class Pusher final : public Component {
  void FixedUpdate() override { Object().Get<Rigidbody>()->AddAcceleration(kForward * 50.0f); }
};

class RigidbodyTest : public PhysicsTest {
 protected:
  using Crowd = std::vector<Ref<SceneObject>>;

  /// A wall across z = 0 with two more that flank the ground behind it, 17 apart.
  static SceneObject& MakePen() {
    for (const float x : {-9.0f, 9.0f}) MakeWall("Side", {x, 0, 0}, 80).SetRotation(AngleAxis(90, kUp));
    return MakeWall("Wall", {});
  }

  // Places are random, so units may overlap from the start. The nearest, at z -1, just touch the
  // face of a wall at z 0.
  static Crowd MakeCrowd(int count, uint32_t seed = 1) {
    RandomStream random(seed);
    Crowd crowd(count);
    for (Ref<SceneObject>& unit : crowd) unit = MakeUnit({random.Range(-8.0f, 8.0f), 0, random.Range(-20.0f, -1.0f)});
    return crowd;
  }

  /// Moves and resizes the wall every frame. Returns how deep any unit ever stood in it.
  float DriveWall(SceneObject& wall, float speed, int frames, const Crowd& crowd) {
    float deepest = 0;
    for (int frame = 0; frame < frames; ++frame) {
      // One frame's share of the speed, at 60 frames a second.
      wall.SetPosition(wall.Position() + kForward * (speed / 60));
      // The middle shifts by half of what the length gains, so the left end stays at -9.5 from the
      // wall's centre and only the right end moves out.
      ResizeWall(wall, 19 + 0.01f * static_cast<float>(frame), 0.005f * static_cast<float>(frame));
      RunFrames();
      // The unit's front is at its z + 0.5 and the wall's near face at its z - 0.5, so their
      // overlap is the difference of the positions plus 1. It is 0 at first touch, and gaps are
      // never reported, as deepest starts at 0.
      for (const auto& unit : crowd) deepest = std::max(deepest, unit->Position().z + 1 - wall.Position().z);
    }
    return deepest;
  }

  // Compares each pair once; with fewer than two units the result is the largest float.
  static float ClosestTwo(const Crowd& crowd) {
    float closest = std::numeric_limits<float>::max();
    for (size_t a = 0; a < crowd.size(); ++a) {
      for (size_t b = 0; b < a; ++b) {
        closest = std::min(closest, glm::distance(crowd[a]->Position(), crowd[b]->Position()));
      }
    }
    return closest;
  }

  static float Speed(const SceneObject& unit) { return glm::length(unit.Get<Rigidbody>()->Velocity()); }
};

TEST_F(RigidbodyTest, AccelerationIgnoresMassAndMeetsDrag) {
  SceneObject& heavy = MakeUnit({}, {.mass = 9});
  SceneObject& slowed = MakeUnit({5, 0, 0}, {.drag = 10});
  SceneObject& kinematic = MakeUnit({10, 0, 0}, {.isKinematic = true});
  for (SceneObject* unit : {&heavy, &slowed, &kinematic}) unit->Add<Pusher>();
  RunFrames(12);
  // 12 frames are 0.2 s, and 0.2 * 50 = 10 whatever the mass.
  EXPECT_NEAR(Speed(heavy), 10, 1e-3f);
  RunSeconds(1);
  EXPECT_NEAR(Speed(heavy), Rigidbody::kTopSpeed, 1e-3f);
  // The value fits steps of 0.02 s: each adds 1 and then keeps 1 - 10 * 0.02 = 0.8 of the speed,
  // which settles where v = 0.8 * (v + 1), at 4.
  EXPECT_NEAR(Speed(slowed), 4, 1e-3f);
  EXPECT_EQ(kinematic.Position(), Vec3(10, 0, 0));
}

TEST_F(RigidbodyTest, MovesEvenlyEveryFrameEvenWhileTurnedAndReparented) {
  SceneObject& parent = Scene::Create("Parent", {7, 3, 1});
  parent.SetRotation(AngleAxis(33, kUp));
  SceneObject& unit = MakeUnit({}, {});
  unit.Get<Rigidbody>()->SetVelocity({6, 0, 0});
  Step();
  for (int frame = 0; frame < 30; ++frame) {
    const Vec3 before = unit.Position();
    unit.SetRotation(AngleAxis(static_cast<float>(frame), kUp));
    unit.SetParent(frame % 2 == 0 ? &parent : nullptr);
    RunFrames();
    // A speed of 6 is 0.1 in each frame, also in frames without a step. The parent is itself moved
    // and turned, so this holds only if reparenting keeps the place in the world.
    EXPECT_LT(glm::distance(unit.Position(), before + kRight * 0.1f), 1e-3f) << frame;
  }
}

TEST_F(RigidbodyTest, BeingMovedGivesNoSpeedToItselfOrOthers) {
  SceneObject& unit = MakeUnit({});
  SceneObject& bystander = MakeUnit({10, 0, 0.3f});
  for (int frame = 0; frame <= 40; ++frame) {
    unit.SetPosition(kRight * (0.5f * static_cast<float>(frame)));
    RunFrames();
    EXPECT_EQ(Speed(unit) + Speed(bystander), 0);
  }
  RunSeconds(1);
  EXPECT_EQ(unit.Position(), Vec3(20, 0, 0));
  // On its way to x 20 the unit passed through x 10, with the bystander 0.3 beside its path. The
  // overlap pushed the bystander aside, but not beyond the 1 at which two units part.
  EXPECT_GT(bystander.Position().z, 0.3f);
  EXPECT_LT(bystander.Position().z, 1);
}

TEST_F(RigidbodyTest, SwitchesStopAndResumeTheSimulationWhereTheObjectIs) {
  SceneObject& unit = MakeUnit({}, {});
  unit.Add<Pusher>();
  const std::function<void(bool)> switches[] = {
      [&](bool on) { unit.Get<Rigidbody>()->SetKinematic(!on); },
      [&](bool on) { unit.SetActive(on); },
      [&](bool on) {
        unit.Get<Collider>()->SetComponentEnabled(on);
        // This switch clears the velocity itself, so that the speed after turning on is again
        // built up from rest.
        unit.Get<Rigidbody>()->SetVelocity({});
      },
  };
  for (const auto& turn : switches) {
    RunSeconds(0.5);
    turn(false);
    // Moved while switched off: the simulation must resume from here, not from where it stopped.
    unit.SetPosition({5, 0, 0});
    RunSeconds(0.5);
    EXPECT_EQ(unit.Position(), Vec3(5, 0, 0));
    turn(true);
    RunFrames(6);
    EXPECT_NEAR(Speed(unit), 5, 1e-3f);
    // 6 frames are 0.1 s, which gives the speed of 5. In steps of 0.02 s that add 1 each, the way
    // is 0.02 * (1 + 2 + 3 + 4 + 5) = 0.3.
    EXPECT_LT(glm::distance(unit.Position(), Vec3(5, 0, 0)), 0.31f);
  }
}

TEST_F(RigidbodyTest, FallsToTheGroundWithoutClearingAWall) {
  MakeWall("Wall", {});
  Scene::Create("Ground").Add<BoxCollider>({.center = {0, -0.5f, 0}, .size = {140, 1, 140}});
  SceneObject& unit = MakeUnit({0, 8, -2});
  unit.Add<Pusher>();
  RunSeconds(0.3);
  // Still higher than the wall's top at 3, yet it must come down in front of the wall, at z = -0.5
  // - 0.5 = -1.
  EXPECT_GT(unit.Position().y, 5);
  RunSeconds(1);
  EXPECT_LT(glm::distance(unit.Position(), Vec3(0, 0, -1)), 0.03f);
}

TEST_F(RigidbodyTest, TwentyOnOnePointSeparateGentlyAndStayInFrontOfTheWall) {
  MakeWall("Wall", {});
  Crowd crowd(20);
  for (Ref<SceneObject>& unit : crowd) unit = MakeUnit({0, 0, -1});
  float longestMove = 0;
  for (int frame = 0; frame < 120; ++frame) {
    std::vector<Vec3> before;
    for (const auto& unit : crowd) before.push_back(unit->Position());
    RunFrames();
    for (size_t index = 0; index < crowd.size(); ++index) {
      longestMove = std::max(longestMove, glm::distance(before[index], crowd[index]->Position()));
    }
  }
  // The longest move in one frame, taken as a speed per second. It is measured from positions, so
  // it includes the pushing apart that Velocity() may not show.
  EXPECT_LT(longestMove * 60, 4);
  EXPECT_GT(ClosestTwo(crowd), 0.95f);
  for (const auto& unit : crowd) {
    // Touching the wall means z -1, which leaves 0.02 for sinking in.
    EXPECT_LT(unit->Position().z, -0.98f);
    EXPECT_LT(glm::length(unit->Position()), 5);
  }
}

TEST_F(RigidbodyTest, MovingWallShovesACrowdAndLetsNobodyThrough) {
  SceneObject& wall = MakePen();
  const Crowd crowd = MakeCrowd(150);
  // A negative speed drives the wall into the crowd, by 3 * 3 = 9 in these 180 frames.
  EXPECT_LT(DriveWall(wall, -3, 180, crowd), 0.15f);
  RunSeconds(3);
  EXPECT_GT(ClosestTwo(crowd), 0.75f);
}

TEST_F(RigidbodyTest, WallHoldsHundredsOfPushersAndStillMeetsTheCastle) {
  SceneObject& wall = MakePen();
  SceneObject& castle = Scene::Create("Castle", {0, 0, 5});
  castle.Add<BoxCollider>({.center = {0, 2, 0}, .size = {5, 4, 5}, .isTrigger = true});
  Listen(castle);
  const Crowd crowd = MakeCrowd(300);
  for (const auto& unit : crowd) unit->Add<Pusher>();

  // After 190 frames of 0.01 the wall's far face is at 1.9 + 0.5 = 2.4, just short of the castle's
  // near face at 5 - 2.5 = 2.5. The next 20 frames take it to 2.6, and both of its boxes enter.
  EXPECT_LT(DriveWall(wall, 0.6f, 190, crowd), 0.25f);
  EXPECT_THAT(Hear(), testing::IsEmpty());
  EXPECT_LT(DriveWall(wall, 0.6f, 20, crowd), 0.05f);
  EXPECT_THAT(Hear(), testing::ElementsAre("Castle+Wall", "Castle+Wall"));
  // The wall turns and presses them back, as in a lost fight.
  EXPECT_LT(DriveWall(wall, -0.6f, 60, crowd), 0.05f);
  EXPECT_GT(ClosestTwo(crowd), 0.5f);
  // The side walls' inner faces are at 9 - 0.5 = 8.5, so a unit's centre can go no further than 8
  // without sinking in.
  for (const auto& unit : crowd) EXPECT_LT(std::abs(unit->Position().x), 8.05f);

  // When they all let go, the pressure is spent in a small recoil.
  for (const auto& unit : crowd) unit->Get<Pusher>()->SetComponentEnabled(false);
  float fastest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    for (const auto& unit : crowd) fastest = std::max(fastest, Speed(*unit));
  }
  EXPECT_LT(fastest, 5);
}

TEST_F(RigidbodyTest, PusherFollowsItsWallWithoutLosingTouch) {
  SceneObject& wall = MakeWall("Wall", {});
  SceneObject& unit = MakeUnit({0, 0, -1.5f});
  unit.Add<Pusher>();
  Listen(unit);
  DriveWall(wall, 0.6f, 120, {});
  EXPECT_GT(Speed(unit), 0.4f);
  // The log covers the whole drive, so a single entry means that contact was never lost and found
  // again.
  EXPECT_THAT(Hear(), testing::ElementsAre("Unit+Wall"));
}

TEST_F(RigidbodyTest, NumbersThatAreNotFiniteHarmNobodyElse) {
  // 1e30 is finite itself, but its square is beyond the range of a float.
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
    Restart();
    SceneObject& wall = MakeWall("Wall", {});
    SceneObject& lost = MakeUnit({0, 0, -1});
    SceneObject& other = MakeUnit({1, 0, -1});
    Step();
    lost.SetPosition({bad, 0, 0});
    ResizeWall(wall, bad);
    other.Get<Rigidbody>()->SetVelocity(Vec3(bad));
    other.Get<Rigidbody>()->AddAcceleration(Vec3(bad));
    Step();
    // Neither the bad velocity and acceleration nor the neighbours with bad numbers may move this
    // unit at all.
    EXPECT_EQ(other.Position(), Vec3(1, 0, -1));

    // Finite values must be enough to bring the lost unit and the wall back into play.
    lost.SetPosition({0, 0, -3});
    lost.Add<Pusher>();
    ResizeWall(wall, 18);
    RunSeconds(1);
    EXPECT_NEAR(lost.Position().z, -1, 0.03f);
  }
}

TEST_F(RigidbodyTest, OneSeedGivesTheSameBitsTwice) {
  const auto play = [&](uint32_t seed) {
    Restart();
    SceneObject& wall = MakePen();
    Listen(wall);
    const Crowd crowd = MakeCrowd(80, seed);
    for (const auto& unit : crowd) unit->Add<Pusher>();
    DriveWall(wall, 0.6f, 90, crowd);
    std::vector<Vec3> positions;
    for (const auto& unit : crowd) positions.push_back(unit->Position());
    // The positions are gathered before Hear runs further frames. Hear also empties the log, so
    // nothing heard in one play reaches the next.
    return std::pair(positions, Hear());
  };
  const auto first = play(7);
  // Another seed is played in between, which shows that the seed matters and that the repeat owes
  // nothing to the play before it.
  EXPECT_NE(play(8), first);
  EXPECT_EQ(play(7), first);
}

}  // namespace
}  // namespace engine
