#pragma once

#include <utility>
#include <vector>

#include "battle/loot/loot_box_behaviour.h"
#include "engine/core/random.h"
#include "playtest/layer.h"
#include "playtest/playtest.h"

namespace playtest {

/// A first-timer's limits, written down so that they cannot drift. It goes by what is on the screen alone, acts only
/// through touches, and aims once and looks once: it carries its units straight to a wall of its own ring and lets go.
class Novice {
 public:
  explicit Novice(RandomStream& random) : _random(random) {}

  /// One gesture, after a pause for thought.
  void Act(Playtest& test);

 private:
  bool BringCastleBack(Playtest& test);
  bool OpenCrate(Playtest& test);
  bool Carry(Playtest& test);

  RandomStream& _random;
  /// When each crate was first seen.
  std::vector<std::pair<Ref<battle::LootBoxBehaviour>, double>> _crates;
};

}  // namespace playtest
