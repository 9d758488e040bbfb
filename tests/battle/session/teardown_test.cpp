#include <ostream>

#include <fmt/format.h>

#include "battle/battle_test.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/loot/lootbox_controller.h"
#include "battle/sides/has_owner.h"
#include "battle/territory/city_wall.h"
#include "engine/scene/scene.h"
#include "game_data/models/data_assets.h"

namespace engine {

void PrintTo(const Census& census, std::ostream* out) {
  *out << census.objects << " objects, " << census.tweens << " tweens, " << census.routines << " routines, "
       << census.subscriptions << " subscriptions";
}

}  // namespace engine

namespace battle {
namespace {

using enum CardinalDirection;

/// In the path of the player's north wall.
constexpr std::string_view kAreas = R"({"type": "Stone", "position": [-5, 0]}, {"type": "Train", "position": [5, 0]})";

class TeardownTest : public BattleTest {
 protected:
  /// Plays a short battle that has all that a long one has: an introduction, a bundle in the hand, a drop, busy
  /// opponents, held areas, arrows, a crate, a fight and two falls. Tears it down after that many frames, and tells
  /// whether that was before its end.
  bool PlayAndTearDown(int frames) {
    struct CutOff {};
    // The shell's fade and the stat facade's one-second delay begin with the battle, and are not the level's.
    const bool isInFirstSecond = frames <= 60;
    virtual_host::ScriptedFinger finger(_host.input, [&] {
      RunFrames();
      if (--frames == 0) throw CutOff();
    });

    LoadLevel(fmt::format(R"({{"areas": [{}], {})", kAreas, kThreeSides.substr(1)), content::AddUsualPlayer);
    try {
      Play(finger);
    } catch (const CutOff&) {
      // The level goes as it stands, with the finger still down.
    }
    const bool wasCutOff = frames == 0;
    UnloadLevel();
    if (isInFirstSecond) RunSeconds(1);
    _census = CensusWithoutIdleCopies();
    if (finger.IsDown()) finger.Release();
    return wasCutOff;
  }

  Census _census;

 private:
  void Play(virtual_host::ScriptedFinger& finger) {
    SessionController::StartSession();
    finger.Rest(2.6f);
    finger.Drag(OnScreen({0, 0, -21.5f}), OnScreen({6, 0, -18}));
    Wall(1, South).SetSize(-4.5f);
    Wall(kPlayerId, North).SetSize(17);
    PlacePushers(kPlayerId, North, 5, game_data::UnitTypes::Giant);
    SpawnUnits(1, 1, {6, 0, 15}, game_data::UnitTypes::Archer);
    LootboxController::SpawnBox(kPlayerId, {}, game_data::DataAssets::Rewards("Tutorial")->data[0]);
    while (Side(2).Collector()->IsEmpty()) finger.Rest(0.1f);
    Side(2).Defeat();
    while (!_won) finger.Rest(0.1f);
    finger.Rest(1.2f);
  }

  Census CensusWithoutIdleCopies() {
    for (SceneObject* root : Scene::Roots()) {
      if (root->Name() == "PooledObjects") root->Destroy();
    }
    RunFrames();
    return TheEngine().TakeCensus();
  }
};

TEST_F(TeardownTest, ALevelTornDownAtAnyMomentLeavesNothingBehind) {
  constexpr int kWholeBattle = 60 * 20;
  // The first battle makes the prototypes and the services that stay.
  ASSERT_FALSE(PlayAndTearDown(kWholeBattle));
  RunSeconds(5);
  const Census baseline = TheEngine().TakeCensus();

  // A stride that is prime to the 12 frames of a turn and the 6 in which physics and frames come round.
  constexpr int kStride = 7;
  for (int frames = 1; PlayAndTearDown(frames); frames += kStride) {
    ASSERT_EQ(_census, baseline) << "torn down after " << frames << " frames";
  }
}

}  // namespace
}  // namespace battle
