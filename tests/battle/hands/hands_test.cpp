/*
 * Puts units into a side's hand, drops them and checks where they end up, what they push and what
 * the player is shown meanwhile. HandTest calls the hand directly through TryCollect and
 * DropUnits, while PlayerHandTest goes through finger and screen with a locked camera. A drop runs
 * over several frames and the units need more time to land, so the tests run frames or seconds
 * before they look at walls, dummies or positions. Loops over cases clear their units at the end
 * of a pass, since the next pass uses the same hand and walls.
 */
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/camera/in_game_camera.h"
#include "battle/hands/player_collect_controller.h"
#include "battle/hands/unit_ragdoll_model.h"
#include "battle/territory/castle_wall.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/units/placed_units_test.h"
#include "content/levels/level_data.h"
#include "engine/render/screen.h"
#include "engine/storage/data_files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace battle {
namespace {

using Units = std::vector<Ref<UnitBehaviour>>;

class HandTest : public PlacedUnitsTest {
 protected:
  static constexpr Vec3 kReturnPoint = kHome + Vec3(0, 0, -5.4f);

  /// New units, taken straight into their side's hand.
  static Units Fill(int count, int id = kPlayerId, UnitTypes type = UnitTypes::Pusher) {
    // The yard's offset from the player's home is applied to the given side's own position.
    // Results of TryCollect are ignored, so the returned list may hold units that the hand
    // refused.
    const Units units = SpawnUnits(id, count, Side(id).Object().Position() + kYard - kHome, type);
    for (const auto& unit : units) Hand(id).TryCollect(*unit);
    return units;
  }

  // Hidden dummies are in this list too, which is why counting the shown ones needs a filter.
  static auto Dummies() {
    return Hand().Object().GetInChildren<UnitCollector>()->GetUnitRagdollModels(UnitTypes::Pusher);
  }
  static auto CountShownDummies() {
    return std::ranges::count_if(Dummies(), [](auto dummy) { return dummy->IsActive(); });
  }
  // A mark below a switched off parent counts as hidden, even if its own flag is on. The path must
  // exist, as the result is used unchecked.
  static bool Shows(std::string_view path) { return Hand().Object().FindChild(path)->IsActiveInHierarchy(); }
  static bool IsFree(const Ref<UnitBehaviour>& unit) { return unit.As<PusherBehaviour>()->IsFree(); }

  /// What the counter reads; empty while it is hidden.
  static std::string CounterText() {
    std::string text;
    // Texts from the whole hand are joined, so a label added anywhere below it would change what
    // the tests compare with "4 / 20".
    for (const auto& label : Hand().Object().GetAllInChildren<Text>()) text += label->GetText();
    return text;
  }
};

class PlayerHandTest : public HandTest {
 protected:
  /// The view stays put, so that a pixel keeps pointing at the same ground.
  void SetUp() override {
    HandTest::SetUp();
    InGameCamera::SetLocked(true);
  }

  /// About 30 pixels of a 540 wide screen.
  static float FingerWidth() { return static_cast<float>(std::min(Screen::Width(), Screen::Height())) / 18; }

