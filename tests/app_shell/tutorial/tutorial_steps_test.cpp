/*
 * Runs the tutorial level with step lists of each test's choosing and checks how steps begin,
 * wait, end and hand over. StartWith swaps the level's template for one that builds the usual
 * battlefield but plays the chosen steps, then starts the game and returns when the session
 * begins. From there a test acts by finger, through Carry and taps on the hint's hand, or sets
 * units and walls directly where the gesture is not the point. Progress is read from the name of
 * the running step's object, which is empty once the list is through. The last fixture repeats a
 * run at several screen shapes to see that the texts hide nothing.
 */
#include "content/tutorial/tutorial_steps.h"

#include "app_shell/flow/in_game_controller.h"
#include "app_shell/game_test.h"
#include "app_shell/hud/success_words_element.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/navigation/popup_manager.h"
#include "app_shell/tutorial/hints/tutorial_controller.h"
#include "app_shell/tutorial/scripted_units.h"
#include "app_shell/tutorial/steps/archer_tutorial.h"
#include "app_shell/tutorial/steps/area_tutorial.h"
#include "app_shell/tutorial/steps/castle_move_tutorial.h"
#include "app_shell/tutorial/steps/collect_new_unit_tutorial.h"
#include "app_shell/tutorial/steps/combat_tutorial.h"
#include "app_shell/tutorial/steps/push_wall_tutorial.h"
#include "app_shell/tutorial/tutorial_actor_controller.h"
#include "battle/camera/camera_controller.h"
#include "battle/camera/in_game_camera.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/loot/loot_box_behaviour.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/archer_behaviour.h"
#include "battle/units/pusher_behaviour.h"
#include "content/tutorial/tutorial_battlefield.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/game_config.h"

namespace app_shell {
namespace {

using battle::CardinalDirection;
using battle::CityWall;
using battle::PusherBehaviour;
using battle::SessionController;
using game_data::GameConfig;
using game_data::UnitTypes;
using Steps = std::vector<Ref<BaseTutorial>>;

/// The tutorial's level with a step list of the test's choosing.
class TutorialSteps : public GameTest {
 protected:
  /// Runs until the first step begins. `choose` gets the level's root and its own steps.
  void StartWith(const std::function<Steps(SceneObject&, const Steps&)>& choose) {
    // The template is built when the level loads, not here, so `choose` is captured by value. The
    // usual steps are built in any case, because tests pick from them by name or borrow their
    // hands.
    Resources::AddTemplate(InGameController::LevelPath(InGameController::kTutorialLevel), [choose](SceneObject& level) {
      const content::TutorialData data = content::LoadTutorial(InGameController::kTutorialLevel);
      content::BuildTutorialBattlefield(level, data);
      level.Add<TutorialLevelBehaviour>(
          {.unitToSpawn = Grunt(), .tutorials = choose(level, content::BuildTutorialSteps(level, data))});
    });
    bool hasStarted = false;
    const Scope waiting;
    // Listens before the game starts, so that the beginning of the session cannot be missed.
    SessionController::SessionStarted().Add(waiting, [&] { hasStarted = true; });
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return hasStarted; }));
  }

  void Start(const std::vector<std::string>& names) {
    StartWith([names](SceneObject& level, const Steps& /*all*/) {
      Steps steps;
      // Each name must be a child of "Steps". Order and repeats are kept, so {"Collect",
      // "PushWall", "Collect"} plays the same step object twice.
      for (const std::string& name : names) steps.push_back(level.FindChild("Steps/" + name)->Get<BaseTutorial>());
      return steps;
    });
  }

  static Ref<Template> Grunt() { return Resources::LoadTemplate("Units/Grunt"); }
  static TutorialLevelBehaviour& Level() { return *Scene::Find<TutorialLevelBehaviour>(); }
  static TutorialPlayerController& Player() { return Level().TutorialPlayer(); }
  static CityWall& North() { return *Player().WallController()->GetWallByDirection(CardinalDirection::North); }
  static CityWall& Front() { return *Player().WallController()->GetWallByDirection(content::kTowardsOpponent); }
  // Valid only while the player's last unit is a pusher; the meaning shifts as soon as another
  // unit joins.
  static PusherBehaviour& Newest() { return *Player().OwnedUnits().back().As<PusherBehaviour>(); }
  // The empty name means that no step is running, so RunToStep("") waits for the end of the list.
  static std::string Step() { return Level().RunningTutorial() ? Level().RunningTutorial()->Object().Name() : ""; }
  static Ref<TutorialBase> Hint() { return TutorialController::Instance()->ActiveTutorial(); }

  // Joins the wall from 1.5 behind it without a finger, so neither the hand nor the check for
  // pushable targets takes part.
  static void PutNewestAtNorthWall() {
    Newest().Object().SetPosition(North().Object().Position() - kForward * 1.5f);
    North().AddPusher(Newest(), {});
  }

  [[nodiscard]] bool RunToStep(std::string_view name, double limit = 15) {
    return RunUntil([name] { return Step() == name; }, limit);
  }

  void Carry(Vec2 from, Vec2 to) {
    _finger.Press(from);
    // The hand gathers units while the finger rests, so moving at once would carry fewer or none.
    _finger.Rest(0.2f);
    _finger.MoveTo(to);
    _finger.Release();
    // Leaves the dropped units time to reach their place before the test looks.
    RunSeconds(0.6);
  }
};

