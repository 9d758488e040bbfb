#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "game_data/value_sets.h"

namespace game_data {

struct UnitStat {
  UnitStatType statType = UnitStatType::Health;
  /// The stat's key in the in-battle table.
  std::string dataKey{};
  /// Whether the unit popup lists it.
  bool showInCharacterUI = false;
};

/// A kind of unit: under which keys a side keeps its numbers. Two are the same kind if they are the same object.
struct UnitData {
  /// The key of the number of units that a side starts with.
  std::string InitialCountKey() const { return "Start" + name; }
  /// Of the first stat of that type; empty when there is none.
  std::string_view GetStatKey(UnitStatType type) const;
  bool HasStatType(UnitStatType type) const;

  /// Names each key after the kind and the stat, as in "GiantHealth". With `autoComplete`, those that the in-battle
  /// table lacks are added to it.
  void SetKeys(bool autoComplete = false);

  std::string name;
  Asset<Sprite> icon{};
  std::vector<UnitStat> stats{};
};

}  // namespace game_data