  /// Moves the pressed finger so that the drop point is there.
  void AimAt(Vec3 point) {
    // Units are collected at one point and dropped at another. Adding the offset between the two
    // puts the finger where the drop point, not the collect point, falls on the target. The frame
    // that follows lets the hand take up the new position.
    _finger.MoveTo(OnScreen(point + Hand().CollectPoint() - Hand().DropPoint()));
    RunFrames();
  }
};

TEST_F(HandTest, TakesOwnLivingUnitsOfOneKindUpToItsLimit) {
  const auto dead = Place(kPlayerId, kYard);
  dead->TakeDamage(100);
  EXPECT_FALSE(Hand().TryCollect(*dead));
  EXPECT_FALSE(Hand().TryCollect(*Place(kEnemyId, kYard)));

  const Units first = Fill(1);
  const auto giant = Place(kPlayerId, kYard, UnitTypes::Giant);
  // A unit that is held already is refused, and so is the giant as long as the hand holds a
  // pusher.
  EXPECT_FALSE(Hand().TryCollect(*first.front()));
  EXPECT_FALSE(Hand().TryCollect(*giant));
  // One unit is held, so of these 20 the hand takes 19 and refuses the last.
  Fill(20);
  EXPECT_EQ(Hand().CollectedUnits().size(), 20);

  ASSERT_TRUE(Hand().DropUnits(kYard));
  // By now the drop is over and the hand empty, which frees it to take another kind.
  RunSeconds(0.25);
  EXPECT_TRUE(Hand().TryCollect(*giant));
}

TEST_F(HandTest, DummiesStandInForTheUnitsAndGrowWithTheBundle) {
  const Units units = Fill(3);
  RunSeconds(0.4);
  EXPECT_EQ(CountShownDummies(), 3);
  // The unit's own figure is switched off while a dummy stands in for it, and has to be on again
  // after the drop.
  EXPECT_FALSE(units.front()->AnimController().Object().IsActive());

  // With 3 + 17 = 20 units there are still just five dummies; the size of the bundle shows in the
  // scale of their hips, which must return to 1 once the hand is empty.
  Fill(17);
  RunSeconds(0.8);
  const SceneObject& hips = *Dummies().front()->Object().FindChild("Hips");
  EXPECT_EQ(CountShownDummies(), 5);
  EXPECT_FLOAT_EQ(hips.LocalScale().x, 1.5f);

  ASSERT_TRUE(Hand().DropUnits(kYard));
  RunSeconds(0.25);
  EXPECT_EQ(CountShownDummies(), 0);
  EXPECT_EQ(hips.LocalScale().x, 1);
  EXPECT_TRUE(units.front()->AnimController().Object().IsActive());
}

TEST_F(HandTest, ABundleOfAnySizeLeavesInAFifthOfASecond) {
  for (const int count : {1, 4, 20}) {
    int reports = 0;
    Fill(count);
    // Completion is reported in two ways, by the callback given to the drop and by the
    // UnitsDropped event. Both add to the same counter, hence the 2 expected below.
    ASSERT_TRUE(Hand().DropUnits(kYard, {_shell, [&] { ++reports; }}));
    Hand().UnitsDropped().AddOnce(_shell, [&] { ++reports; });
    // The first unit leaves within the call itself, before a frame has run. While the rest follow,
    // a second drop is refused.
    EXPECT_EQ(Hand().CollectedUnits().size(), count - 1);
    EXPECT_FALSE(Hand().DropUnits(kAtNorthWall));
    // At 60 frames a second a fifth of a second is 12 frames, so 11 must be too few and 13 enough,
    // for one unit as for twenty.
    RunFrames(11);
    EXPECT_EQ(reports, 0) << count;
    RunFrames(2);
    EXPECT_EQ(reports, 2) << count;
    EXPECT_TRUE(Hand().IsEmpty());
    RunSeconds(1);
  }
}

TEST_F(HandTest, ADropOnTheCastleOrOutsideIsSentBackAndPushesNothing) {
  for (const Vec3& point : {kHome + Vec3(3, 0, 0), kAtNorthWall + Vec3(0, 0, 7)}) {
    const Ref<UnitBehaviour> unit = Fill(1).front();
    Hand().SetCollectorPosition(point);
    RunSeconds(0.4);
    // The hand is given the north wall as its target on purpose: a drop that is sent back has to
    // ignore it and leave the unit free.
    Hand().UpdateNearestPushable(kAtNorthWall);
    ASSERT_TRUE(Hand().DropUnits(point));
    RunSeconds(1);
    EXPECT_LT(glm::distance(unit->Position(), kReturnPoint), 0.1f);
    EXPECT_TRUE(unit->IsAlive());
    EXPECT_TRUE(IsFree(unit));
    // Removes the unit, so that the second point is tried without a leftover near the return
    // point.
    unit->HandleDeath(true);
  }
}

TEST_F(HandTest, ADropRightAfterOneThatWasSentBackStillPushes) {
  Fill(1);
  // This first drop lands on the castle and is sent back. Whatever the hand remembers of that must
  // not keep the next bundle from pushing.
  ASSERT_TRUE(Hand().DropUnits(kHome + Vec3(3, 0, 0)));
  RunSeconds(0.25);
  const Units units = Fill(2);
  Hand().UpdateNearestPushable(kAtNorthWall);
  ASSERT_TRUE(Hand().DropUnits(kAtNorthWall));
  RunSeconds(1);
  EXPECT_EQ(NorthWall().Pushers().size(), units.size());
}

TEST_F(HandTest, ADropOnTheWallItselfPushesIt) {
  // The units come down a step behind the wall, inside the ring.
  const Vec3 onTheWall = kHome + Vec3(5, 0, 9.4f);
  const Units units = Fill(3);
  ASSERT_TRUE(Hand().DropUnits(onTheWall));
  RunSeconds(1);
  EXPECT_EQ(NorthWall().Pushers().size(), units.size());
}

TEST_F(HandTest, AnOpponentMayDropBesideItsCastle) {
  const Ref<UnitBehaviour> unit = Fill(1, kEnemyId).front();
  // At 3.4 from the castle's middle this is close by it; the unit has to land there and not be
  // walked to a return point.
  const Vec3 point = Side(kEnemyId).Object().Position() + Vec3(3.4f, 0, 0);
  ASSERT_TRUE(Hand(kEnemyId).DropUnits(point));
  RunSeconds(0.5);
  EXPECT_LT(glm::distance(unit->Position(), point), 0.5f);
}

TEST_F(HandTest, ASentBackDropIsNotTestedAgainAndFailsWithoutAPlaceToGo) {
  const auto moveReturnPoints = [](Vec3 position) {
    for (SceneObject* child : Side(kPlayerId).Castle()->Object().Children()) {
      if (child->Name() == "ReturnPoint") child->SetPosition(position);
    }
  };
  Fill(2);
  // With the return points 20 away there is nowhere to send the units, so the drop is refused and
  // both stay in the hand.
  moveReturnPoints(kHome + Vec3(20, 0, 0));
  EXPECT_FALSE(Hand().DropUnits(kHome));
  EXPECT_EQ(Hand().CollectedUnits().size(), 2);

  // The return point now lies right beside the castle. It is accepted as it is, without the test
  // that the drop point itself failed.
  moveReturnPoints(kHome + Vec3(3.4f, 0, 0));
  EXPECT_TRUE(Hand().DropUnits(kHome));
  RunSeconds(0.5);
  EXPECT_TRUE(Hand().IsEmpty());
}

TEST_F(HandTest, AUnitThatDiesInTheHandLeavesItAndIsNotDroppedInItsNextLife) {
  const Units units = Fill(2);
  RunSeconds(0.4);
  // Death takes the unit out of the hand at once, and its dummy goes with it, without a frame in
  // between.
  units.back()->TakeDamage(100);
  EXPECT_EQ(Hand().CollectedUnits().size(), 1);
  EXPECT_EQ(CountShownDummies(), 1);
  RunSeconds(2.1);

  // The same object comes back as a new enemy unit, which shows that it was reused. Had the hand
  // kept hold of it, the drop would carry it from the origin to the yard.
  ASSERT_EQ(Place<UnitBehaviour>(kEnemyId, {}), units.back());
  ASSERT_TRUE(Hand().DropUnits(kYard));
  RunSeconds(0.5);
  EXPECT_EQ(units.back()->Position(), Vec3(0));
}

TEST_F(HandTest, AUnitThatIsAlreadyPushingWhenItLandsKeepsToThat) {
  const auto unit = Fill(1).front().As<PusherBehaviour>();
  CityWall& other = Wall(kPlayerId, CardinalDirection::West);
  ASSERT_TRUE(Hand().DropUnits(kAtNorthWall));
  // The unit is given to the west wall while it is still on its way down to the north wall.
  // Landing must not move it over.
  ASSERT_TRUE(other.AddPusher(*unit, {}));
  RunSeconds(0.5);
  EXPECT_TRUE(NorthWall().Pushers().empty());
  EXPECT_EQ(other.Pushers().size(), 1);
}

TEST_F(HandTest, AHandThatIsSwitchedOffInTheMiddleOfADropCanDropAgain) {
  struct Case {
    std::string_view what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*toggle)(bool on);
  };
  for (const auto& [what, toggle] : {
           // Ends the drop, and what it had not let go of stays in the hand.
           Case{"its object", [](bool on) { Hand().Object().SetActive(on); }},
           // The drop goes on.
           Case{"the hand alone", [](bool on) { Hand().SetComponentEnabled(on); }},
       }) {
    const Units units = Fill(6);
    ASSERT_TRUE(Hand().DropUnits(kAtNorthWall)) << what;
    // Just after the call the drop of six has only begun, so the switch falls in the middle of it.
    toggle(false);
    RunFrames();
    toggle(true);
    RunSeconds(0.7);
    // A second drop is needed just where the first was cut short. Either way all six have to reach
    // the wall in the end.
    if (!Hand().IsEmpty()) EXPECT_TRUE(Hand().DropUnits(kAtNorthWall)) << what;
    RunSeconds(1);
    EXPECT_TRUE(Hand().IsEmpty()) << what;
    EXPECT_EQ(NorthWall().Pushers().size(), units.size()) << what;
    for (const auto& unit : units) unit->HandleDeath(true);
    RunSeconds(1);
  }
}