TEST_F(TutorialSteps, DropsPushOnlyWhatTheStepsHaveOffered) {
  Start({"Collect", "PushWall", "Collect"});
  const Vec3 atNorth = North().Object().Position() - kForward;
  const Vec3 atCastle = Player().Castle()->Object().Position() + kRight * 4.5f;
  // Nothing has been offered yet, so even a point right beside the wall finds no target.
  EXPECT_FALSE(Player().GetNearestPushable(atNorth));
  RunSeconds(1);
  // This drag ends the Collect step, but its drop goes to the front wall, which no step has
  // offered. PushWall therefore keeps running and the wall gets no pusher.
  Carry(PickUpPoint(Player()), DropPoint(Player(), Front()));
  EXPECT_EQ(Step(), "PushWall");
  EXPECT_TRUE(Front().Pushers().empty());
  EXPECT_FALSE(Player().GetNearestPushable(atCastle));

  Carry(PickUpPoint(Player()), DropPoint(Player(), North()));
  EXPECT_TRUE(North().IsMoving());
  // With the drop made, the step takes collecting away from the player until the next one needs
  // it.
  EXPECT_FALSE(Player().Collector()->IsEnabled());
  ASSERT_TRUE(RunToStep("Collect", 2));
  EXPECT_TRUE(North().Pushers().empty());
}

TEST_F(TutorialSteps, OneUnseenPusherListedTenTimesTakesTheWallToTheGold) {
  Start({"Area"});
  // The Area step plays alone here, so the test names the wall that it is to work on.
  Player().SetCurrentWall(North());
  RunSeconds(1);
  PutNewestAtNorthWall();
  // The test adds one pusher; the step has to add the others. They are one and the same unit,
  // listed ten times to multiply its push.
  ASSERT_TRUE(RunUntil([] { return North().Pushers().size() > 1; }, 3));
  const Ref<PusherBehaviour> unseen = North().Pushers().back();
  EXPECT_EQ(std::ranges::count(North().Pushers(), unseen), 10);

  ASSERT_TRUE(RunToStep(""));
  EXPECT_TRUE(Shows("+100 GOLD"));
  EXPECT_TRUE(North().Pushers().empty());
}

TEST_F(TutorialSteps, AFightWithAStaticCameraFliesToItsViewAndLeavesItLocked) {
  // Static, so the lambda below can use it without a capture.
  static constexpr Vec3 kView{0, 50, -30};
  StartWith([](SceneObject& level, const Steps& /*all*/) {
    SceneObject& view = level.AddChild("View", kView);
    return Steps{view.Add<CombatTutorial>({.staticCamera = true, .finalCameraPosition = view})};
  });
  // Enough for the flight to end. The step itself goes on, under the name of the object that
  // carries it.
  RunSeconds(5.2);
  EXPECT_LT(glm::distance(battle::CameraController::MainCamera()->Object().Position(), kView), 0.01f);
  EXPECT_TRUE(battle::InGameCamera::IsLocked());
  EXPECT_EQ(Step(), "View");
}

