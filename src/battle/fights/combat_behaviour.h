#pragma once

#include <span>
#include <vector>

#include "battle/layer.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace battle {

class CityWall;

enum class CombatSide { Attacker = 0, Defender = 1 };

/// Speed that a fight gives the attacking walls; the defenders get its opposite.
float FightMotion(float attack, float defence, float totalLength);

/// One fight of walls: the side with more push power drives the other back. Fights are reused.
class CombatBehaviour {
 public:
  /// Raised when fewer than two walls are left.
  Event<CombatBehaviour&>& Ended() { return _ended; }

  void Initialize(CityWall& attacker, CityWall& defender);
  void Dispose();

  bool IsActive() const { return _isActive; }
  std::span<const Ref<CityWall>> Attackers() const { return _attackers; }
  std::span<const Ref<CityWall>> Defenders() const { return _defenders; }
  bool Contains(const CityWall& wall) const;

  void Add(CityWall& wall, CombatSide side);
  /// Lets `wallToAdd` fight against `wallToCheck`, if that is in this fight.
  void AddToEnemySide(const CityWall& wallToCheck, CityWall& wallToAdd);
  void Remove(CityWall& wall);
  void End();

  /// Weighs the two sides. The result holds until the next turn.
  void TakeTurn();
  /// Drives the walls.
  void OnUpdate();

 private:
  static void VibrateInCombat(int attackerId, int defenderId);

  Event<CombatBehaviour&> _ended;
  /// Both in the order of joining.
  std::vector<Ref<CityWall>> _attackers;
  std::vector<Ref<CityWall>> _defenders;
  float _attackerPower = 0;
  bool _isActive = false;
};

}  // namespace battle
