/*
 * Starts fights when walls touch, lets others join them and takes out the walls of a defeated
 * side. Each fight is owned by either the active list or the pool, and moves between the two. A
 * fight that ends is emptied at once but stays in the active list until ClearEndedCombats runs.
 * TakeTurn sets the motion that OnUpdate then applies, so a new fight does not move its walls
 * before its first turn.
 */
#include "battle/fights/combat_controller.h"

#include <algorithm>
#include <span>
#include <utility>

#include "battle/sides/actor_controller.h"
#include "battle/territory/city_wall.h"
#include "engine/core/class_state.h"

namespace battle {
namespace {

constexpr int kInitialPoolSize = 5;

struct State {
  Event<CityWall&, CityWall&> combatStarted;
  Event<CityWall&> combatEnded;
};

Ref<CityWall> FirstWallOf(int ownerId, std::span<const Ref<CityWall>> walls) {
  // An owner without a wall on this side yields null.
  const auto found = std::ranges::find(walls, ownerId, [](const auto& wall) { return wall->OwnerId(); });
  return found != walls.end() ? *found : nullptr;
}

}  // namespace

CombatController::CombatController() {
  CreatePool(kInitialPoolSize);
  ActorController::EnemyHit().Add(this, &CombatController::CreateCombat);
  ActorController::Defeated().Add(this, &CombatController::OnActorDefeated);
}

Event<CityWall&, CityWall&>& CombatController::CombatStarted() { return ClassState<State>().combatStarted; }

Event<CityWall&>& CombatController::CombatEnded() { return ClassState<State>().combatEnded; }

void CombatController::TakeTurn() {
  for (const auto& combat : _activeCombats) combat->TakeTurn();
}

void CombatController::OnUpdate() {
  for (const auto& combat : _activeCombats) combat->OnUpdate();
}

void CombatController::CreatePool(int count) {
  for (int made = 0; made < count; ++made) {
    CombatBehaviour& combat = *_combatPool.emplace_back(std::make_unique<CombatBehaviour>());
    // Only empties the fight. It can end while OnActorDefeated walks the active list, and moving
    // it to the pool here would disturb that loop.
    combat.Ended().Add(this, [](CombatBehaviour& ended) { ended.Dispose(); });
  }
}

void CombatController::CreateCombat(CityWall& attacker, CityWall& defender) {
  CombatBehaviour* attackersCombat = GetCombatByWall(attacker);
  CombatBehaviour* defendersCombat = GetCombatByWall(defender);
  // Covers repeated contacts of the same pair, which raise no new event. It also keeps a wall from
  // being in two fights.
  if (attackersCombat != nullptr && defendersCombat != nullptr) return;

  if (attackersCombat != nullptr) {
    attackersCombat->AddToEnemySide(attacker, defender);
  } else if (defendersCombat != nullptr) {
    // The newcomer joins against the wall it touched. If A attacks B and D then runs into B, D
    // becomes an attacker beside A.
    defendersCombat->AddToEnemySide(defender, attacker);
  } else {
    GetNewCombat().Initialize(attacker, defender);
  }
  CombatStarted().Invoke(attacker, defender);
}

CombatBehaviour* CombatController::GetCombatByWall(const CityWall& wall) const {
  // The first match is enough, because CreateCombat adds a wall only when no active fight holds
  // it.
  const auto found = std::ranges::find_if(_activeCombats, [&](const auto& combat) { return combat->Contains(wall); });
  return found != _activeCombats.end() ? found->get() : nullptr;
}

CombatBehaviour& CombatController::GetNewCombat() {
  // The pool grows by one when it runs out, so the number of fights has no upper limit.
  if (_combatPool.empty()) CreatePool(1);
  _activeCombats.push_back(std::move(_combatPool.front()));
  _combatPool.erase(_combatPool.begin());
  return *_activeCombats.back();
}

void CombatController::OnActorDefeated(ActorController& actor) {
  for (const auto& combat : _activeCombats) {
    // Both walls are looked up before the first is removed, and held by their own references, so
    // they outlast the lists that a removal can empty.
    for (const Ref<CityWall>& wall :
         {FirstWallOf(actor.Id(), combat->Attackers()), FirstWallOf(actor.Id(), combat->Defenders())}) {
      if (!wall) continue;
      combat->Remove(*wall);
      CombatEnded().Invoke(*wall);
    }
  }
  // Has to wait until the loop is over, since it erases from the list that the loop walks.
  ClearEndedCombats();
}

void CombatController::ClearEndedCombats() {
  for (auto& combat : _activeCombats) {
    // The move leaves a null entry behind, which the erase below takes out. Fights that go on keep
    // their order.
    if (!combat->IsActive()) _combatPool.push_back(std::move(combat));
  }
  std::erase(_activeCombats, nullptr);
}

}  // namespace battle