TEST_F(TutorialSteps, TheCrateWaitsAndIsPointedAtAgainAfterAMiss) {
  Start({"LootBox"});
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Hint()); }));
  const Ref<battle::LootBoxBehaviour> crate = Scene::Find<battle::LootBoxBehaviour>();
  // Misses the crate on purpose: the hint goes, but the step must not end.
  _finger.Tap({20, 20});
  EXPECT_FALSE(Hint());
  // Waits past the lifetime that the config gives a crate, so one that expired would be gone by
  // now.
  RunSeconds(GameConfig::LootBoxLifetime() + 1);
  ASSERT_TRUE(crate && Hint());
  _finger.Tap(Vec2(Hint()->HandImage().Position()));
  EXPECT_TRUE(RunToStep("", 1)) << "and the list ends without a fault";
}

TEST_F(TutorialSteps, TheCastleIsOfferedForItsStepAloneAndItsThreeUnitsLast) {
  Start({"CastleMove"});
  RunSeconds(3);
  const size_t before = Player().OwnedUnits().size();
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Hint()); }));
  // The three units have to be there by the time the hint shows.
  ASSERT_EQ(Player().OwnedUnits().size(), before + 3);
  const float lifetime = Newest().RemainingLifeTime();
  const Ref<PusherBehaviour> given(Newest());
  const Vec3 castle = Player().Castle()->Object().Position();
  // The offered place has a reach and a side: 7 to the right is too far, 4.5 to the left is the
  // wrong side, and 4.5 to the right is where the drop below goes.
  EXPECT_FALSE(Player().GetNearestPushable(castle + kRight * 7.0f));
  EXPECT_FALSE(Player().GetNearestPushable(castle - kRight * 4.5f)) << "that would push it towards the opponent";

  Carry(PickUpPoint(Player()), Vec2(Hint()->HandImage().Position()));
  EXPECT_EQ(Step(), "");
  // The offer ends with the step, although the units already there go on pushing.
  EXPECT_FALSE(Player().GetNearestPushable(castle + kRight * 4.5f));
  Player().Castle()->CastleSpawner()->ToggleAutoSpawnRoutines(true);
  const Ref<battle::UnitBehaviour> later = Player().Castle()->CastleSpawner()->Spawn(Grunt());
  RunSeconds(1);
  EXPECT_LT(Player().Castle()->Object().Position().x, castle.x);
  // A second has passed and the step's own unit has not aged at all, while one spawned after the
  // step has.
  EXPECT_EQ(given->RemainingLifeTime(), lifetime);
  EXPECT_LT(later->RemainingLifeTime(), lifetime);
}

TEST_F(TutorialSteps, TheLevelsEndTakesTheRunningStepAwayWithItsHintAndItsHand) {
  Start({"MoveUnits", "Combat"});
  RunSeconds(1);
  ASSERT_TRUE(Hint() && Scene::Find<GlidingHand>());
  Player().Defeat();
  RunFrames();
  // Runs the full 5 seconds unless a hint or a hand turns up, so a step that wakes late is caught
  // too. Combat, next in the list, must not start either.
  EXPECT_FALSE(RunUntil([] { return Hint() || Scene::Find<GlidingHand>(); }, 5));
}

TEST_F(TutorialSteps, TheOpponentForgetsItsDeadAndHaltsShortOfThePlayer) {
  Start({"Collect"});
  RunSeconds(2.1);
  TutorialActorController& opponent = Level().TutorialActor();
  const Ref<PusherBehaviour> fallen = opponent.Units().front();
  opponent.StartPushing(true);
  RunSeconds(6.2);
  GiveLastingUnits(Player(), Grunt(), 1);
  // Units are pooled: the object that died for the opponent now serves the player. If the opponent
  // still listed it, the order below would set the player's unit pushing.
  ASSERT_EQ(&Newest(), fallen.Get()) << "the pool was expected to hand it on";
  opponent.StartPushing(false);
  EXPECT_FALSE(fallen->IsPushing());

  // A high speed limit and strong pushers bring the opponent's wall forward quickly, so 3 seconds
  // are enough to see that it grows and yet stops before it meets the player's.
  GameConfig::SetMaxWallSpeed(100);
  for (const Ref<PusherBehaviour>& unit : opponent.Units()) unit->SetTutorialPushPower(500);
  const float size = opponent.Size();
  RunSeconds(3);
  EXPECT_GT(opponent.Size(), size);
  EXPECT_FALSE(Front().InCombat());

  while (!opponent.Units().empty()) opponent.Units().front()->TakeDamage(kDeadlyDamage);
  // The opponent has no units left here; the order and the seconds after it just have to pass
  // without a fault.
  opponent.StartPushing(true);
  RunSeconds(4.1);
}

