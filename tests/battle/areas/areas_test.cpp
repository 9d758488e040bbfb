/*
 * Plays real levels with areas on the map and checks what enclosing one does: who holds it, what
 * it pays or strengthens, what it shows, and how it stops a castle. A test starts a battle without
 * automatic units and slides walls with MoveWall, while captures and releases append to one list
 * whose order is then compared. The tracker tests build on the same setup and check the direction
 * and distance to the nearest side or area. The wall positions chosen fit a rim that lies 2.5 from
 * an area's centre.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/areas/area_behaviour.h"
#include "battle/areas/progress_bar.h"
#include "battle/battle_test.h"
#include "battle/feedback/floating_text_behaviour.h"
#include "battle/session/actor_tracker.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/helpers/hierarchy.h"
#include "game_data/facade/stat_helper.h"

namespace battle {
namespace {

using enum CardinalDirection;
using game_data::AreaType;
using game_data::StatHelper;
using testing::ElementsAre;

/// The player's ring reaches from -9 to 9 on x and from -25 to -7 on z. Side 1 starts 14 north of it, and side 2
/// starts 14 along +x.
class AreasTest : public BattleTest {
 protected:
  // Both events write to the same list. A release is noted as kNoOwner, so a handover reads as old
  // owner, kNoOwner, new owner.
  AreasTest() {
    const auto note = [this](AreaBehaviour& /*area*/, int ownerId) { _owners.push_back(ownerId); };
    AreaBehaviour::Captured().Add(_shell, note);
    AreaBehaviour::Released().Add(_shell, note);
  }

  // Splices the areas in front of the other fields of kThreeSides: substr(1) drops its opening
  // brace, and the doubled brace in the format replaces it. kThreeSides therefore has to begin
  // with that brace.
  static std::string LevelWith(std::string_view areas) {
    return fmt::format(R"({{"areas": [{}], {})", areas, kThreeSides.substr(1));
  }

  void StartWith(std::string_view areas) {
    LoadLevel(LevelWith(areas));
    StartEmptyBattle();
  }

  /// Midway between the player and side 1.
  void StartWithOne(std::string_view type) { StartWith(fmt::format(R"({{"type": "{}", "position": [0, 0]}})", type)); }

  /// Puts a wall that far from the origin along its axis, and lets a turn pass.
  void MoveWall(int id, CardinalDirection direction, float to) {
    CityWall& wall = Wall(id, direction);
    const Vec3 outward = V3(direction);
    // The size is the signed way from the wall object's position to the target, measured outward.
    // The absolute axis keeps `to` a plain map coordinate for walls that face the negative way
    // too: North at 4 gives 4 - position.z, and South at -4 gives position.z + 4.
    wall.SetSize(glm::dot(glm::abs(outward) * to - wall.Object().Position(), outward));
    RunSeconds(0.25);
  }

  static AreaBehaviour& Area(size_t index = 0) { return *SessionController::Areas()[index]; }
  // Searches the first area alone, and the name must exist, since the result is dereferenced
  // unchecked.
  static SceneObject& Piece(std::string_view name) { return *foundation::FindRecursive(Area().Object(), name); }
  static float Progress() { return Piece("Fill").Get<Image>()->FillAmount(); }
  static std::string Label() { return Area().Object().GetInChildren<Text>()->GetText(); }

  /// As `Captured` and `Released` told them.
  std::vector<int> _owners;
};

