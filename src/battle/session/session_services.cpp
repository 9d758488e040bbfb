/*
 * Carries out the requests that `game_data` makes of a battle through its `BattleServices`
 * interface. Calls about a side look it up by id each time and go on to its economy or its
 * castle's spawner; texts go straight to the floating text controller. Nothing is kept between
 * calls, so they always meet the sides of the current battle.
 */
#include "battle/session/session_services.h"

#include <memory>

#include "battle/feedback/floating_text_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/sides/economy_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/units/unit_behaviour.h"
#include "game_data/battle_services.h"

namespace battle {
namespace {

// The id must belong to a side of the level: the lookup gives null for others and is dereferenced
// here. `HasSide` answers that beforehand.
ActorController& Side(int id) { return *SessionController::GetActorById(id); }

UnitSpawnController& Spawner(int id) { return *Side(id).Castle()->CastleSpawner(); }

class SessionServices final : public game_data::BattleServices {
  std::vector<int> SideIds() const override {
    std::vector<int> ids;
    for (const Ref<ActorController>& actor : SessionController::Actors()) {
      if (actor) ids.push_back(actor->Id());
    }
    return ids;
  }

  bool HasSide(int sideId) const override { return SessionController::GetActorById(sideId) != nullptr; }
  std::string SideName(int sideId) const override { return Side(sideId).Object().Name(); }

  float Gold(int sideId) const override { return Side(sideId).EconomyController()->CurrencyAmount(); }
  void SetGold(int sideId, float amount) override { Side(sideId).EconomyController()->SetCurrencyAmount(amount); }

  std::vector<game_data::UnitKind> UnitKinds(int sideId) const override {
    std::vector<game_data::UnitKind> kinds;
    for (const Ref<Template>& prefab : Spawner(sideId).UnitsToSpawn()) {
      // Type and stats are read from the template itself, so no unit is spawned for it.
      const UnitBehaviour& unit = UnitSpawnController::UnitOf(*prefab);
      kinds.push_back({unit.UnitType(), unit.Stats()});
    }
    return kinds;
  }

  // False when the spawner returns no unit.
  bool SpawnAtCastle(int sideId, game_data::UnitTypes type) override { return Spawner(sideId).Spawn(type) != nullptr; }

  void SpawnAt(int sideId, const game_data::UnitData& data, Vec3 position) override {
    Spawner(sideId).Spawn(data, position);
  }

  void ShowCurrencyText(int amount, game_data::CurrencyType currency, Vec3 position) override {
    FloatingTextController::Show(amount, currency, position);
  }

  void ShowText(std::string_view text, Color color, Vec3 position) override {
    FloatingTextController::Show(text, color, position);
  }
};

}  // namespace

// The object holds no session, so it can be installed before a battle exists.
void InstallBattleServices() { game_data::BattleServices::Install(std::make_unique<SessionServices>()); }

}  // namespace battle
