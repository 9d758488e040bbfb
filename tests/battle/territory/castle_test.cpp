/*
 * Checks how the castle takes pushers, moves, falls and reports its visibility, and then how doors
 * and environments behave without a battle. The castle tests put units beside the castle with Park
 * or SpawnAt and let time run, because a pusher that has been accepted must first walk to its
 * place before it pushes. The dressing tests build their scene objects by hand on the bare engine.
 */
#include <optional>
#include <vector>

#include "battle/battle_test.h"
#include "battle/feedback/pov_event_handler.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/door_behaviour.h"
#include "battle/territory/environment_controller.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace battle {
namespace {

using enum CardinalDirection;
using game_data::UnitTypes;
using testing::IsEmpty;

class CastleTest : public BattleTest {
 protected:
  static CastleBehaviour& Castle(int id = kPlayerId) { return *Side(id).Castle(); }
  // 4.5 from the centre is within the castle's reach for a drop, so the same point serves for
  // spawning a unit and for offering it.
  static Vec3 Beside(CardinalDirection side) { return Castle().Object().Position() + V3(side) * 4.5f; }

  // Leaves the unit unattached, for tests that expect a refusal or offer it later. Park also hands
  // it to the castle and expects it to be taken.
  static Ref<PusherBehaviour> SpawnAt(CardinalDirection side, UnitTypes type = UnitTypes::Pusher) {
    return SpawnUnits(kPlayerId, 1, Beside(side), type).front().As<PusherBehaviour>();
  }