TEST_F(AreasTest, AnAreaIsHeldOnlyWhileAllOfItsRimIsEnclosed) {
  StartWithOne("Train");
  EXPECT_EQ(Area().AreaPoints().size(), 48U);
  // At 2.49 the wall falls just short of the last rim point, so 47 of 48 count and even three
  // seconds bring no capture. At 2.6 that point is inside too.
  MoveWall(kPlayerId, North, 2.49f);
  RunSeconds(3);
  EXPECT_FALSE(Area().IsCaptured());
  EXPECT_NEAR(Progress(), 47.0f / 48, 1e-3f);

  MoveWall(kPlayerId, North, 2.6f);
  RunSeconds(1);
  EXPECT_THAT(_owners, ElementsAre(kPlayerId));
  EXPECT_FALSE(Piece("Sign").IsActiveInHierarchy());

  // The player withdraws before side 1 advances, so the release comes from lost ground and not
  // from a rival's claim. At 0 side 1 covers about half the area, which captures nothing.
  MoveWall(kPlayerId, North, -7);
  MoveWall(1, South, 0);
  EXPECT_THAT(_owners, ElementsAre(kPlayerId, kNoOwner));
  EXPECT_TRUE(Piece("Sign").IsActiveInHierarchy());
  EXPECT_EQ(Progress(), 0) << "an opponent's share does not show";
}

TEST_F(AreasTest, AnAreaThatPassesBetweenSidesIsReleasedFirst) {
  StartWithOne("Train");
  const auto counts = [] {
    return std::pair(StatHelper::GetAreaCount(kPlayerId, AreaType::Train),
                     StatHelper::GetAreaCount(1, AreaType::Train));
  };
  MoveWall(kPlayerId, North, 4);
  // Both rings now reach across the whole area, and the one that came later has it.
  MoveWall(1, South, -4);
  EXPECT_EQ(counts(), std::pair(0, 1));

  // The player's ring takes these points before the owner's is asked for them.
  MoveWall(1, South, 0);
  EXPECT_EQ(counts(), std::pair(0, 0));

  MoveWall(1, South, -4);
  // The player's ring still covers the area, so the defeat alone hands it over, without a wall
  // moving.
  Side(1).Defeat();
  RunSeconds(0.25);
  EXPECT_EQ(counts(), std::pair(1, 0));
  EXPECT_THAT(_owners, ElementsAre(kPlayerId, kNoOwner, 1, kNoOwner, 1, kNoOwner, kPlayerId));
}

TEST_F(AreasTest, GoldPaysItsFirstCaptorOnly) {
  StartWithOne("Gold");
  EXPECT_EQ(Label(), "+100");
  MoveWall(1, South, -4);
  // Side 2 is the yardstick: subtracting its currency leaves what the area itself paid.
  EXPECT_NEAR(StatHelper::GetCurrency(1), StatHelper::GetCurrency(2) + 100, 0.01f);

  MoveWall(1, South, 7);
  MoveWall(kPlayerId, North, 4);
  EXPECT_EQ(StatHelper::GetCurrency(kPlayerId), StatHelper::GetCurrency(2));
  EXPECT_FALSE(Area().CanBeCaptured());
  for (const char* gone : {"GoldPile", "Sign", "Label"}) EXPECT_FALSE(Piece(gone).IsActiveInHierarchy()) << gone;
}

TEST_F(AreasTest, AQuarryPaysAndRunsItsCartWhileItIsHeld) {
  StartWithOne("Stone");
  EXPECT_EQ(Label(), "+0.5/s");
  const Vec3 cartHome = Piece("Cart").Position();
  const auto lead = [] { return StatHelper::GetCurrency(1) - StatHelper::GetCurrency(2); };
  const auto textCount = [] { return Scene::FindAll<FloatingTextBehaviour>().size(); };
  MoveWall(1, South, -4);
  RunSeconds(2);
  // The area has been held for about 2.25 s, counting the quarter second inside MoveWall. The lead
  // is 2 * 0.5 = 1 and not 1.125, so the pay comes in steps.
  EXPECT_FLOAT_EQ(lead(), 1);
  EXPECT_LT(glm::distance(Piece("Cart").Position(), Piece("CartTarget").Position()), 1e-3f);
  const size_t textsWhileHeld = textCount();

  MoveWall(1, South, 7);
  RunSeconds(5.75);
  EXPECT_FLOAT_EQ(lead(), 1);
  EXPECT_LT(glm::distance(Piece("Cart").Position(), cartHome), 1e-3f);
  EXPECT_LT(textCount(), textsWhileHeld);
}

