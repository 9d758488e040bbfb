/*
 * Plays battles on the virtual host and checks their sound in two ways: by the names and pitches
 * that the speaker logs, and by the mixed samples that a recorder behind the speaker collects. The
 * tests act through the finger, spawned units and direct defeats, then let the battle run until
 * the sounds follow. The fixture links the recorder to the speaker for the length of each test.
 */
#include "content/sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "battle/battle_test.h"
#include "battle/loot/loot_box_behaviour.h"
#include "battle/loot/lootbox_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"
#include "content/models/model_parts.h"
#include "content/music.h"
#include "engine/audio/audio.h"
#include "game_data/models/data_assets.h"
#include "host/mixer.h"
#include "support/sound_recorder.h"

namespace battle {
namespace {

using enum CardinalDirection;

/// The player's ring reaches from -9 to 9 on x and from -25 to -7 on z, side 1's from 7 to 25 on z, and side 2's
/// from 23 to 41 on x.
class SoundsTest : public BattleTest {
 protected:
  SoundsTest() { _host.speaker.next = &_recorder; }
  // The recorder is a member of this class and is destroyed before the base's host, so the speaker
  // must let go of it first.
  ~SoundsTest() override { _host.speaker.next = nullptr; }

  // Searches everything logged since the start of the test, so a sound that also played earlier is
  // found at once.
  bool HasPlayed(std::string_view sound) const {
    return std::ranges::find(_host.speaker.played, sound, &virtual_host::VirtualSpeaker::Played::name) !=
           _host.speaker.played.end();
  }

  Ref<LootBoxBehaviour> DropCrate(Vec3 fromCastle) {
    const Vec3 place = Side(kPlayerId).Object().Position() + fromCastle;
    return LootboxController::SpawnBox(kPlayerId, place, game_data::DataAssets::Rewards("Tutorial")->data[0]);
  }

  void Tap(const LootBoxBehaviour& crate) { _finger.Tap(OnScreen(crate.Object().Position() + kUp)); }

