#pragma once

#include "battle/battle_test.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "battle/units/pusher_behaviour.h"
#include "battle/units/unit_anims_controller.h"
#include "foundation/pool/tal_object_pool_manager.h"

namespace battle {

/// A running duel whose only units are those that the test puts on exact spots.
class PlacedUnitsTest : public BattleTest {
 protected:
  using UnitTypes = game_data::UnitTypes;

  static constexpr int kEnemyId = 1;
  /// The player's castle. Its walls stand 9 from it.
  static constexpr Vec3 kHome{0, 0, -16};
  /// In the territory, and out of reach of the castle and of every wall.
  static constexpr Vec3 kYard = kHome + Vec3(5.5f, 0, -5.5f);
  static constexpr Vec3 kAtNorthWall = kHome + Vec3(5, 0, 7.5f);

  void SetUp() override { StartEmptyBattle(); }

  template <class Unit = PusherBehaviour>
  static Ref<Unit> Place(int id, Vec3 position, UnitTypes type = UnitTypes::Pusher) {
    const Ref<UnitBehaviour> unit = SpawnUnits(id, 1, position, type, true).front();
    unit->Object().SetPosition(position);
    return unit.As<Unit>();
  }

  static UnitCollectController& Hand(int id = kPlayerId) { return *Side(id).Collector(); }
  static CityWall& NorthWall() { return Wall(kPlayerId, CardinalDirection::North); }
  static bool IsPooled(const UnitBehaviour& unit) { return !foundation::TalObjectPoolManager::IsSpawned(unit); }
  static std::string_view ClipOf(const UnitBehaviour& unit) { return unit.AnimController().Animator().CurrentClip(); }
};

}  // namespace battle