TEST_F(AreasTest, AQuarryIsSeeThroughUntilTheLastWallHasLeftOrFallen) {
  StartWithOne("Stone");
  const auto alpha = [] { return Piece("Quarry").Get<MeshRenderer>()->ShownColor(0).a; };
  // The area spans -2.5 to 2.5, so walls at -2 and 2 both stand in it. Once the player's has gone,
  // side 1's still keeps the quarry at half alpha.
  MoveWall(kPlayerId, North, -2);
  MoveWall(1, South, 2);
  MoveWall(kPlayerId, North, -7);
  EXPECT_EQ(alpha(), 0.5f);
  Side(1).Defeat();
  // No time is run after the defeat, so the quarry has to be opaque again when Defeat returns.
  EXPECT_EQ(alpha(), 1);
}

TEST_F(AreasTest, AYardStrengthensLaterUnitsAndItsTrainerBeatsThePuppet) {
  StartWithOne("Train");
  EXPECT_EQ(Label(), "+10%");
  const Ref<UnitBehaviour> untrained = SpawnUnits(kPlayerId, 1, {6, 0, -16}).front();
  MoveWall(kPlayerId, North, 4);
  // The first unit's power is read after the capture, so the ratio also shows that units already
  // in the field gain nothing.
  EXPECT_FLOAT_EQ(SpawnUnits(kPlayerId, 1, {-6, 0, -16}).front()->Power(), untrained->Power() * 1.1f);
  // This is a quaternion component, not an angle: 0.05 is a tilt of about 5.7 degrees about x.
  EXPECT_TRUE(RunUntil([] { return std::abs(Piece("Puppet").LocalRotation().x) > 0.05f; }, 3));
}

TEST_F(AreasTest, AnAreaTurnsACastleBackAndStopsItsPushers) {
  StartWithOne("Stone");
  MoveWall(kPlayerId, North, 4);
  CastleBehaviour& castle = *Side(kPlayerId).Castle();
  // The castle reaches 3 from its centre, so its north side stands at -2.53, just short of the rim
  // at -2.5. The pusher behind it then drives it into the area.
  castle.Object().SetPosition({0, 0, -5.53f});
  const auto pusher = SpawnUnits(kPlayerId, 1, {0, 0, -13}).front().As<PusherBehaviour>();
  ASSERT_TRUE(castle.AddPusher(*pusher, pusher->Position()));
  ASSERT_TRUE(RunUntil([&] { return castle.Motion().z < 0; }));
  EXPECT_NEAR(castle.Motion().z, -2, 1e-3f);

  RunSeconds(3);
  EXPECT_EQ(castle.Motion(), Vec3(0));
  EXPECT_FALSE(pusher->IsPushing());
  EXPECT_THAT(castle.Pushers(), testing::IsEmpty());
}

TEST_F(AreasTest, TheLevelFileRefusesAreasThatCouldNotBePlayed) {
  // The centres at 49 and 6 lie on free ground, as the map ends at 50 and side 1's ring begins at
  // 7; it is the radius that crosses the line. The last two centres are 4 apart, less than two
  // radii of 2.5.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"type": "Gold", "position": [0, 0], "resolution": 1})", "areas[0].resolution"},
      {R"({"type": "Gold", "position": [0, 0], "radius": 0})", "areas[0].radius"},
      {R"({"type": "Wood", "position": [0, 0]})", "areas[0].type"},
      {R"({"type": "Gold", "position": [49, 0]})", "outside the map"},
      {R"({"type": "Gold", "position": [0, 6]})", "ring of side 1"},
      {R"({"type": "Gold", "position": [0, 0]}, {"type": "Stone", "position": [4, 0]})", "areas[1].position"},
  };
  for (const auto& [areas, complaint] : cases) {
    EXPECT_THAT([&] { ReadAssetText("level", LevelWith(areas), content::ReadLevel); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(complaint)));
  }
}