TEST_F(HandTest, TheUnitsOfADropPushWhatItAimedAtWhereverTheHandAimsBeforeTheyAreDown) {
  const Units units = Fill(4);
  Hand().UpdateNearestPushable(kAtNorthWall);
  ASSERT_TRUE(Hand().DropUnits(kAtNorthWall));
  // As an opponent's hand does on its way to the next drop.
  Hand().UpdateNearestPushable(kHome + Vec3(7.5f, 0, -5));
  // Makes sure that the hand really aims elsewhere by now; otherwise the units would reach the
  // north wall whatever target they kept.
  ASSERT_EQ(Hand().NearestPushable(), Ref<IPushable>(Wall(kPlayerId, CardinalDirection::West)));
  RunSeconds(1);
  EXPECT_EQ(NorthWall().Pushers().size(), units.size());
  EXPECT_TRUE(Wall(kPlayerId, CardinalDirection::West).Pushers().empty());
}

TEST_F(HandTest, ADropThatTheBattlesEndOvertakesLandsWholeAndPushesNothing) {
  const Units units = Fill(6);
  ASSERT_TRUE(Hand().DropUnits(kAtNorthWall));
  // The session ends with most of the bundle still to be let go. No unit may stay collected or
  // hidden, and none may start to push.
  SessionController::EndSession(true);
  RunSeconds(0.5);
  for (const auto& unit : units) EXPECT_TRUE(unit->Object().IsActiveInHierarchy() && !unit->Collected());
  EXPECT_TRUE(NorthWall().Pushers().empty());
}

