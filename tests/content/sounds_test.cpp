#include "content/sounds.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include <gmock/gmock.h>

#include "host/mixer.h"

namespace content {
namespace {

float Peak(const Sound& sound) {
  float peak = 0;
  for (const float sample : sound->Samples()) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Sounds, EachIsShortAndSilentAtBothEndsAndTheMoreOftenItComesTheSofterItIs) {
  // From those that come many times a second to those that come once a battle.
  const std::vector<std::vector<Sound>> tiers{
      {ButtonClick(), UnitPickedUp(), CoinTick()},
      {UnitsDropped(), WallMoving(), WallClash()},
      {AreaTaken(), CrateOpening(), Purchase(), CastleFalling(), Victory(), Defeat()},
  };
  size_t voices = 0;
  for (const std::vector<Sound>& tier : tiers) {
    for (const Sound& sound : tier) {
      voices += static_cast<size_t>(sound->Limits().voices);
      const std::span<const float> samples = sound->Samples();
      EXPECT_EQ(samples.front(), 0) << sound->Name();
      EXPECT_NEAR(samples.back(), 0, 1e-3) << sound->Name();
      EXPECT_LE(sound->Seconds(), 1.5f) << sound->Name();
      EXPECT_LT(Peak(sound), 0.6f) << sound->Name() << " leaves the others no room";
    }
  }
  EXPECT_LE(voices, host::Mixer::kVoices) << "a crowd would cut sounds off";
  for (size_t tier = 1; tier < tiers.size(); ++tier) {
    const Sound& loudest = std::ranges::max(tiers[tier - 1], {}, Peak);
    const Sound& softest = std::ranges::min(tiers[tier], {}, Peak);
    EXPECT_LT(Peak(loudest), Peak(softest)) << loudest->Name() << " and " << softest->Name();
  }
}

}  // namespace
}  // namespace content