TEST_F(TutorialSteps, TheCameraAndArcherStepsWaitForABusyOverlay) {
  Start({"Archer", "Camera"});
  // Plays a hint that belongs to no step, which keeps the overlay busy. The step has to hold its
  // own hint back until this one is stopped.
  const auto occupy = [] { TutorialController::Instance()->Play(TutorialType::TapCastle, {}, {}, 1, 0); };
  occupy();
  RunSeconds(2.5);
  TutorialController::Instance()->StopActiveTutorial();
  // The overlay frees itself in the frame after a stop, and the waiting step needs a turn after
  // that to play its hint.
  RunFrames(2);
  EXPECT_TRUE(Shows("Move archers near wall\n and drop"));
  Carry(PickUpPoint(*Level().Archers().front()), Vec2(Hint()->HandImage().Position()));
  occupy();
  ASSERT_TRUE(RunToStep("Camera", 2.5)) << "the very first drag carries the archer";
  RunSeconds(0.5);
  TutorialController::Instance()->StopActiveTutorial();
  RunFrames(2);
  EXPECT_TRUE(Shows("Drag to move camera"));
  // The overlay logs a refusal when it is asked while busy. None means that the steps waited, and
  // also that both calls of occupy were accepted.
  EXPECT_EQ(CountLogged("currently running"), 0);
}

TEST_F(TutorialSteps, APlayerWhoHasLostEveryUnitGetsWhatTheStepNeeds) {
  Start({"Archer"});
  RunSeconds(1);
  while (!Player().OwnedUnits().empty()) Player().OwnedUnits().front()->TakeDamage(kDeadlyDamage);
  // The step has to notice the loss by itself and send an archer and a pusher again.
  RunSeconds(1);
  EXPECT_EQ(Level().Archers().size(), 1);
  EXPECT_TRUE(IsPusher(*Player().OwnedUnits().back()) || IsPusher(*Player().OwnedUnits().front()));

  // Sends the archer by order rather than by finger, to a spot well to the side of the one the
  // hand shows.
  Level().Archers().front()->MoveTo(Front().Object().Position() - kRight * 2.0f + kForward * 7.0f, {}, false, 10);
  EXPECT_TRUE(RunToStep("", 3)) << "anywhere along the wall will do";
}

TEST_F(TutorialSteps, WhatIsMissingIsSkipped) {
  StartWith([](SceneObject& level, const Steps& /*all*/) {
    // Only the hand is filled in, so the steps that take these fields lack everything else they
    // would work with.
    const MoveUnitsTutorial::Fields move{.customHand = level.GetInChildren<GlidingHand>(Inactive::Include)};
    SceneObject& steps = level.AddChild("Broken");
    // Seven entries that cannot play, the first of them null, and then one complete step. Each has
    // to be passed over without stopping the list.
    return Steps{nullptr,
                 steps.Add<PushWallTutorial>({.customHand = move.customHand}),
                 steps.Add<AreaTutorial>(),
                 steps.Add<MoveUnitsTutorial>(move),
                 steps.Add<CollectNewUnitTutorial>({.move = move}),
                 steps.Add<CastleMoveTutorial>({.move = move}),
                 steps.Add<ArcherTutorial>({.customHand = move.customHand}),
                 level.FindChild("Steps/MoveUnits")->Get<BaseTutorial>()};
  });
  // The incomplete steps sit on the object "Broken", so this name can only come from the complete
  // one at the end.
  ASSERT_EQ(Step(), "MoveUnits");
  RunSeconds(1);
  PutNewestAtNorthWall();
  RunFrames(2);
  North().RemovePushers();  // Nobody is left for the camera to watch.
  EXPECT_TRUE(RunToStep(""));
}

