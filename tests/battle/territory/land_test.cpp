/*
 * Checks what a side leaves on the ground: paving that follows its walls and goes with them, and a
 * single ruin in place of a fallen castle.
 */
#include "battle/battle_test.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "content/battle/courtyard.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace battle {
namespace {

using LandTest = BattleTest;

TEST_F(LandTest, ThePavingFollowsTheWallsAndGoesWithThem) {
  StartEmptyBattle();
  const Ref<content::Courtyard> paving = Side(kPlayerId).Object().GetInChildren<content::Courtyard>();
  CityWall& west = Wall(kPlayerId, CardinalDirection::West);
  // Worked out before the wall moves: 2 outside its first position, so growing by 3 takes the wall
  // past it.
  const Vec3 beyond = west.Center() + west.PushDirection() * 2.0f;
  EXPECT_FALSE(paving->Covers(beyond));

  west.SetSize(3);
  RunFrames();
  EXPECT_TRUE(paving->Covers(beyond));

  Side(kPlayerId).Defeat();
  EXPECT_TRUE(RunUntil([&] { return !paving->Covers(beyond); }, 2));
}

TEST_F(LandTest, AnOpponentWhoVanishesLeavesOneRuinWhereTheCastleStood) {
  LoadLevel(kThreeSides);
  StartEmptyBattle();
  // Noted before the defeat, while the castle still stands there.
  const Vec3 site = Side(2).Castle()->Object().Position();
  Side(2).Defeat();
  RunFrames(120);

  std::vector<Vec3> ruins;
  // Searches the whole scene, so a second ruin anywhere would fail the comparison.
  for (const Ref<MeshRenderer>& renderer : Scene::FindAll<MeshRenderer>()) {
    if (renderer->Object().Name() == "Ruin") ruins.push_back(renderer->Object().Position());
  }
  EXPECT_THAT(ruins, testing::ElementsAre(site));
}

}  // namespace
}  // namespace battle
