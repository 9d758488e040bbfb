/*
 * Checks when and where loot crates drop, how long they stay and what a tap on one does. Most
 * timing tests stop game time and wait with WaitForCrate, which measures real seconds. Remote
 * settings replace the default timers and are delivered before or during a battle. A drop needs
 * both a due timer and a search that finds ground in view, so a free view is set up where the
 * timers alone are to be measured.
 */
#include <algorithm>
#include <vector>

#include "battle/battle_test.h"
#include "battle/camera/camera_controller.h"
#include "battle/loot/loot_box_behaviour.h"
#include "battle/loot/lootbox_controller.h"
#include "engine/time/time.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/models/data_assets.h"
#include "support/remote_settings.h"

namespace battle {
namespace {

using game_data::StatHelper;
using test_support::DeliverRemoteSettings;
using testing::AllOf;
using testing::Ge;
using testing::Le;

class LootTest : public BattleTest {
 protected:
  static std::vector<Ref<LootBoxBehaviour>> Crates() {
    return LootboxController::Instance()->Object().GetAllInChildren<LootBoxBehaviour>();
  }

  /// It holds 25 gold, and has landed.
  Ref<LootBoxBehaviour> DropGoldCrate(Vec3 fromCastle) {
    const Vec3 place = Side(kPlayerId).Object().Position() + fromCastle;
    const auto crate =
        LootboxController::SpawnBox(kPlayerId, place, game_data::DataAssets::Rewards("Tutorial")->data[0]);
    RunSeconds(1);
    return crate;
  }

  // Aims a little above the crate's base, at its body and not at the ground that it stands on.
  void Tap(const LootBoxBehaviour& crate) { _finger.Tap(OnScreen(crate.Object().Position() + kUp)); }

  /// Real seconds until one more crate is there; none if that takes longer than the limit.
  std::optional<double> WaitForCrate(double limitSeconds) {
    const double start = Time::RealNow();
    const auto old = Crates();
    // The newest crate is compared with the newest from before. A mere count would miss a new
    // crate that comes after an old one has vanished.
    const auto hasDropped = [&] { return !Crates().empty() && (old.empty() || Crates().back() != old.back()); };
    return RunUntil(hasDropped, limitSeconds) ? std::optional(Time::RealNow() - start) : std::nullopt;
  }

