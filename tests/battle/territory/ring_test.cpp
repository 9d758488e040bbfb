/*
 * Drives the four walls around a side's castle through real frames and measures what comes out:
 * positions, lengths, sections, colliders, pushers and effects. The walls are coupled, as moving
 * one outward lengthens the two that meet it, so many tests move one wall and check its neighbour.
 * Walls are moved in two ways, at once by a relative SetSize or over time by SetMotion and
 * pushers. Sections, dust and tints follow in later frames, which is why frames are run between a
 * change and its check.
 */
#include <limits>
#include <stdexcept>
#include <vector>

#include "battle/battle_test.h"
#include "battle/feedback/indicator_behaviour.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game_data/game_config.h"

namespace battle {
namespace {

using enum CardinalDirection;
using game_data::UnitTypes;
using testing::ElementsAre;
using testing::IsEmpty;

// Player 0 or not, a side's ring is reached by its id, and the same closedness check serves walls
// that were resized, pushed or given used sections.
class RingTest : public BattleTest {
 protected:
  static CastleWallController& Ring(int id = kPlayerId) { return *Side(id).WallController(); }

  /// Its sections lie edge to edge at their full size, from within one corner tower to within the other.
  static void ExpectClosed(const CityWall& wall) {
    const auto sections = wall.MidSections();
    EXPECT_LT(glm::distance(sections.front()->Object().Position(), wall.StartSection().Object().Position()), 1.1f);
    EXPECT_LT(glm::distance(sections.back()->Object().Position(), wall.EndSection().Object().Position()), 1.1f);
    for (size_t index = 1; index < sections.size(); ++index) {
      const SceneObject& section = sections[index]->Object();
      const Vec3 expected = sections[index - 1]->Object().Position() + wall.Object().Right();
      EXPECT_LT(glm::distance(section.Position(), expected), 1e-3f);
      EXPECT_EQ(section.LocalScale(), Vec3(1));
      EXPECT_EQ(sections[index]->Materials(), sections.front()->Materials());
    }
    // The one section beyond the middle ones is allowed for under the wall's own object. A section
    // dropped from the list but still attached to the wall would raise this count.
    EXPECT_EQ(wall.Object().GetAllInChildren<WallSection>().size(), sections.size() + 1) << "a section is left over";
  }
};

TEST_F(RingTest, EastIsTowardsNegativeXAndOnlyParallelWallsHaveADistance) {
  LoadLevel();
  EXPECT_FLOAT_EQ(Wall(kPlayerId, East).Object().Position().x, -9);
  for (const CardinalDirection direction : {North, South, East, West}) {
    const CityWall& wall = Wall(kPlayerId, direction);
    EXPECT_LT(glm::distance(wall.PushDirection(), V3(direction)), 1e-5f);
    // The walls stand 9 from the castle's centre, so opposite ones are 18 apart. The castle's own
    // wall lies 3 from that centre, which leaves 6.
    EXPECT_NEAR(wall.GetDistance(Wall(kPlayerId, Opposite(direction))), 18, 1e-4f);
    EXPECT_NEAR(wall.GetDistance(*Side(kPlayerId).Castle()->GetWallByDirection(direction)), 6, 1e-4f);
    EXPECT_THAT(Ring().GetCorners(direction), testing::UnorderedElementsAre(wall.Corners()[0], wall.Corners()[1]));
  }
  EXPECT_THAT(
      [] { Wall(kPlayerId, North).GetDistance(Wall(kPlayerId, East)); },
      testing::ThrowsMessage<std::invalid_argument>("Can't get distance between diagonal directions North <---> East"));
  EXPECT_EQ(Opposite(CastleNorth), None);
  EXPECT_FALSE(Ring().GetWallByDirection(None));
  EXPECT_THAT(Ring().GetCorners(None), IsEmpty());
  // With no direction the limit is the lowest float, so callers get a number below every real
  // distance instead of an error.
  EXPECT_EQ(Ring().GetMaxDistanceByDirection(None), std::numeric_limits<float>::lowest());
}

TEST_F(RingTest, ANewSizeMovesEachWallByTheChangeWithinTheLimits) {
  LoadLevel();
  // A size below the first one is raised to it: the 5 leaves one side at 18, and the 1 by 1
  // further down brings back 18 by 18.
  Ring().ChangeCastleSize(5, 30);
  EXPECT_NEAR(Ring().AreaSize(), 18 * 40, 0.01f);
  // The castle stands at z -16 and the map ends at z -50, which leaves 34 for the south wall.
  EXPECT_NEAR(Ring().GetMaxDistanceByDirection(South), 34, 1e-3f);

  const Vec3 corner = Ring().Corners()[0]->Object().Position();
  // A point exactly on the corner's x counts as outside, while one 0.01 further in counts as
  // inside. The height of 50 in the second point shows that y is ignored.
  EXPECT_FALSE(Ring().Contains({corner.x, 0, -16}));
  EXPECT_TRUE(Ring().Contains(corner + Vec3(-0.01f, 50, -0.01f)));

  RunFrames(12);
  for (const Ref<CityWall>& wall : Ring().Walls()) ExpectClosed(*wall);
  Ring().ChangeCastleSize(1, 1);
  EXPECT_NEAR(Ring().AreaSize(), 18 * 18, 0.01f);
}

TEST_F(RingTest, WallsStayClosedAndSquareWhileTheyGrowAndShrinkBelowTheirFirstLength) {
  LoadLevel();
  CityWall& north = Wall(kPlayerId, North);
  CityWall& east = Wall(kPlayerId, East);
  // A push of 6 is cut to the limit of 0.6, so 400 frames of a sixtieth of a second move each wall
  // by 4. The walls thus go out by 4, back to the start, and then 4 inside it.
  for (const float push : {6.0f, -6.0f, -6.0f}) {
    north.SetMotion(push);
    east.SetMotion(push);
    // Stopping at the first failure keeps one open wall from being reported again in hundreds of
    // frames.
    for (int frame = 0; frame < 400 && !HasFailure(); ++frame) {
      RunFrames();
      for (const Ref<CityWall>& wall : Ring().Walls()) ExpectClosed(*wall);
    }
  }
  // The north wall's length is set by its neighbours: the east wall ended 4 further in, so 18
  // becomes 14.
  EXPECT_NEAR(north.Length(), 14, 0.01f);
  EXPECT_NEAR(north.StartSection().Object().Position().z, north.EndSection().Object().Position().z, 1e-3f);
  for (const Ref<BoxCollider>& box : north.Colliders()) {
    // Multiplying by kRight keeps only the part of the box's centre that runs along the wall, so
    // its height and depth don't count in the comparison.
    EXPECT_LT(glm::distance(north.Object().World().TransformPoint(box->Center() * kRight), north.Center()), 0.02f);
    // The box covers the length between the towers' centres plus a tower's width, here taken for
    // both ends.
    EXPECT_NEAR(box->Size().x, 14 + 2 * north.StartSection().BoundsSize().x, 0.02f);
  }
}

TEST_F(RingTest, SpeedFollowsThePushersUpToTheLimitAndRaisesDust) {
  StartEmptyBattle();
  CityWall& wall = Wall(kPlayerId, South);
  const auto dustyCount = [&] { return wall.Object().GetAllInChildren<ParticleSystem>().size(); };
  const auto grunts = PlacePushers(kPlayerId, South, 3);
  // A unit that already pushes this wall is refused, so it can't be counted twice in the speed.
  EXPECT_FALSE(wall.AddPusher(*grunts[0].As<PusherBehaviour>(), {}));
  RunSeconds(0.3);
  // The speed is the pushers' summed power divided by the wall's length of 18 and then by 10. A
  // longer wall is therefore slower for the same pushers.
  EXPECT_NEAR(wall.Motion(), 3 * grunts[0]->Power() / 18 / 10, 1e-4f);
  EXPECT_EQ(dustyCount(), wall.MidSections().size() - 4);
  // The east wall, pushed out too, lengthens this one, whose new sections raise dust as well.
  const size_t sections = wall.MidSections().size();
  PlacePushers(kPlayerId, East, 6);
  RunSeconds(6);
  EXPECT_GT(wall.MidSections().size(), sections);
  EXPECT_EQ(dustyCount(), wall.MidSections().size() - 4);

  // Being picked up and dying are separate ways to leave a wall, and both must take the unit off
  // the list at once, with no frame in between.
  grunts[0]->Collect();
  grunts[1]->HandleDeath(false);
  EXPECT_THAT(wall.Pushers(), ElementsAre(grunts[2].As<PusherBehaviour>()));
  EXPECT_FALSE(wall.AddPusher(*grunts[1].As<PusherBehaviour>(), {}));
  grunts[2]->Collect();
  RunSeconds(0.3);
  EXPECT_FALSE(wall.IsMoving());
  EXPECT_EQ(dustyCount(), 0U);

  wall.SetMotion(-100);
  EXPECT_FLOAT_EQ(wall.Motion(), -0.6f);
}

TEST_F(RingTest, AWallStopsAtTheMapEdgeAndDropsItsPushers) {
  StartEmptyBattle();
  CityWall& wall = Wall(kPlayerId, South);
  // The size is a change, not a target: the wall goes from z -25 to -49, which leaves the giants
  // just 1 to push before the edge.
  wall.SetSize(24);
  const auto giant = PlacePushers(kPlayerId, South, 3, UnitTypes::Giant).front().As<PusherBehaviour>();
  ASSERT_TRUE(RunUntil([&] { return wall.IsMaxPos(); }));
  // A further second shows that the wall stays at the edge and does not creep past it.
  RunSeconds(1);
  EXPECT_NEAR(wall.Object().Position().z, -50, 0.02f);
  EXPECT_THAT(wall.Pushers(), IsEmpty());
  EXPECT_FALSE(giant->IsPushing());
  EXPECT_FALSE(wall.AddPusher(*giant, {}));
}

TEST_F(RingTest, OnlyAnEnemyWallMetHeadOnIsReportedAndOnlyOnceForAFight) {
  LoadLevel();
  CityWall& wall = Wall(kPlayerId, North);
  CityWall& enemy = Wall(1, South);
  std::vector<std::pair<const CityWall*, const CityWall*>> hits;
  Ring().WallHit().Add(_shell, [&](CityWall& own, CityWall& other) { hits.emplace_back(&own, &other); });
  const auto shift = [&](float distance) {
    wall.SetSize(distance);
    RunFrames(20);
  };
  // The enemy's east end moves from x -9 to -5, so the stretch where both walls face each other
  // runs from -5 to 9. Its middle is the 2 expected below.
  Wall(1, East).SetSize(-4);
  shift(13.5f);
  // Backing off and coming again within the same fight must add no second hit. Only OnCombatEnd
  // lets the next meeting be reported.
  shift(-3);
  shift(3);
  EXPECT_THAT(hits, ElementsAre(std::pair(&wall, &enemy)));
  EXPECT_NEAR(wall.GetCenterPoint(enemy).x, 2, 0.01f);

  wall.OnCombatEnd();
  shift(-3);
  shift(3);
  EXPECT_EQ(hits.size(), 2U);
}

TEST_F(RingTest, WallsThatDoNotFaceEachOtherHaveTheirCentrePointAtTheNearestCorner) {
  LoadLevel(kThreeSides);
  EXPECT_LT(glm::distance(Wall(1, South).GetCenterPoint(Wall(2, North)), Vec3(9, 0, 7)), 1e-3f);
}

TEST_F(RingTest, TheIndicatorMarksTintsAndGlowsAlongOneWallAndLeavesNoTrace) {
  LoadLevel();
  CityWall& wall = Wall(kPlayerId, North);
  const SceneObject& glow = *wall.Object().FindChild("Glow");
  const auto stoneOf = [](const CityWall& each) { return each.MidSections()[0]->Materials()[0]->BaseColor(); };
  const auto playing = [&] {
    return std::ranges::count_if(wall.Object().GetAllInChildren<IndicatorBehaviour>(),
                                 [](const auto& indicator) { return indicator->IsPlaying(); });
  };
  const auto expectGlowFromCornerToCorner = [&] {
    const Bounds bounds = glow.Get<MeshRenderer>()->WorldBounds();
    EXPECT_NEAR(bounds.Size().x, wall.Length(), 0.01f);
    EXPECT_NEAR(bounds.Center().x, wall.Center().x, 0.01f);
  };
  wall.ToggleIndicator(true);
  // The tint takes time to fade in and out, so the colours are read after a short wait.
  RunSeconds(0.3);
  EXPECT_EQ(playing(), 18);
  EXPECT_NE(stoneOf(wall), kWhite);
  EXPECT_EQ(stoneOf(Wall(kPlayerId, East)), kWhite);
  EXPECT_TRUE(glow.IsActiveInHierarchy());
  EXPECT_FALSE(Wall(kPlayerId, East).Object().FindChild("Glow")->IsActiveInHierarchy());
  expectGlowFromCornerToCorner();
  // Moving the east wall lengthens the lit north wall, and the glow has to stretch and shift with
  // it by the next frame.
  Wall(kPlayerId, East).SetSize(4);
  RunFrames();
  expectGlowFromCornerToCorner();

  wall.ToggleIndicator(false);
  RunSeconds(0.3);
  EXPECT_EQ(playing(), 0);
  EXPECT_EQ(stoneOf(wall), kWhite);
  EXPECT_FALSE(glow.IsActiveInHierarchy());
}

TEST_F(RingTest, AFallenRingIsStillMeasuredButStopsNobodyAndItsSectionsServeAnotherAsNew) {
  LoadLevel(kThreeSides);
  StartEmptyBattle();
  // A ring that is no longer square makes the later comparison of areas tell a kept size from one
  // that fell back to the start.
  Wall(1, North).SetSize(8);
  const auto pusher = PlacePushers(1, South, 1).front().As<PusherBehaviour>();
  RunSeconds(0.5);
  const float area = Ring(1).AreaSize();
  Side(1).Defeat();
  EXPECT_FALSE(pusher->IsPushing());
  RunSeconds(1);
  EXPECT_NEAR(Ring(1).AreaSize(), area, 0.1f);
  // The middle sections are gone after the defeat, and four remain for the whole ring, one for
  // each wall.
  EXPECT_EQ(Ring(1).Object().GetAllInChildren<WallSection>().size(), 4U);

  CityWall& wall = Wall(kPlayerId, North);
  // Small steps, 16 in all, give the wall frames in which it could meet the fallen ring. They also
  // lengthen the east and west walls, which need many more sections.
  for (int step = 0; step < 32; ++step) {
    wall.SetSize(0.5f);
    RunFrames(2);
  }
  EXPECT_FALSE(wall.InCombat());
  // Disposing of the fallen ring must not take along sections that now stand in the player's
  // walls.
  Ring(1).Dispose();
  RunFrames();
  ExpectClosed(Wall(kPlayerId, East));
  ExpectClosed(Wall(kPlayerId, West));
}

}  // namespace
}  // namespace battle