  static Ref<PusherBehaviour> Park(CardinalDirection side, UnitTypes type = UnitTypes::Pusher) {
    const Ref<PusherBehaviour> pusher = SpawnAt(side, type);
    EXPECT_TRUE(Castle().AddPusher(*pusher, Beside(side)));
    return pusher;
  }
};

TEST_F(CastleTest, ASideTakesOneKindAtATimeAndFreesThePlaceOfAUnitThatLeaves) {
  StartEmptyBattle();
  const std::vector grunts{Park(South), Park(South), Park(South), Park(South)};
  const Ref<PusherBehaviour> giant = SpawnAt(South, UnitTypes::Giant);
  // Four of a kind fill a side, so a fifth is refused.
  EXPECT_FALSE(Castle().AddPusher(*SpawnAt(South), Beside(South)));
  grunts[0]->Collect();
  grunts[1]->HandleDeath(false);
  grunts[2]->HandleDeath(false);
  EXPECT_EQ(grunts[0]->Object().Parent(), Side(kPlayerId).UnitParent());
  EXPECT_EQ(Castle().Pushers().size(), 1U);
  // Refused for different reasons: the first was collected, the second is dead, the fourth has its
  // place already, and the giant is of another kind than the grunt that still holds the side.
  for (const auto& refused : {grunts[0], grunts[1], grunts[3], giant}) {
    EXPECT_FALSE(Castle().AddPusher(*refused, Beside(South)));
  }

  // With the last grunt gone the side is empty, and a unit of another kind may take it.
  grunts[3]->Collect();
  EXPECT_TRUE(Castle().AddPusher(*giant, Beside(South)));
  RunSeconds(1.5);
  EXPECT_TRUE(giant->IsPushing());
  // No time ran between the parking and the leaving, so none of the four had reached its place; an
  // arrival that is still pending must not set them pushing.
  for (const auto& gone : grunts) EXPECT_FALSE(gone->IsPushing()) << "it was called off on its way to its place";
}

TEST_F(CastleTest, OpposedSidesCancelOutAndTheRestIsCapped) {
  StartEmptyBattle();
  const Ref<PusherBehaviour> north = Park(North);
  Park(South);
  RunSeconds(0.3);
  EXPECT_LT(glm::length(Castle().Motion()), 1e-5f);

  // Weakens the north by 5, which leaves a net power of 5 for the south. Units in the south push
  // north, so the castle moves by +0.2 along z.
  north->SetTutorialPushPower(north->GetPower() - 5);
  RunSeconds(0.3);
  EXPECT_LT(glm::distance(Castle().Motion(), Vec3(0, 0, 0.2f)), 1e-4f);

  Castle().RemovePusher(*north);
  Park(South);
  RunSeconds(0.3);
  // Two pushers without opposition reach the cap of 0.4.
  EXPECT_LT(glm::distance(Castle().Motion(), Vec3(0, 0, 0.4f)), 1e-4f);
}

TEST_F(CastleTest, ItSlidesAlongItsOwnWallUnharmedButFallsWhenThatWallComesBack) {
  StartEmptyBattle();
  Castle().Object().SetPosition({-5.2f, 0, -16});
  Park(West, UnitTypes::Giant);
  Park(South, UnitTypes::Giant);
  RunSeconds(4);
  const Vec3 position = Castle().Object().Position();
  // The giant in the west pushes the castle east, towards lower x, where its own wall stops it
  // after 0.2. The one in the south still carries it along the wall, from z = -16 to beyond -15.
  EXPECT_NEAR(position.x, -5.4f, 0.02f);
  EXPECT_GT(position.z, -15);
  EXPECT_FALSE(Castle().IsConquered());

  // Draws the east wall in by 0.5, onto the castle that rests against it. The wall's move conquers
  // it, where the castle's own move did not.
  Wall(kPlayerId, East).SetSize(-0.5f);
  RunSeconds(0.3);
  Castle().Destroy();
  RunSeconds(1);
  EXPECT_EQ(_won, false);
  EXPECT_NEAR(Castle().Object().Position().y, -15, 1e-3f);
  // The castle has sunk by 15, but the camera's point has to stay where it stood.
  EXPECT_LT(glm::distance(Castle().DestroyCameraPoint()->Position(), position), 0.05f);
  EXPECT_THAT(Castle().Pushers(), IsEmpty());
  EXPECT_FALSE(Castle().AddPusher(*SpawnAt(North), Beside(North))) << "a ruin takes none";
}

TEST_F(CastleTest, OnlyThePlayersCastleReportsWhetherItIsInView) {
  std::vector<bool> reports;
  // Subscribed before the level is loaded, so that the first report is not missed.
  POVEventHandler::CastleBecameVisible().Add(_shell, [&](bool visible) { reports.push_back(visible); });
  LoadLevel();
  RunFrames(2);
  Castle(1).Object().SetPosition({500, 0, 0});
  RunFrames(2);
  // Moving the opponent's castle out of view added nothing. The list holds changes, not one entry
  // a frame.
  EXPECT_THAT(reports, testing::ElementsAre(true));
  Castle().Object().SetPosition({500, 0, 0});
  RunFrames(2);
  EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

using DressingTest = test_support::EngineTest;

TEST_F(DressingTest, ADoorWaitsUntilItIsSetUpAndSwingsAtItsRate) {
  SceneObject& hinge = Scene::Create("Door");
  hinge.SetActive(false);
  SceneObject& leaf = hinge.AddChild("Leaf");
  auto& door = hinge.Add<DoorBehaviour>({.doorTransform = leaf, .reverse = true, .axis = kUp});
  int swings = 0;
  const Action count(door, [&] { ++swings; });
  // Asked while the hinge is inactive: the request is kept, and the swing begins when the object
  // is activated, not during the second before.
  door.Open(count);
  RunSeconds(1);
  hinge.SetActive(true);
  RunSeconds(0.3);
  EXPECT_EQ(swings, 0);
  RunSeconds(0.1);
  EXPECT_EQ(swings, 1);
  // In reverse the leaf turns by -120 degrees, which reads as 360 - 120 = 240.
  EXPECT_NEAR(ToEuler(leaf.LocalRotation()).y, 240, 0.1f);

  // The door is open already, so the action follows within a frame instead of after another swing.
  door.Open(count);
  RunFrames();
  EXPECT_EQ(swings, 2);
}

TEST_F(DressingTest, AnEnvironmentBringsItsMaterialsAndHidesTheOthersProps) {
  SceneObject& level = Scene::Create("Level");
  const auto environment = [&](EnvironmentTypes type) {
    return Environment{type, MakeMaterial(), MakeMaterial(), MakeMaterial(), level.AddChild("Props")};
  };
  const Environment grass = environment(EnvironmentTypes::Grass);
  const Environment snow = environment(EnvironmentTypes::Snow);
  auto& ground = level.AddChild("Ground").Add<MeshRenderer>();
  auto& mound = level.AddChild("Mound").Add<MeshRenderer>();
  auto& peak = level.AddChild("Peak").Add<MeshRenderer>({.materials = {MakeMaterial(), MakeMaterial()}});
  // No frame runs in this test, so the props must be hidden by the time Add returns, and
  // ChangeEnvironment must take effect at once.
  auto& controller = level.Add<EnvironmentController>({EnvironmentTypes::Grass, ground, {mound, peak}, {grass, snow}});
  EXPECT_FALSE(snow.objectParent->IsActive());

  controller.ChangeEnvironment(EnvironmentTypes::Snow);
  EXPECT_TRUE(snow.objectParent->IsActive());
  EXPECT_FALSE(grass.objectParent->IsActive());

  // There is no entry for Sand: the props of the last environment are hidden, but its materials
  // stay.
  controller.ChangeEnvironment(EnvironmentTypes::Sand);
  EXPECT_FALSE(snow.objectParent->IsActive());
  EXPECT_EQ(ground.Materials(), MaterialSet{snow.groundMaterial});
  EXPECT_EQ(mound.Materials(), MaterialSet{snow.baseMaterial});
  // A renderer with two materials gets the hill material in its second slot; the mound has one
  // slot and gets the base alone.
  EXPECT_EQ(peak.Materials(), (MaterialSet{snow.baseMaterial, snow.hillMaterial}));
}

}  // namespace
}  // namespace battle