TEST_F(PlayerHandTest, SweepsUnitsUpShowsWhereTheyWouldLandAndDropsThemAtAWall) {
  const Units units = SpawnUnits(kPlayerId, 4, kYard);
  RunSeconds(0.5);
  EXPECT_EQ(CounterText(), "");
  Sweep(units);
  EXPECT_EQ(CounterText(), "4 / 20");

  AimAt(kHome + Vec3(5, 0, 14));
  EXPECT_TRUE(Shows("DropIndicator/Content/Red"));
  EXPECT_FALSE(Shows("DropIndicator/Content/Green"));
  AimAt(kAtNorthWall);
  EXPECT_TRUE(Shows("DropIndicator/Content/Green"));
  EXPECT_FALSE(Shows("DropIndicator/Content/Red"));
  // The target went to a pixel and back to the ground, so the mark is compared with some
  // tolerance.
  EXPECT_LT(glm::distance(Hand().Object().FindChild("DropIndicator")->Position(), kAtNorthWall), 0.15f);

  _finger.Release();
  RunSeconds(0.5);
  EXPECT_EQ(NorthWall().Pushers().size(), 4);
  EXPECT_EQ(CounterText(), "");
  EXPECT_FALSE(Shows("DropIndicator/Content"));
}

TEST_F(PlayerHandTest, TheMarkTellsAPushFromAWalkHomeAndLightsTheWholeOfWhatWouldBePushed) {
  struct Case {
    std::string_view where;
    Vec3 point;
    std::string_view mark;
    /// Where the mark's arrows point, if it shows them.
    std::optional<Vec3> push;
    std::vector<std::string> lit;
  };
  CityWall& east = Wall(kPlayerId, CardinalDirection::East);
  // With this size the east wall is not lit for a point 7 out from home, which the case on open
  // floor relies on.
  east.SetSize(6);
  const CastleWall& southSide = *Side(kPlayerId).Castle()->GetWallByDirection(CardinalDirection::South);
  // Lists everything that glows instead of the first match, so that a second lit wall or castle
  // side fails the comparison as well.
  const auto lit = [] {
    std::vector<std::string> names;
    for (const Ref<CityWall>& wall : Side(kPlayerId).WallController()->Walls()) {
      if (wall->Object().FindChild("Glow")->IsActive()) names.push_back(fmt::format("wall {}", wall->Object().Name()));
    }
    for (const Ref<CastleWall>& side : Side(kPlayerId).Castle()->Walls()) {
      if (side->Object().FindChild("Glow")->IsActive())
        names.push_back(fmt::format("castle {}", side->Object().Name()));
    }
    return names;
  };
  Sweep(SpawnUnits(kPlayerId, 3, kYard));
  for (const auto& [where, point, mark, push, litNames] : {
           Case{"at a wall", kAtNorthWall, "Green", NorthWall().PushDirection(), {"wall North"}},
           Case{"beside the castle", kHome - kForward * 4.1f, "Green", southSide.PushDirection(), {"castle South"}},
           Case{"on open floor", kHome + east.PushDirection() * 7.0f, "Green", std::nullopt, {}},
           Case{"outside", kHome + Vec3(5, 0, 14), "Red", std::nullopt, {}},
       }) {
    AimAt(point);
    EXPECT_TRUE(Shows(fmt::format("DropIndicator/Content/{}", mark))) << where;
    // The arrows belong to a push: the green mark on open floor has to appear without them.
    EXPECT_EQ(Shows("DropIndicator/Content/Green/Push"), push.has_value()) << where;
    if (push) {
      EXPECT_LT(glm::distance(Hand().Object().FindChild("DropIndicator/Content/Green/Push")->Forward(), *push), 1e-3f)
          << where;
    }
    EXPECT_EQ(lit(), litNames) << where;
  }
  _finger.Release();
  // One frame after the release nothing may glow any more.
  RunFrames();
  EXPECT_TRUE(lit().empty());
}