class TrackerTest : public AreasTest {
 protected:
  static const ActorTracker& Tracker() { return SessionController::ActorTracker(); }

  static void ExpectTrack(const TrackData& track, CardinalDirection direction, float distance) {
    EXPECT_EQ(track.direction, direction);
    EXPECT_NEAR(track.distance, distance, 1e-3f);
  }
};

// Rings reach 9 from their centres, so side 1 is 32 - 18 = 14 away and side 2 is 34 - 18 = 16. +x
// counts as West, which is why side 2 sees the player in the East.
TEST_F(TrackerTest, SidesAreMeasuredToTheirFacingWallInEveryDirection) {
  LoadLevel(R"({"environment": "Snow", "map": {"width": 120, "length": 120, "height": 40},
    "sides": [{"id": 0, "king": "You", "color": "Blue", "position": [0, 0]},
              {"id": 1, "king": "Bjorn", "color": "Red", "position": [5, -32]},
              {"id": 2, "king": "Ankhu", "color": "Yellow", "position": [34, 5]}]})");
  StartEmptyBattle();
  EXPECT_EQ(Tracker().GetClosestActor(Side(kPlayerId)).actor.Get(), &Side(1));
  ExpectTrack(Tracker().GetClosestActor(Side(kPlayerId)), South, 14);
  ExpectTrack(Tracker().GetClosestActor(Side(1)), North, 14);
  ExpectTrack(Tracker().GetClosestActor(Side(2)), East, 16);
  ExpectTrack(Tracker().GetClosestActorByDirection(Side(kPlayerId), West), West, 16);
  EXPECT_FALSE(Tracker().GetClosestActorByDirection(Side(1), West).actor) << "side 2 lies diagonally";
  EXPECT_EQ(Tracker().GetClosestArea(Side(1)).direction, None);

  Side(1).Defeat();
  // The tracker's answer lags behind the defeat: it still points at the fallen side after 2.5 s
  // and has moved on by 3.5 s.
  RunSeconds(2.5);
  EXPECT_EQ(Tracker().GetClosestActor(Side(kPlayerId)).direction, South);
  RunSeconds(1);
  ExpectTrack(Tracker().GetClosestActor(Side(kPlayerId)), West, 16);
}

TEST_F(TrackerTest, AreasCountWhileTheyLieInAWallsPathAndAreNotItsOwn) {
  StartWith(R"({"type": "Stone", "position": [0, -1]}, {"type": "Gold", "position": [-9.5, -40]})");
  // These distances run from the wall to the area's centre at z -1: -1 + 7 = 6 for the player and
  // 7 + 1 = 8 for side 1.
  ExpectTrack(Tracker().GetClosestArea(Side(kPlayerId)), North, 6);
  ExpectTrack(Tracker().GetClosestArea(Side(1)), South, 8);

  // The wall is past the centre but not past the far rim at 1.5, so the area is not yet the
  // player's own. The distance then stays at 0.01 instead of turning negative.
  MoveWall(kPlayerId, North, 1);
  RunSeconds(3.2);
  ExpectTrack(Tracker().GetClosestArea(Side(kPlayerId)), North, 0.01f);

  // The gold lies beside the south wall's path, where only the ray from its corner finds it.
  MoveWall(kPlayerId, North, 2);
  RunSeconds(3.2);
  EXPECT_EQ(Tracker().GetClosestArea(Side(kPlayerId)).area.Get(), &Area(1));
  // The corner at x -9 passes the centre at -9.5 by 0.5, so its ray meets the rim sqrt(2.5² -
  // 0.5²) = sqrt(6) before the centre's z, which is 15 from the wall.
  ExpectTrack(Tracker().GetClosestArea(Side(kPlayerId)), South, 15 - std::sqrt(6.0f));
}

}  // namespace
}  // namespace battle