TEST_F(TutorialSteps, BringingNewUnitsEndsOnANewPusherOrWhenTheWallIsOutOfReach) {
  Start({"Collect"});
  RunSeconds(1);
  const Ref<BaseTutorial> step = Level().Object().FindChild("Steps/CollectNewUnit")->Get<BaseTutorial>();
  int endings = 0;
  // Plays the step outside the level's list, from a fresh state each time, and counts how often it
  // reports its end. The 2.2 seconds let it settle before a test changes anything.
  const auto replay = [&] {
    step->Dispose();
    step->Initialize(Level(), {step, [&] { ++endings; }});
    step->Play();
    RunSeconds(2.2);
  };
  // SetSize takes a change rather than a total, so the wall moves by `delta`; the frames let the
  // step see it.
  const auto shiftNorth = [this](float delta) {
    North().SetSize(delta);
    RunFrames(2);
  };
  PutNewestAtNorthWall();
  replay();
  // Takes the pusher that stood there at the start. The next one brings the count back to where it
  // was, so the step must look for a new pusher and not for a higher count.
  Newest().TakeDamage(kDeadlyDamage);
  RunFrames();
  EXPECT_EQ(endings, 0);
  PutNewestAtNorthWall();
  RunFrames();
  EXPECT_EQ(endings, 1) << "though the wall has no more pushers than at first";

  replay();
  // Places the camera so that the wall leaves the view, which has to end the step as a new pusher
  // does.
  battle::CameraController::CurrentCamera()->Object().SetPosition({-16, 30, -100});
  RunFrames(2);
  EXPECT_EQ(endings, 2) << "out of view";

  replay();
  // Brings the wall to 1 short of the map's edge, and the next shift 0.1 past it. With a half size
  // of 50 and a wall at 20, that is 29 to reach 49, then 1.1 to reach 50.1.
  shiftNorth(SessionController::Map().HalfSize().z - North().Object().Position().z - 1);
  EXPECT_EQ(endings, 2);
  shiftNorth(1.1f);
  EXPECT_EQ(endings, 3) << "off the map";
}

TEST_F(TutorialSteps, ThePurseBuysAGiantAndAnArcherOverSeveralVisits) {
  Start({"Upgrade"});
  // The purse has to cover both purchases from the start, as the test adds no gold of its own.
  EXPECT_GE(game_data::StatHelper::GetCurrency(battle::kPlayerId), 80);
  RunSeconds(1);
  const auto followHint = [this](std::string_view caption) {
    ASSERT_TRUE(RunUntil([caption] { return Shows(caption); }, 2)) << caption;
    RunSeconds(0.3);
    // Taps the press point and not the hand's picture, which may be drawn below the button that it
    // points at.
    _finger.Tap(Hint()->PressPoint());
  };
  followHint("Tap castle to create units");
  followHint("Buy new giant and archer");
  const Rect caption = Hint()->Text().Rectangle().ScreenRect();
  EXPECT_GT(caption.min.y, Element("Ribbon")->Get<RectTransform>()->ScreenRect().max.y) << "covers the popup";
  EXPECT_LT(caption.max.y, _host.screen.size.height);
  // Leaves after one tap on the purchase hint. The step has to lead back to the castle and then to
  // the popup for the rest, so that the two visits together bring one Giant and one Archer.
  Nav::Popup()->Close();
  followHint("Tap castle to create units");
  followHint("Buy new giant and archer");
  const auto kind = [](const auto& unit) { return unit->UnitType(); };
  for (const UnitTypes type : {UnitTypes::Giant, UnitTypes::Archer}) {
    EXPECT_EQ(std::ranges::count(Player().OwnedUnits(), type, kind), 1);
  }

  constexpr std::string_view kOneKind = "Your hand carries\none kind at a time";
  ASSERT_TRUE(RunUntil([kOneKind] { return Shows(kOneKind); }, 3));
  const Ref<battle::UnitBehaviour> giant = *std::ranges::find(Player().OwnedUnits(), UnitTypes::Giant, kind);
  const Vec2 feet = ScreenPointOf(giant->Position());
  const auto texts = Scene::FindAll<Text>();
  // Finds the caption among the scene's texts by its exact words; the wait above makes sure that
  // it is there.
  const Vec3 words =
      (*std::ranges::find(texts, kOneKind, [](const auto& text) { return text->GetText(); }))->Object().Position();
  EXPECT_NEAR(words.x, feet.x, 1) << "above the giant";
  EXPECT_GT(words.y, feet.y);
  ASSERT_TRUE(RunToStep("", 5));
  EXPECT_FALSE(Nav::Popup()->ActivePopupView() || Hint() || Shows(kOneKind));
}