TEST_F(PlayerHandTest, APressOnAFigureOrWithinAFingersWidthOfItTakesIt) {
  struct Case {
    UnitTypes type;
    /// From the middle of the figure, in heights of the figure up the screen and finger widths beside its outline.
    float up;
    // A negative value puts the press on the middle line of the figure.
    float aside;
    bool takes;
  };
  for (const auto& [type, up, aside, takes] : {
           Case{UnitTypes::Pusher, 0, -1, true},
           Case{UnitTypes::Pusher, 0.45f, -1, true},
           Case{UnitTypes::Giant, 0.45f, -1, true},
           Case{UnitTypes::Pusher, 0, 0.6f, true},
           Case{UnitTypes::Pusher, 0, 1.4f, false},
       }) {
    const auto unit = Place(kPlayerId, kAtNorthWall - kForward, type);
    const float height = unit->Collider().Height();
    const Vec2 feet = OnScreen(unit->Position());
    const Vec2 middle = OnScreen(unit->Position() + kUp * (height / 2));
    // Half a unit sideways in the world, measured in pixels, is taken as half the figure's width.
    const float halfWidth = glm::distance(middle, OnScreen(unit->Position() + kUp * (height / 2) + kRight * 0.5f));
    // From feet to middle is half the height, hence the factor 2: an up of 0.45 goes 0.9 of the
    // way from the middle to the top. On a 540 wide screen an aside of 0.6 is 18 pixels beyond the
    // outline and 1.4 is 42, either side of the 30 that a finger covers.
    const Vec2 press = middle + (middle - feet) * (up * 2) + Vec2(aside < 0 ? 0 : halfWidth + aside * FingerWidth(), 0);
    _finger.Press(press);
    _finger.Rest(0.05f);
    EXPECT_EQ(unit->Collected(), takes) << up << ", " << aside;
    // The unit dies before the finger is lifted, so the release has nothing to drop and the hand
    // is empty for the next case.
    unit->HandleDeath(true);
    _finger.Release();
  }
}

TEST_F(PlayerHandTest, AFlickTakesTheUnitThatItCrossesBetweenTwoFrames) {
  const auto unit = Place(kPlayerId, kYard);
  _finger.Press(OnScreen(kYard + Vec3(-2.5f, 1, 0)));
  RunFrames();
  // The press alone must not reach the unit, or the jump that follows would prove nothing.
  ASSERT_FALSE(unit->Collected());
  // The pointer jumps 5 units in one move, from one side of the figure to the other, so no frame
  // sees it on the unit. The hand has to test the path between both positions.
  _host.input.Move(0, OnScreen(kYard + Vec3(2.5f, 1, 0)));
  RunFrames();
  EXPECT_TRUE(unit->Collected());
}

TEST_F(PlayerHandTest, TakesAUnitAFrameUntilItIsFullAndNothingJustAfterADrop) {
  SpawnUnits(kPlayerId, 24, kYard);
  _finger.Press(OnScreen(kYard + kUp));
  // The press may already have taken a unit, so the frames are counted from here: three frames,
  // three more units.
  const size_t held = Hand().CollectedUnits().size();
  RunFrames(3);
  EXPECT_EQ(Hand().CollectedUnits().size(), held + 3);
  _finger.Rest(0.5f);
  // All 24 units are swept, yet the hand stops at its limit of 20.
  Sweep(Side(kPlayerId).OwnedUnits());
  EXPECT_EQ(CounterText(), "20 / 20");

  AimAt(kYard);
  _finger.Release();
  // The finger is down again while the drop still runs, right above where the units land. The hand
  // must first be seen empty and then, with the finger still held, take units again on its own.
  _finger.Press(OnScreen(kYard + kUp));
  ASSERT_TRUE(Hand().IsDropping());
  ASSERT_TRUE(RunUntil([] { return Hand().IsEmpty(); }, 0.2));
  EXPECT_TRUE(RunUntil([] { return !Hand().IsEmpty(); }, 0.6));
  EXPECT_FALSE(Hand().IsDropping());
}

