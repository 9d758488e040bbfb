/*
 * Checks casts and sphere overlaps against scenes built with the PhysicsTest helpers. Casts are
 * compared by the distance they travel, overlaps by the count and the order in which they fill the
 * caller's array. No frame is run here, so each query must see objects just made, moved, resized
 * or switched off without a step in between.
 */
#include <array>
#include <limits>

#include "physics_test.h"

namespace engine {
namespace {

using QueryTest = PhysicsTest;

constexpr LayerMask kAll = LayerMask::All();

/// -1 for a miss.
float DistanceOf(const std::optional<RaycastHit>& hit) { return hit ? hit->distance : -1; }

TEST_F(QueryTest, CastsFindTheNearestSurfaceOfTheMask) {
  SceneObject& ground = Scene::Create("Ground");
  ground.Add<BoxCollider>({.center = {0, -0.5f, 0}, .size = {140, 1, 140}});
  MakeUnit({});
  MakeWall("Wall", {10, 0, 0}).SetRotation(AngleAxis(90, kUp));
  Scene::Create("Area", {0, 0, 10}).Add<SphereCollider>({.radius = 2, .isTrigger = true});

  // The capsule is 0.5 in radius with its tip at y 2, so a ray down from 10 travels 8. At x 0.4
  // the surface is sqrt(0.25 - 0.16) = 0.3 above the cap's centre at 1.5, which makes 10 - 1.8 =
  // 8.2. The ray that starts inside the capsule passes out of it and meets the wall's face at 10 -
  // 0.5.
  const struct {
    const char* what;
    Ray ray;
    float radius;
    float reach;
    LayerMask mask;
    float distance;
  } cases[] = {
      {"the capsule's tip", {{0, 10, 0}, -kUp}, 0, 1000, kAll, 8},
      {"its shoulder", {{0.4f, 10, 0}, -kUp}, 0, 1000, kAll, 8.2f},
      {"just past it", {{0.51f, 10, 0}, -kUp}, 0, 1000, kAll, 10},
      {"through it, by mask", {{0, 10, 0}, -kUp}, 0, 1000, LayerMask::Of({"Default"}), 10},
      {"too short", {{0, 10, 0}, -kUp}, 0, 7.9f, kAll, -1},
      {"away", {{0, 10, 0}, kUp}, 0, 1000, kAll, -1},
      {"out of the capsule to the turned wall", {kUp, kRight}, 0, std::numeric_limits<float>::infinity(), kAll, 9.5f},
      {"a trigger", {{0, 1.2f, 5}, kForward}, 0, 1000, kAll, 3.4f},
      {"a sphere onto the wall's edge", {{8.9f, 10, 0}, -kUp}, 1, 100, kAll, 6.2f},
      {"from nowhere", {Vec3(std::numeric_limits<float>::quiet_NaN()), -kUp}, 0, 100, kAll, -1},
  };
  // At height 1.2 the trigger sphere's surface is sqrt(4 - 1.44) = 1.6 before its centre, hence 5
  // - 1.6 = 3.4. The cast sphere is 0.6 beside the wall's edge, so it touches with its centre 0.8
  // above the top at 3, after 10 - 3.8 = 6.2.
  for (const auto& test : cases) {
    EXPECT_NEAR(DistanceOf(Physics::SphereCast(test.ray, test.radius, test.reach, test.mask)), test.distance, 3e-3f)
        << test.what;
  }

  // The centre sinks from 41 to 1, its radius, over 40 / 0.8 = 50, and so moves 30 along x. The
  // hit point is on the ground below it, not at the centre.
  const RaycastHit hit = Physics::SphereCast({{-60, 41, -60}, {0.6f, -0.8f, 0}}, 1, 100, kAll).value();
  EXPECT_EQ(&hit.collider->Object(), &ground);
  EXPECT_LT(glm::distance(hit.point, Vec3(-30, 0, -60)), 1e-3f);
}

TEST_F(QueryTest, ChangesAreSeenInTheSameFrame) {
  SceneObject& parent = Scene::Create("Parent");
  BoxCollider& box = parent.AddChild("Box", {0, 0, 10}).Add<BoxCollider>();
  const auto distance = [] { return DistanceOf(Physics::Raycast({}, 100, kAll)); };
  EXPECT_FLOAT_EQ(distance(), 9.5f);
  parent.SetPosition({0, 0, 5});
  EXPECT_FLOAT_EQ(distance(), 14.5f);
  parent.SetLocalScale({-1, 1, 2});
  // The box's centre is at 5 + 2 * 10 = 25 and its half depth is doubled to 1. The mirrored x must
  // not spoil the hit.
  EXPECT_FLOAT_EQ(distance(), 24);
  box.SetSize({1, 1, 3});
  box.SetCenter({0, 0, -1});
  // Its offset and size are scaled too: the centre is at 5 + 2 * (10 - 1) = 23, less a half depth
  // of 3.
  EXPECT_FLOAT_EQ(distance(), 20);
  box.SetComponentEnabled(false);
  EXPECT_FLOAT_EQ(distance(), -1);
}

TEST_F(QueryTest, OverlapListsFixedCollidersFirstThenTheYoungest) {
  std::vector<Ref<Collider>> units;
  const std::vector<Ref<Collider>> wall = MakeWall("Wall", {0, 0, 1.2f}).GetAllInChildren<Collider>();
  units.reserve(10);
  for (int count = 0; count < 10; ++count) units.push_back(MakeUnit({1.25f, 0, 0}).Get<Collider>());
  MakeUnit({-1, 0, -1});  // Only its bounds are in reach.

  std::array<Ref<Collider>, 4> found;
  EXPECT_EQ(Physics::OverlapSphere(kUp, 0.8f, found, kAll), 4);
  // The wall's second box is younger than its first and so comes before it. Twelve colliders are
  // in reach, but the count stops at the array's four places.
  EXPECT_EQ(found, (std::array{wall[1], wall[0], units[9], units[8]}));
  EXPECT_EQ(Physics::OverlapSphere(kUp, 0.8f, found, LayerMask::Of({"Wall"})), 2);
  EXPECT_EQ(Physics::OverlapSphere(kUp, 0.6f, found, kAll), 0);
}

TEST_F(QueryTest, OverlapFindsTheSameAmongAFewBodiesAsInACrowd) {
  // Sixty units are more than a query looks at one by one; the walls are few enough.
  for (int index = 0; index < 60; ++index) {
    MakeUnit({static_cast<float>(index % 10) * 3, 0, static_cast<float>(index / 10) * 3});
  }
  std::vector<Ref<SceneObject>> walls;
  for (int index = 0; index < 4; ++index) walls.push_back(MakeWall("Wall", {0, 0, -5 - 3.0f * index}, 2));
  const LayerMask wallLayer = LayerMask::Of({"Wall"});
  std::array<Ref<Collider>, 8> found;
  const auto count = [&](Vec3 at, LayerMask mask) { return Physics::OverlapSphere(at + kUp, 0.8f, found, mask); };

  EXPECT_EQ(count({9, 0, 6}, kAll), 1);
  EXPECT_EQ(count({9, 0, 6}, wallLayer), 0);
  // A wall counts twice, as its solid box and its trigger both overlap.
  EXPECT_EQ(count({0, 0, -8}, kAll), 2);
  EXPECT_EQ(count({0, 0, -8}, wallLayer), 2);
  // The first wall leaves, and the last takes its place; then the last moves.
  walls[0]->SetActive(false);
  EXPECT_EQ(count({0, 0, -5}, wallLayer), 0);
  EXPECT_EQ(count({0, 0, -14}, wallLayer), 2);
  walls[3]->SetPosition({0, 0, -5});
  EXPECT_EQ(count({0, 0, -5}, wallLayer), 2);
  EXPECT_EQ(count({0, 0, -14}, wallLayer), 0);
  walls[0]->SetActive(true);
  // Walls 0 and 3 now stand in the same place, with two colliders each.
  EXPECT_EQ(count({0, 0, -5}, wallLayer), 4);
  EXPECT_EQ(count({0, 0, -5}, kAll), 4);
}

}  // namespace
}  // namespace engine
