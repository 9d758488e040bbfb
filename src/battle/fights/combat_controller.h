#pragma once

#include <memory>
#include <vector>

#include "battle/fights/combat_behaviour.h"
#include "battle/layer.h"
#include "engine/core/event.h"

namespace battle {

class ActorController;
class CityWall;

/// The fights of one battle. One begins when the walls of two sides meet, and ends only with a side's defeat.
class CombatController final : public Owner {
 public:
  CombatController();

  /// Raised with the two walls of a contact that began a fight or joined one.
  static Event<CityWall&, CityWall&>& CombatStarted();
  /// Raised for each wall of a defeated side that is taken out of a fight.
  static Event<CityWall&>& CombatEnded();

  void TakeTurn();
  void OnUpdate();

 private:
  using Combats = std::vector<std::unique_ptr<CombatBehaviour>>;

  void CreatePool(int count);
  void CreateCombat(CityWall& attacker, CityWall& defender);
  CombatBehaviour* GetCombatByWall(const CityWall& wall) const;
  CombatBehaviour& GetNewCombat();
  void OnActorDefeated(ActorController& actor);
  void ClearEndedCombats();

  /// In the order in which they began.
  Combats _activeCombats;
  Combats _combatPool;
};

}  // namespace battle