TEST_F(TutorialSteps, AWallStepThatComesLastHandsTheCameraOverAndNeverEnds) {
  StartWith([](SceneObject& level, const Steps& all) {
    // Another step follows in the list, so the name staying "Last" to the end shows that this one
    // does not finish.
    return Steps{level.AddChild("Last").Add<PushWallTutorial>(
                     {.cityWall = content::FindWall<CityWall>(level, CardinalDirection::North),
                      .customHand = level.GetInChildren<GlidingHand>(Inactive::Include),
                      .gestureHands = level.GetInChildren<GestureHands>()}),
                 all.front()};
  });
  // The wall counts as moving but covers no ground, so the step cannot end by the wall getting
  // anywhere.
  GameConfig::SetMaxWallSpeed(0);
  RunSeconds(1);
  EXPECT_TRUE(battle::InGameCamera::IsLocked());
  PutNewestAtNorthWall();
  RunSeconds(1);
  EXPECT_TRUE(Shows("Move and rotate camera"));
  RunSeconds(6.5);
  // The camera was locked when the step began and is the player's again by now, while the wall is
  // still being pushed.
  EXPECT_TRUE(battle::InGameCamera::IsEnabled() && North().IsMoving());
  EXPECT_EQ(Step(), "Last");
}

TEST_F(TutorialSteps, AStepThatEndsWithADropWaitsForTheFingerToLetGo) {
  Start({"CollectNewUnit", "LootBox"});
  Player().SetCurrentWall(North());
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Hint()); }, 5));
  _finger.Press(PickUpPoint(Player()));
  // A short rest, so that the hand holds some units but leaves at least one on the ground for
  // `idle`.
  _finger.Rest(0.05f);
  const int carried = Player().CollectedUnitCount();
  ASSERT_GT(carried, 0);
  const auto idle = std::ranges::find_if(Player().OwnedUnits(), [](const auto& unit) { return !unit->Collected(); });
  ASSERT_NE(idle, Player().OwnedUnits().end());
  (*idle)->Object().SetPosition(North().Object().Position() - kForward * 1.5f);
  // Fulfils the step's aim while the finger is still down. Ending now would take the collector
  // away in the middle of the drag.
  North().AddPusher(*idle->As<PusherBehaviour>(), {});
  RunSeconds(1);
  EXPECT_EQ(Step(), "CollectNewUnit");
  EXPECT_GE(Player().CollectedUnitCount(), carried) << "nothing is dropped where the finger happens to be";

  // Counted with the unit added above, so the drop has to bring at least as many more as the hand
  // carried.
  const auto pushers = std::ssize(North().Pushers());
  _finger.MoveTo(DropPoint(Player(), North()));
  _finger.Release();
  ASSERT_TRUE(RunToStep("LootBox", 1));
  RunSeconds(0.6);
  EXPECT_FALSE(Player().Collector()->IsEnabled());
  EXPECT_GE(std::ssize(North().Pushers()), pushers + carried);
}