  /// Shows nothing but free ground in the ring, so that every search ends at once and only the timers count.
  void StartBattleOverFreeGround() {
    StartEmptyBattle();
    SceneObject& view = _shell->level->AddChild("View", Side(kPlayerId).Object().Position() + Vec3(5.5f, 12, 0));
    view.SetRotation(FromEuler({90, 0, 0}));
    // With a cut the narrow view from above holds at once. A blend would pass over other ground
    // first, and game time is about to stop.
    CameraController::MainCameraBrain()->SetDefaultBlend({.style = BlendStyle::Cut});
    view.Add<VirtualCamera>({.priority = 99, .fieldOfView = 2});
    Time::SetScale(0);
    RunFrames();
  }
};

// Allows 5 seconds beyond the due time, plus 0.05 for rounding: for 30 that is 29.95 to 35.05.
auto IsAfter(double earliest) { return testing::Optional(AllOf(Ge(earliest - 0.05), Le(earliest + 5.05))); }

TEST_F(LootTest, CratesDropWellInsideThePlayersRingAndGoOnRealTime) {
  DeliverRemoteSettings(R"({"InitialLootBoxTimer": 1, "LootBoxTimer": 6, "LootBoxLifetime": 3})");
  StartEmptyBattle();
  Time::SetScale(0);
  for (int drops = 0; drops < 4; ++drops) {
    ASSERT_TRUE(WaitForCrate(120));
    const Ref<LootBoxBehaviour> crate = Crates().back();
    const Vec3 away = glm::abs(crate->Object().Position() - Side(kPlayerId).Object().Position());
    // The larger of both offsets is used because the ring is square: a crate at (5, 0, 1) counts
    // as 5 away.
    EXPECT_THAT(std::max(away.x, away.z), AllOf(Ge(3), Le(6))) << "between the castle and the walls";
    EXPECT_NEAR(away.y, 0, 0.01f);
    // With a lifetime of 3 the crate must still be there after 2.9 seconds and be gone after 3.1,
    // though game time stands still.
    RunSeconds(2.9);
    EXPECT_TRUE(crate);
    RunSeconds(0.2);
    EXPECT_FALSE(crate);
  }
}

TEST_F(LootTest, TheFirstCrateComesAfterHalfAMinuteAndTheOthersAtOnePeriod) {
  StartBattleOverFreeGround();
  EXPECT_THAT(WaitForCrate(40), IsAfter(30));
  const std::optional<double> period = WaitForCrate(70);
  ASSERT_THAT(period, IsAfter(60));
  // The first period may lie anywhere in the allowed window, but the next has to repeat it to
  // within 0.05.
  EXPECT_THAT(WaitForCrate(70), testing::Optional(testing::DoubleNear(*period, 0.05)));
}

TEST_F(LootTest, LateSettingsMoveTheFirstCrateAndSetThePeriod) {
  StartBattleOverFreeGround();
  RunSeconds(10);
  DeliverRemoteSettings(R"({"InitialLootBoxTimer": 20, "LootBoxTimer": 25})");
  // Ten of the new 20 seconds have passed already, so ten are left: the new time counts from the
  // start of the battle, not from the delivery.
  EXPECT_THAT(WaitForCrate(40), IsAfter(10));
  EXPECT_THAT(WaitForCrate(40), IsAfter(25));
}

TEST_F(LootTest, APeriodOfNoTimeIsRefused) {
  DeliverRemoteSettings(R"({"InitialLootBoxTimer": 1, "LootBoxTimer": -5})");
  StartBattleOverFreeGround();
  // The first crate has a timer of its own and still comes. The refused period stops the ones
  // after it and is logged once, not at each attempt.
  EXPECT_TRUE(WaitForCrate(10));
  EXPECT_FALSE(WaitForCrate(30));
  EXPECT_EQ(CountLogged("LootBoxTimer is -5"), 1);
}

TEST_F(LootTest, ASearchWaitsUntilTheRingIsInViewAndEndsWithItsLevel) {
  DeliverRemoteSettings(R"({"InitialLootBoxTimer": 0, "LootBoxTimer": 1})");
  StartEmptyBattle();
  Time::SetScale(0);
  SceneObject& view = CameraController::CurrentCamera()->Object();
  const Vec3 home = view.Position();
  view.SetPosition(home + kForward * 40.0f);
  EXPECT_FALSE(WaitForCrate(20));
  view.SetPosition(home);
  ASSERT_TRUE(WaitForCrate(60));
  // The timer ran out many times while the ring was out of view, yet that leaves one search and so
  // one crate.
  EXPECT_EQ(Crates().size(), 1) << "the timer starts no second search meanwhile";

  view.SetPosition(home + kForward * 40.0f);
  // Begins a search that cannot finish, as the ring is out of view again. No battle is started on
  // the level loaded next, so a crate there would come from this old search.
  LootboxController::Instance()->SpawnTesting();
  UnloadLevel();
  Time::SetScale(1);
  LoadLevel();
  EXPECT_FALSE(WaitForCrate(20));
}

TEST_F(LootTest, ATapOpensThatCrateAloneAndPaysOnce) {
  StartEmptyBattle();
  const Ref<LootBoxBehaviour> other = DropGoldCrate({-5, 0, -5});
  const Ref<LootBoxBehaviour> crate = DropGoldCrate({5, 0, -5});
  int openings = 0;
  crate->OnRewardActivated().Add(crate, [&] { ++openings; });
  const float gold = StatHelper::GetCurrency(kPlayerId);

  Tap(*crate);
  // The second tap hits a crate that is opening already: it must bring no second reward, sound or
  // call of the handler.
  Tap(*crate);
  EXPECT_EQ(openings, 1);
  EXPECT_NEAR(StatHelper::GetCurrency(kPlayerId) - gold, 25, 2) << "income goes on";
  EXPECT_THAT(_host.speaker.played, testing::ElementsAre(testing::FieldsAre("CrateOpening", testing::Gt(0), 1)));
  RunSeconds(1);
  EXPECT_FALSE(crate);

  Side(kPlayerId).Defeat();
  Tap(*other);
  EXPECT_EQ(std::ranges::count(_host.speaker.played, "CrateOpening", &virtual_host::VirtualSpeaker::Played::name), 1)
      << "a defeated side opens none";
}

TEST_F(LootTest, ACrateCanBeKeptUntilItIsOpened) {
  StartEmptyBattle();
  const Ref<LootBoxBehaviour> running = DropGoldCrate({5, 0, -5});
  running->KeepUntilOpened();
  // One crate has landed with its lifetime running, the other was spawned just now and given no
  // place. Both have to outlast the 12 seconds.
  const Ref<LootBoxBehaviour> fresh = LootboxController::SpawnBox(kPlayerId, {});
  fresh->KeepUntilOpened();
  RunSeconds(12);
  ASSERT_TRUE(running && fresh);
  EXPECT_LT(glm::distance(fresh->Object().Position(), Side(kPlayerId).Object().Position()), 13);

  fresh->Object().Destroy();
  Tap(*running);
  RunSeconds(1.1);
  // Keeping ends with the opening: a tapped crate goes away as any other does.
  EXPECT_FALSE(running);
}

}  // namespace
}  // namespace battle