TEST_F(PlayerHandTest, DisablingItDropsTheWholeBundleOnceAndTheLiftedFingerIsNotLost) {
  int drops = 0;
  Hand().UnitsDropped().Add(_shell, [&] { ++drops; });
  Sweep(SpawnUnits(kPlayerId, 5, kYard));
  AimAt(kAtNorthWall);
  for (int frame = 0; frame < 60; ++frame) {
    // Disable is repeated in each frame, also while the drop that it started is going on. It may
    // neither begin another drop nor cut this one short.
    Hand().Disable();
    RunFrames();
  }
  EXPECT_EQ(NorthWall().Pushers().size(), 5);
  EXPECT_EQ(drops, 1);

  // The finger is lifted while the hand is off. If the hand missed that, it would still count as
  // pressed when enabled and take the unit placed at its collect point.
  _finger.Release();
  Hand().Enable();
  const auto underThePointer = Place(kPlayerId, Hand().CollectPoint());
  RunSeconds(0.2);
  EXPECT_FALSE(underThePointer->Collected());
}

TEST_F(PlayerHandTest, WhatTheMarkShowsAtTheReleaseIsWhatTheReleaseDoes) {
  const Ref<CastleBehaviour> castle = Side(kPlayerId).Castle();
  // What the mark says: "home" when it is red, else what it lights up, or "stay" when it lights nothing.
  const auto shown = [&]() -> std::string {
    if (Shows("DropIndicator/Content/Red")) return "home";
    for (const Ref<CityWall>& wall : Side(kPlayerId).WallController()->Walls()) {
      if (wall->Object().FindChild("Glow")->IsActive()) return fmt::format("wall {}", wall->Object().Name());
    }
    for (const Ref<CastleWall>& side : castle->Walls()) {
      if (side->Object().FindChild("Glow")->IsActive()) return fmt::format("castle {}", side->Object().Name());
    }
    return "stay";
  };
  const auto done = [&](const Units& units) -> std::string {
    const auto isHome = [](const auto& unit) {
      // Being near the return point is not enough: a unit that pushes something there is not home.
      return glm::distance(unit->Position(), kReturnPoint) < 2 && IsFree(unit);
    };
    if (std::ranges::all_of(units, isHome)) return "home";
    for (const Ref<CityWall>& wall : Side(kPlayerId).WallController()->Walls()) {
      // The count must match the whole bundle. Units divided over several targets end as "split",
      // which no case expects.
      if (wall->Pushers().size() == units.size()) return fmt::format("wall {}", wall->Object().Name());
    }
    for (const Ref<CastleWall>& side : castle->Walls()) {
      if (side->Pushers().size() == units.size()) return fmt::format("castle {}", side->Object().Name());
    }
    return std::ranges::all_of(units, IsFree) ? "stay" : "split";
  };
  struct Case {
    std::string_view where;
    Vec3 point;
    std::string_view does;
  };
  // The points lie in pairs about the borders: 2.5 past the wall still pushes it, 6.5 goes home;
  // 5.8 out is the castle's, 6.2 the wall's. Note that kRight leads west here. At the corner the
  // offset to the west, 4.5, is larger than the 4 to the south, so the west side is pushed.
  for (const auto& [where, point, does] : {
           Case{"at a wall", kAtNorthWall, "wall North"},
           Case{"just past a wall", kAtNorthWall + kForward * 2.5f, "wall North"},
           Case{"far past a wall", kAtNorthWall + kForward * 6.5f, "home"},
           Case{"on the castle", kHome + Vec3(1, 0, 1), "home"},
           Case{"beside the castle's south side", kHome - kForward * 4.2f, "castle South"},
           Case{"beside its west side", kHome + kRight * 4.2f, "castle West"},
           Case{"beside its east side", kHome - kRight * 4.2f, "castle East"},
           Case{"beside its north side", kHome + kForward * 4.2f, "castle North"},
           Case{"beside its south-west corner", kHome + Vec3(4.5f, 0, -4), "castle West"},
           Case{"nearer its west side than the west wall", kHome + kRight * 5.8f, "castle West"},
           Case{"nearer the west wall than the castle's side", kHome + kRight * 6.2f, "wall West"},
       }) {
    const Units units = SpawnUnits(kPlayerId, 3, kYard + kRight);
    Sweep(units);
    AimAt(point);
    EXPECT_EQ(shown(), does) << where;
    _finger.Release();
    RunSeconds(1.5);
    EXPECT_EQ(done(units), does) << where;
    for (const auto& unit : units) unit->HandleDeath(true);
    // The units are dead, but the castle may have been moved by them. Its sides are cleared first
    // and it is put back last, because the points of the next case are measured from kHome.
    for (const Ref<CastleWall>& side : castle->Walls()) side->RemovePushers();
    RunSeconds(1);
    castle->Object().SetPosition(kHome);
  }
}