  test_support::SoundRecorder _recorder{_host.clock};
};

TEST_F(SoundsTest, EachMomentOfTheBattlePlaysItsSound) {
  // A gold pile between the first two rings, and one before the third.
  LoadLevel(fmt::format(
      R"({{"areas": [{{"type": "Gold", "position": [0, -3]}}, {{"type": "Gold", "position": [32, -3]}}], {})",
      kThreeSides.substr(1)));
  StartEmptyBattle();
  const auto units = SpawnUnits(kPlayerId, 8, Side(kPlayerId).Object().Position() + Vec3(0, 0, 4));
  const CityWall& north = Wall(kPlayerId, North);
  // The order of the list matters, since a moment with an empty act waits for the effects of those
  // above it.
  struct Moment {
    std::string_view sound;
    std::function<void()> act;
  };
  // Each is awaited in turn. Those that do nothing follow from what went before.
  const std::vector<Moment> moments{
      {"UnitPickedUp", [&] { Sweep(units); }},
      {"UnitsDropped", [&] { DropAt(north.Center() - north.PushDirection() * 1.5f); }},
      {"WallMoving", [] {}},
      {"AreaTaken", [] {}},
      {"WallClash", [] {}},
      {"FightHit", [] {}},
      {"ArrowLoosed",
       [] {
         const Vec3 castle = Side(kPlayerId).Object().Position();
         // The archer gets two opponents 5 units away, a distance at which it has to shoot to
         // reach them.
         SpawnUnits(kPlayerId, 1, castle + Vec3(-5, 0, 0), game_data::UnitTypes::Archer);
         SpawnUnits(1, 2, castle + Vec3(-5, 0, 5));
       }},
      {"ArrowLanded", [] {}},
      {"OpponentWallMoving", [] { PlacePushers(2, North, 6); }},
      {"OpponentAreaTaken", [] {}},
      {"UnitFell",
       [&] { SpawnUnits(kPlayerId, 1, Side(kPlayerId).Object().Position() + Vec3(3, 0, 0))[0]->TakeDamage(1e6f); }},
      {"CrateOpening", [&] { Tap(*DropCrate({4, 0, 0})); }},
      {"OpponentCastleFalling", [] { Side(1).Defeat(); }},
      {"CastleFalling", [] { Side(kPlayerId).Defeat(); }},
  };
  for (const Moment& moment : moments) {
    moment.act();
    // Each sound has 60 seconds to come. A miss is reported by name and the later moments still
    // run.
    EXPECT_TRUE(RunUntil([&] { return HasPlayed(moment.sound); }, 60)) << moment.sound;
  }
}

TEST_F(SoundsTest, ThePickUpClimbsAsTheBunchGrows) {
  StartEmptyBattle();
  // Apart, so that each is picked up on its own.
  std::vector<Ref<UnitBehaviour>> units;
  for (int index = 0; index < 6; ++index) {
    // The six stand in a row at x from -6 to 6.5, 2.5 apart, which keeps them inside the ring.
    const Vec3 place = Side(kPlayerId).Object().Position() + Vec3(-6.0f + 2.5f * static_cast<float>(index), 0, 5);
    units.push_back(SpawnUnits(kPlayerId, 1, place)[0]);
  }
  for (const Ref<UnitBehaviour>& unit : units) {
    Sweep(std::span(&unit, 1));
    RunSeconds(0.2);
  }
  std::vector<float> pitches;
  for (const auto& played : _host.speaker.played) {
    if (played.name == "UnitPickedUp") pitches.push_back(played.pitch);
  }
  // Two that the hand takes in one frame are one pick-up for the ear.
  ASSERT_GE(pitches.size(), 3);
  EXPECT_EQ(pitches.front(), 1);
  // Sorting by less_equal also rejects equal neighbours, so the pitch must rise strictly: 1, 1.1,
  // 1.1 would fail.
  EXPECT_TRUE(std::ranges::is_sorted(pitches, std::less_equal<>())) << testing::PrintToString(pitches);
  EXPECT_GT(pitches.back(), 1.1f);
}

TEST_F(SoundsTest, ACrowdedBattleStaysBelowTheLimitersKnee) {
  LoadLevel(fmt::format(
      R"({{"areas": [{{"type": "Gold", "position": [0, -3]}}, {{"type": "Stone", "position": [14, -20]}}], {})",
      kThreeSides.substr(1)));
  StartBattle();
  // Beneath it all, the music that the shell plays.
  Audio::PlayMusic(content::BattleMusic());
  for (const CardinalDirection direction : {North, East}) PlacePushers(kPlayerId, direction, 12);
  const Vec3 castle = Side(kPlayerId).Object().Position();
  SpawnUnits(kPlayerId, 3, castle + Vec3(-5, 0, 0), game_data::UnitTypes::Archer);
  SpawnUnits(1, 6, castle + Vec3(-5, 0, 5));
  // Eight rounds of six units go to the west and south walls in turn, four bunches to each, while
  // the pushers work at the other two. A crate is opened in every round to add to the noise.
  for (int round = 0; round < 8; ++round) {
    Sweep(SpawnUnits(kPlayerId, 6, castle + Vec3(-3, 0, 3)));
    const CityWall& wall = Wall(kPlayerId, round % 2 == 0 ? West : South);
    DropAt(wall.Center() - wall.PushDirection() * 1.5f);
    Tap(*DropCrate({4, 0, 4}));
  }
  // The peak means little unless the fight and the capture are part of the mix.
  ASSERT_TRUE(RunUntil([&] { return HasPlayed("WallClash") && HasPlayed("AreaTaken"); }, 30));
  Tap(*DropCrate({-4, 0, 4}));
  Side(1).Defeat();
  Side(2).Defeat();
  // And the jingle, as the shell plays it soon after.
  RunSeconds(0.9);
  Audio::Play(content::Shared<content::Victory>());
  RunSeconds(3);

  const std::span<const float> mix = _recorder.Samples();
  const auto magnitude = [](float sample) { return std::abs(sample); };
  // Samples swing both ways, so the largest is sought by magnitude: -0.8 counts for more than 0.5.
  // max returns the sample itself with its sign, hence the second use of magnitude.
  EXPECT_LE(magnitude(std::ranges::max(mix, {}, magnitude)), host::Mixer::kKnee);
}

}  // namespace
}  // namespace battle
