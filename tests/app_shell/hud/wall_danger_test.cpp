/*
 * Checks the warning for a wall that is about to crush the player's castle, together with the pin
 * of a fight whose wall is being pushed in. The fixture sets up one opponent that does nothing by
 * itself, so the tests decide the outcome: they bring the walls into contact, add giants to either
 * side and kill them again. They then follow the mark, the alarm, the pin and the castle's fall,
 * with the wall in view, off the screen or behind a popup.
 */
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "app_shell/game_test.h"
#include "app_shell/hud/combat_indicator.h"
#include "app_shell/hud/combat_indicator_controller.h"
#include "app_shell/hud/wall_danger_controller.h"
#include "app_shell/hud/wall_danger_mark.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/popups/upgrade_spawn_popup.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "host/offscreen_display.h"

namespace app_shell {
namespace {

using battle::CardinalDirection;
using battle::CityWall;
using battle::kPlayerId;

/// The player's north wall, and a passive opponent's south wall 14 beyond it.
class WallDangerTest : public GameTest {
 protected:
  // The level has to be replaced before the start.
  WallDangerTest() {
    UsePassiveOpponents();
    StartAtMenu();
    StartBattle();
  }

  static CityWall& Wall(int id, CardinalDirection direction) {
    return *Side(id).WallController()->GetWallByDirection(direction);
  }
  static CityWall& North() { return Wall(kPlayerId, CardinalDirection::North); }
  static CityWall& EnemySouth() { return Wall(1, CardinalDirection::South); }
  static Vec3 Castle() { return Side(kPlayerId).Castle()->Object().Position(); }

  static bool IsMarked() { return Scene::Find<WallDangerController>()->IsMarked(North()); }
  /// The one that is shown; empty if none is.
  static Ref<WallDangerMark> ShownMark() {
    const auto marks = Scene::FindAll<WallDangerMark>();
    return marks.empty() ? nullptr : marks.front();
  }

  // Counts every alarm since the start of the test, so the expected numbers are running totals: 1
  // for the first danger, 2 once it has come back.
  size_t Alarms() const { return std::ranges::count(_host.speaker.played, "Alarm", &Played::name); }
  bool HasPlayed(std::string_view sound) const {
    return std::ranges::find(_host.speaker.played, sound, &Played::name) != _host.speaker.played.end();
  }

  /// Brings the enemy's wall up against the player's, in a fight.
  bool Engage() {
    // With 14 between the walls this gives 13.1, which leaves a gap of 0.9. The fight then begins
    // through the battle's own check, which is what the next line waits for.
    EnemySouth().SetSize(EnemySouth().GetDistance(North()) - 0.9f);
    return RunUntil([] { return North().InCombat(); });
  }

  /// Giants that do not age, set to push one of that side's walls.
  static std::vector<Ref<battle::UnitBehaviour>> Push(int id, CityWall& wall, int giants) {
    std::vector<Ref<battle::UnitBehaviour>> units;
    for (int giant = 0; giant < giants; ++giant) {
      // Two behind the wall's middle and spread along it in steps of 2: four giants stand at -3,
      // -1, 1 and 3.
      const Vec3 place = wall.Center() - wall.PushDirection() * 2.0f + wall.Object().Right() * (2.0f * giant - 3);
      units.push_back(Side(id).Castle()->CastleSpawner()->Spawn(game_data::UnitTypes::Giant, place));
      // Keeps the giants from dying of age, so that the balance of pushers changes only when a
      // test changes it.
      units.back()->ToggleLifetime(true);
      wall.AddPusher(*units.back().As<battle::PusherBehaviour>(), place);
    }
    return units;
  }

  static void Kill(std::span<const Ref<battle::UnitBehaviour>> units) {
    for (const Ref<battle::UnitBehaviour>& unit : units) unit->HandleDeath(true);
  }

  /// Drags the ground to the left, until the castle and all that is north of it have left the screen.
  void LookAway() {
    for (int drags = 0; drags < 2; ++drags) _finger.Drag({1000, 420}, {60, 420});
    RunSeconds(0.4);
  }

  void OpenUnitPopup() {
    // Aims 2 above the castle's origin and converts that to the screen, where the finger works.
    _finger.Tap(Vec2(Camera::Main()->WorldToScreenPoint(Castle() + 2.0f * kUp)));
    ASSERT_TRUE(WaitForPopup(UpgradeSpawnPopup::kContentType));
  }