TEST_F(PlayerHandTest, AMarkOnAWallThatComesInFollowsItAndTheUnitsGoThere) {
  const Units units = SpawnUnits(kPlayerId, 4, kYard);
  Sweep(units);
  AimAt(kAtNorthWall);
  const Vec3 wallWas = NorthWall().Object().Position();
  // The wall moves in by 2 while the finger stays where it is, so the mark can only be right if it
  // is worked out anew from the wall's position.
  NorthWall().Object().SetPosition(wallWas - kForward * 2.0f);
  RunFrames(2);
  EXPECT_TRUE(Shows("DropIndicator/Content/Green/Push"));
  EXPECT_LE(Hand().Object().FindChild("DropIndicator")->Position().z, NorthWall().Object().Position().z + 0.01f);

  _finger.Release();
  RunSeconds(1);
  EXPECT_EQ(NorthWall().Pushers().size(), units.size());
  // The units must stand on the inner side of the wall where it is now, not where it was when the
  // finger came to rest.
  for (const auto& unit : units) EXPECT_LT(unit->Position().z, NorthWall().Object().Position().z);
}

TEST_F(PlayerHandTest, TheHandShowsTheKindThatItHoldsAndMarksAUnitOfAnotherKindThatItWillNotTake) {
  const auto kindShown = [] {
    std::string shown;
    for (const std::string_view kind : {"grunt", "giant", "archer"}) {
      for (const auto& image : Hand().Object().GetAllInChildren<engine::Image>()) {
        if (image->Object().IsActiveInHierarchy() &&
            image->GetSprite()->Name().find(fmt::format("units/{}.", kind)) != std::string::npos) {
          // Names are appended for each match, so two icons at once, or the same one twice, fail
          // the comparison. The sprite of a pusher goes by "grunt".
          shown += kind;
        }
      }
    }
    return shown;
  };
  const auto giant = Place(kPlayerId, kYard + kRight * 3.0f, UnitTypes::Giant);
  Sweep(SpawnUnits(kPlayerId, 2, kYard - kRight * 2.0f));
  EXPECT_EQ(kindShown(), "grunt");
  EXPECT_FALSE(Shows("Refusals/UnitSign"));

  // The hand holds two pushers, so the giant under the finger is refused and has to be marked as
  // such.
  _finger.MoveTo(OnScreen(giant->Position() + kUp));
  RunFrames(2);
  EXPECT_FALSE(giant->Collected());
  EXPECT_TRUE(Shows("Refusals/UnitSign"));
  EXPECT_LT(glm::distance(Vec2(Hand().Object().FindChild("Refusals/UnitSign")->Position() * Vec3(1, 0, 1)),
                          Vec2(giant->Position() * Vec3(1, 0, 1))),
            0.1f);
  _finger.Release();
  RunSeconds(1);
  EXPECT_FALSE(Shows("Refusals/UnitSign"));

  // The pushers have been dropped by now, so the same giant is taken and the icon changes with it.
  Sweep(std::vector{Ref<UnitBehaviour>(giant)});
  EXPECT_EQ(kindShown(), "giant");
}

TEST_F(PlayerHandTest, ADropThatIsSentHomeSaysSoBeforeAndAsItGoes) {
  Sweep(SpawnUnits(kPlayerId, 3, kYard));
  const auto showsBadge = [] {
    return std::ranges::any_of(Hand().Object().GetAllInChildren<engine::Image>(), [](const auto& image) {
      return image->Object().IsActiveInHierarchy() &&
             image->GetSprite()->Name().find("frames/disc") != std::string::npos;
    });
  };
  AimAt(kHome + Vec3(3, 0, 14));
  EXPECT_TRUE(Shows("DropIndicator/Content/Red"));
  EXPECT_TRUE(showsBadge()) << "above it all, where no castle hides it";
  EXPECT_FALSE(Shows("Refusals/DropFlash"));
  AimAt(kAtNorthWall);
  EXPECT_FALSE(showsBadge());
  AimAt(kHome + Vec3(1, 0, 1));
  EXPECT_TRUE(showsBadge()) << "on the castle";
  // Forgets earlier sounds, so that "Refused" can come just from the release. The flash is looked
  // for before another frame runs and has to be gone a second later.
  _host.speaker.played.clear();
  _finger.Release();
  EXPECT_TRUE(Shows("Refusals/DropFlash"));
  EXPECT_TRUE(std::ranges::any_of(_host.speaker.played, [](const auto& played) { return played.name == "Refused"; }));
  RunSeconds(1);
  EXPECT_FALSE(Shows("Refusals/DropFlash"));
}

