#pragma once

#include <utility>
#include <vector>

#include "battle/loot/loot_box_behaviour.h"
#include "battle/territory/city_wall.h"
#include "engine/core/random.h"
#include "playtest/layer.h"
#include "playtest/playtest.h"

namespace playtest {

/// A first-timer's limits, written down so that they cannot drift. It goes by what is on the screen alone, acts only
/// through touches, and aims once and looks once: it carries its units straight to a wall of its own ring and lets go.
class Novice {
 public:
  explicit Novice(RandomStream& random) : _random(random) {}
  virtual ~Novice() = default;
  Novice(const Novice&) = delete;
  Novice& operator=(const Novice&) = delete;

  /// One gesture, after a pause for thought.
  virtual void Act(Playtest& test);

 protected:
  /// As long as it takes to decide on the next gesture.
  void Think(Playtest& test);
  bool BringCastleBack(Playtest& test);
  bool OpenCrate(Playtest& test);
  bool Carry(Playtest& test);
  /// The wall of its own ring that the next bunch goes to: the one nearest to an area in sight that is still to be
  /// taken, or else the one that faces the nearest opponent.
  virtual Ref<battle::CityWall> Target() const;
  RandomStream& Random() { return _random; }

 private:
  RandomStream& _random;
  /// When each crate was first seen.
  std::vector<std::pair<Ref<battle::LootBoxBehaviour>, double>> _crates;
};

}  // namespace playtest