TEST_F(TutorialSteps, TheGlidingHandLeavesInSightWhatItPointsAtAndWhatTheFingerCarries) {
  Start({"Archer"});
  const Ref<GlidingHand> hand = Level().Object().GetInChildren<GlidingHand>(Inactive::Include);
  // A hand in sight at a scale of about 1 has come down on its target; the test measures it at
  // that moment.
  const auto isDown = [hand] { return hand->Object().IsActive() && hand->Object().LocalScale().x < 1.01f; };
  ASSERT_TRUE(RunUntil(isDown, 5));
  const Ref<battle::ArcherBehaviour> archer = Level().Archers().front();
  const Rect drawn = hand->Object().Get<RectTransform>()->ScreenRect();
  // Two heights on the archer's body, so that the drawing covers neither the lower part nor the
  // upper.
  for (const float height : {1.0f, 2.0f})
    EXPECT_FALSE(drawn.Contains(ScreenPointOf(archer->Position() + kUp * height)));

  // Presses where the hand stands, so the spot it shows must really pick the archer up.
  _finger.Press(Vec2(hand->Object().Position()));
  _finger.Rest(0.3f);
  EXPECT_TRUE(archer->Collected());
  EXPECT_FALSE(RunUntil([hand] { return hand->Object().IsActive(); }, 2)) << "while the finger carries";
}

/// The tutorial's texts at each shape of screen that its views must hold on.
class TutorialTexts : public TutorialSteps, public testing::WithParamInterface<PixelSize> {
 protected:
  // Set in the constructor, so that the game starts with this screen and lays its views out for
  // it.
  TutorialTexts() { _host.screen.size = GetParam(); }

  /// Also the banner, once it has popped in.
  static std::vector<Rect> Texts() {
    std::vector<Rect> texts;
    // The hint's caption comes first and the banner second; with one of them missing, the other is
    // alone in the list.
    if (Hint()) texts.push_back(Hint()->CaptionRect());
    const Ref<Text> banner = Scene::Find<SuccessWordsElement>()->Object().GetInChildren<Text>();
    // Below a scale of 1 the banner is still growing, and its place would be measured too small.
    if (banner && banner->Object().LocalScale().x >= 1) {
      const Vec2 middle(banner->Object().Position());
      // The words' preferred size is in canvas units, so the screen scale turns it into pixels.
      texts.push_back(Rect::Around(middle, banner->PreferredSize() * Canvas::ScreenScale()));
    }
    return texts;
  }

  /// The units, the castle, the walls and their corners, and a crate.
  static std::vector<Vec3> Sights() {
    // Points are lifted from the ground to the part a player looks at: 1.2 on a unit, 2.5 on the
    // castle, 1 on a wall or a crate.
    constexpr float kChest = 1.2f;
    std::vector<Vec3> sights{Player().Castle()->Object().Position() + kUp * 2.5f};
    for (const auto& unit : Player().OwnedUnits()) sights.push_back(unit->Position() + kUp * kChest);
    for (const auto& wall : Player().WallController()->Walls()) sights.push_back(wall->Object().Position() + kUp);
    for (const auto& corner : Player().WallController()->Corners()) sights.push_back(corner->Object().Position());
    if (const auto crate = Scene::Find<battle::LootBoxBehaviour>()) sights.push_back(crate->Object().Position() + kUp);
    return sights;
  }

  void ExpectAllInSight(std::string_view when) {
    // Two texts are required before they are indexed below; a failure here leaves the helper at
    // once.
    ASSERT_TRUE(RunUntil([] { return Texts().size() == 2; }, 1)) << when;
    const std::vector<Rect> texts = Texts();
    EXPECT_TRUE(texts[0].Intersection(texts[1]).IsEmpty()) << when;
    for (const Vec3& sight : Sights()) {
      for (const Rect& text : texts) EXPECT_FALSE(text.Contains(ScreenPointOf(sight))) << when;
    }
  }
};

TEST_P(TutorialTexts, LeaveTheTerritoryAndWhatIsAskedForInSight) {
  Start({"LootBox", "CastleMove"});
  ASSERT_TRUE(RunUntil([] { return Shows("Tap on box for reward"); }, 5));
  ExpectAllInSight("the crate's hint and banner");
  // Opens the crate, which ends the first step and lets the castle's step bring its own texts.
  _finger.Tap(Vec2(Hint()->HandImage().Position()));
  ASSERT_TRUE(RunUntil([] { return Shows("Drop units beside the castle"); }, 15));
  ExpectAllInSight("the castle's hint and banner");
}

// A 9:16 screen, a narrower one of 3:7 and a wider one of 3:4; the test runs once on each.
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialTexts,
                         testing::Values(PixelSize{540, 960}, PixelSize{450, 1050}, PixelSize{768, 1024}));

}  // namespace

}  // namespace app_shell