TEST_F(PlayerHandTest, AStraightSweepThroughACrowdTakesEveryFigureThatItGoesOver) {
  struct Case {
    PixelSize screen;
    float pixelsPerSecond;
  };
  for (const auto& [screen, speed] :
       {Case{{540, 960}, 300}, Case{{540, 960}, 500}, Case{{450, 1050}, 300}, Case{{450, 1050}, 500}}) {
    _host.screen.size = screen;
    const Units crowd = SpawnUnits(kPlayerId, 20, kYard);
    RunSeconds(1.5);
    const auto middleOf = [](const Ref<UnitBehaviour>& unit) {
      return OnScreen(unit->Position() + kUp * (unit->Collider().Height() / 2));
    };
    Vec2 center{};
    // Adds up the mean of the figures' middles on the screen. The distance of the farthest one
    // from it then tells how far the sweep must reach to begin and end outside the crowd.
    for (const auto& unit : crowd) center += middleOf(unit) / static_cast<float>(crowd.size());
    float across = 0;
    for (const auto& unit : crowd) across = std::max(across, glm::distance(middleOf(unit), center));
    // From beyond the crowd's far edge, through its middle, to beyond the near edge.
    const Vec2 from = center + Vec2(0, across + 40);
    const Vec2 to = center - Vec2(0, across + 40);
    Units under;
    for (const auto& unit : crowd) {
      const Vec2 middle = middleOf(unit);
      const float halfWidth = glm::distance(middle, OnScreen(unit->Position() + kUp + kRight * 0.5f));
      // The path is vertical, as both its ends have the centre's x, so the sideways distance alone
      // decides. A figure counts as under it when its outline is within a finger's width.
      if (std::abs(middle.x - from.x) < halfWidth + FingerWidth()) under.push_back(unit);
    }
    // Guards against a crowd so scattered that hardly any figure would be checked.
    ASSERT_GE(under.size(), 4) << screen.width;

    _finger.Press(from);
    _finger.Slide(to, speed);
    // Gives the hand time to catch up, since it takes one unit a frame and the sweep may cross
    // several at once.
    _finger.Rest(0.3f);
    for (const auto& unit : under) {
      EXPECT_TRUE(unit->Collected()) << screen.width << " at " << speed << " px/s, " << under.size() << " under, "
                                     << Hand().CollectedUnits().size() << " taken";
    }
    _finger.Release();
    RunSeconds(1);
    for (const auto& unit : crowd) unit->HandleDeath(true);
    RunSeconds(1);
  }
}

/// The first level on which the ring stands close about the castle, as a phone shows it.
class LevelThreeHandTest : public BattleTest {
 protected:
  void SetUp() override {
    // The screen gets its size before the level is loaded, so the level is set up for this format
    // from the start.
    _host.screen.size = {540, 960};
    LoadLevel(DataFiles::Read(content::LevelFile("3")));
    StartEmptyBattle();
    InGameCamera::SetLocked(true);
  }
};

TEST_F(LevelThreeHandTest, ADropBesideEachSideOfTheCastlePushesItThatWay) {
  CastleBehaviour& castle = *Side(kPlayerId).Castle();
  UnitCollectController& hand = *Side(kPlayerId).Collector();
  using enum CardinalDirection;
  for (const CardinalDirection direction : {South, West, North, East}) {
    const Ref<CastleWall> side = castle.GetWallByDirection(direction);
    // The castle is not put back between the directions, so each pass measures from where the last
    // one left it.
    const Vec3 from = castle.Object().Position();
    // Half way from the side to the ring's wall, where a person aims who means the castle.
    const Vec3 outward = V3(direction);
    const Vec3 wall = Side(kPlayerId).WallController()->GetWallByDirection(direction)->Object().Position();
    // The gap between side and wall is measured along the outward direction, halved and shortened
    // by 0.1. A gap of 4 would put the target 1.9 out from the side, just on the castle's half.
    const Vec3 beside =
        side->Object().Position() + outward * (glm::dot(wall - side->Object().Position(), outward) / 2 - 0.1f);
    const auto grunts = SpawnUnits(kPlayerId, 4, from + Vec3(5, 0, -6));
    RunSeconds(1);
    Sweep(grunts);
    _finger.MoveTo(OnScreen(beside + hand.CollectPoint() - hand.DropPoint()));
    RunFrames();
    EXPECT_TRUE(side->Object().FindChild("Glow")->IsActive()) << NameOf(direction);
    _finger.Release();
    RunSeconds(2);
    EXPECT_EQ(side->ActivePusherCount(), 4) << NameOf(direction);
    // Having pushers is not enough: the castle has to have moved by more than 0.3 in the direction
    // in which that side is pushed.
    EXPECT_GT(glm::dot(castle.Object().Position() - from, side->PushDirection()), 0.3f) << NameOf(direction);
    for (const auto& grunt : grunts) grunt->HandleDeath(true);
    RunSeconds(1);
  }
}

}  // namespace
}  // namespace battle