  using Played = virtual_host::VirtualSpeaker::Played;
};

TEST_F(WallDangerTest, AWallAboutToCrushTheCastleIsMarkedAndTheAlarmSoundsOnceForEachDanger) {
  ASSERT_TRUE(Engage());
  Push(1, EnemySouth(), 4);
  RunSeconds(2);
  EXPECT_FALSE(IsMarked()) << "a wall that is pushed in from afar is no danger yet";
  ASSERT_TRUE(RunUntil(IsMarked, 15));
  ASSERT_TRUE(ShownMark());
  EXPECT_FALSE(ShownMark()->PointsAway()) << "the wall is in view";
  SavePictures("wall_danger_marked");
  EXPECT_EQ(Alarms(), 1);
  RunSeconds(1);
  EXPECT_TRUE(IsMarked());
  EXPECT_EQ(Alarms(), 1) << "while the danger lasts";

  // As many defenders as attackers are enough to end the danger; the wall need not be won back
  // first.
  const auto defenders = Push(kPlayerId, North(), 4);
  ASSERT_TRUE(RunUntil([] { return !IsMarked(); }, 1));
  EXPECT_FALSE(ShownMark());
  RunSeconds(1);
  EXPECT_EQ(Alarms(), 1);

  // The attackers are still pushing, so without the defenders the danger returns within a second
  // and counts as a new one.
  Kill(defenders);
  ASSERT_TRUE(RunUntil(IsMarked, 1));
  EXPECT_EQ(Alarms(), 2) << "the danger has come back";
}

TEST_F(WallDangerTest, TheMarkShowsOverTheUnitPopupAndTheCastleFallsOnlyOnceThePopupHasGone) {
  ASSERT_TRUE(Engage());
  Push(1, EnemySouth(), 4);
  OpenUnitPopup();
  ASSERT_TRUE(RunUntil(IsMarked, 15)) << "the battle goes on behind the popup";
  ASSERT_TRUE(ShownMark());
  const RectTransform& bar = *ShownMark()->Object().FindChild("Bar")->Get<RectTransform>();
  // Along the bar, clear of the sign at its middle.
  const Vec3 point = bar.Object().World().TransformPoint({bar.Size().x / 4, 0, 0});
  const Color seen = host::OffscreenDisplay().Capture().At(static_cast<int>(point.x), static_cast<int>(point.y));
  // Red must exceed the stronger of the other two channels. A plain brightness test would also
  // pass on white or grey, where this difference is 0.
  EXPECT_GT(seen.r - std::max(seen.g, seen.b), 0.3f) << "red, where the popup's sheet covers the wall";
  SavePictures("wall_danger_over_popup");

  ASSERT_TRUE(RunUntil([] { return Side(kPlayerId).IsDefeated(); }, 6));
  // The side is already defeated here but its castle still stands, which makes this the height to
  // compare the fall with.
  const float standing = Castle().y;
  ASSERT_TRUE(Nav::Popup()->ActiveView());
  bool hasFallenBehindIt = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Gathered over every frame until the popup has gone, since a look at the end alone could
        // not tell when the fall began.
        hasFallenBehindIt |= Castle().y != standing || HasPlayed("CastleFalling");
        return !Nav::Popup()->ActiveView();
      },
      2));
  EXPECT_FALSE(hasFallenBehindIt);
  RunSeconds(0.3);
  EXPECT_LT(Castle().y, standing - 1);
  EXPECT_TRUE(HasPlayed("CastleFalling"));
}

TEST_F(WallDangerTest, AMarkedWallOffTheScreenIsPointedToFromTheEdge) {
  ASSERT_TRUE(Engage());
  Push(1, EnemySouth(), 4);
  LookAway();
  ASSERT_TRUE(RunUntil(IsMarked, 15));
  ASSERT_TRUE(ShownMark());
  EXPECT_TRUE(ShownMark()->PointsAway());
  const SceneObject& pointer = *ShownMark()->Object().FindChild("Sign/Pointer");
  // Below -0.5 means that the pointer's direction is within 60 degrees of straight left.
  EXPECT_LT(pointer.Right().x, -0.5f) << "to the left, where the view has left the wall";
  // The wall itself is off the screen, but the pointer to it has to stay on it.
  EXPECT_TRUE((Rect{{}, Camera::Main()->PixelSize()}.Contains(Vec2(pointer.Position()))));
  SavePictures("wall_danger_off_screen");
}

TEST_F(WallDangerTest, AWallThatIsPushedInShowsItsContactWhereverThatIs) {
  const auto pin = [] { return Scene::Find<CombatIndicatorController>()->Indicators(); };
  const auto pinShows = [&] { return !pin().empty() && pin().front()->Object().IsActive(); };
  ASSERT_TRUE(Engage());
  RunFrames();
  EXPECT_FALSE(pinShows()) << "a fight that began in view needs no pin while it stands";

  // Two attackers and no defender push the player's wall in, which brings back the pin of a fight
  // that was already seen.
  Push(1, EnemySouth(), 2);
  RunSeconds(0.5);
  ASSERT_TRUE(pinShows());
  const Vec2 contact(Camera::Main()->WorldToScreenPoint(North().GetCenterPoint(EnemySouth())));
  const Rect shown = pin().front()->Rectangle().ScreenRect();
  EXPECT_TRUE(shown.min.x < contact.x && contact.x < shown.max.x && shown.Center().y > contact.y) << "over it";
  EXPECT_LT(pin().front()->Object().FindChild("Main/Pointer")->Right().y, -0.5f) << "pointing down at it";
  // In view the pin lets a press through to the battle below. At the edge, further down, the same
  // pin has to take the press itself.
  EXPECT_NE(Canvas::PressTargetAt(shown.Center()), Ref(pin().front()->Object())) << "a press there is the battle's";

  // Three defenders against two attackers turn the push round, and the pin has no more reason to
  // show.
  const auto defenders = Push(kPlayerId, North(), 3);
  RunSeconds(0.5);
  EXPECT_FALSE(pinShows()) << "the player's wall wins";

  Kill(defenders);
  LookAway();
  ASSERT_TRUE(pinShows());
  EXPECT_EQ(pin().front()->Rectangle().AnchoredPosition().x, 0) << "at the left edge";
  const Vec2 edge = pin().front()->Rectangle().ScreenRect().Center();
  EXPECT_EQ(Canvas::PressTargetAt(edge), Ref(pin().front()->Object())) << "where a tap flies the camera to it";
}

}  // namespace
}  // namespace app_shell
