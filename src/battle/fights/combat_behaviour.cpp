/*
 * Keeps the walls on both sides of a fight and moves them by the difference in their push power.
 * TakeTurn works out a motion and stores it, and OnUpdate applies it to the walls until the next
 * turn. Walls are told when they enter and leave, and the end of the fight is announced to
 * listeners, who can then dispose of it for reuse.
 */
#include "battle/fights/combat_behaviour.h"

#include <algorithm>
#include <cmath>

#include "battle/feedback/haptic_controller.h"
#include "battle/sides/has_owner.h"
#include "battle/territory/city_wall.h"

namespace battle {
namespace {

using Walls = std::span<const Ref<CityWall>>;

bool Holds(Walls walls, const CityWall& wall) {
  return std::ranges::find(walls, &wall, &Ref<CityWall>::Get) != walls.end();
}

float Sum(Walls walls, float (CityWall::*measure)() const) {
  float sum = 0;
  for (const Ref<CityWall>& wall : walls) sum += (*wall.*measure)();
  return sum;
}

}  // namespace

float FightMotion(float attack, float defence, float totalLength) {
  constexpr float kStalemate = 0.1f;
  const float lead = attack - defence;
  // A lead below 0.1 either way counts as a draw and gives no motion. Beyond that the total length
  // divides the lead, so it must not be zero.
  return std::abs(lead) < kStalemate ? 0.0f : lead / totalLength;
}

void CombatBehaviour::Initialize(CityWall& attacker, CityWall& defender) {
  _isActive = true;
  Add(attacker, CombatSide::Attacker);
  Add(defender, CombatSide::Defender);
  VibrateInCombat(attacker.OwnerId(), defender.OwnerId());
}

void CombatBehaviour::Dispose() {
  _isActive = false;
  _attackers.clear();
  _defenders.clear();
  // A reused fight stands still until its first turn, instead of moving at the speed of the last
  // one.
  _attackerPower = 0;
}

bool CombatBehaviour::Contains(const CityWall& wall) const {
  return Holds(_attackers, wall) || Holds(_defenders, wall);
}

// No check for a wall that is already listed, so the caller has to make sure that it is not.
void CombatBehaviour::Add(CityWall& wall, CombatSide side) {
  wall.OnCombatStart();
  (side == CombatSide::Attacker ? _attackers : _defenders).emplace_back(wall);
}

void CombatBehaviour::AddToEnemySide(const CityWall& wallToCheck, CityWall& wallToAdd) {
  if (Contains(wallToCheck)) {
    Add(wallToAdd, Holds(_attackers, wallToCheck) ? CombatSide::Defender : CombatSide::Attacker);
  }
}

void CombatBehaviour::Remove(CityWall& wall) {
  std::erase(_attackers, &wall);
  std::erase(_defenders, &wall);
  // End reaches only the walls still listed, so the removed one gets its own call below.
  if (_attackers.size() + _defenders.size() < 2) End();
  wall.OnCombatEnd();
}

void CombatBehaviour::End() {
  for (const Ref<CityWall>& wall : _attackers) wall->OnCombatEnd();
  for (const Ref<CityWall>& wall : _defenders) wall->OnCombatEnd();
  // Raised last, because a listener may dispose of the fight, which empties the lists walked
  // above.
  _ended.Invoke(*this);
}

void CombatBehaviour::TakeTurn() {
  // Attackers of power 4 and 2 against a defender of 3, with weights that sum to 6, move at (6 -
  // 3) / 6 = 0.5, and the defender at -0.5.
  _attackerPower = FightMotion(Sum(_attackers, &CityWall::PusherPower), Sum(_defenders, &CityWall::PusherPower),
                               Sum(_attackers, &CityWall::Weight) + Sum(_defenders, &CityWall::Weight));
}

void CombatBehaviour::OnUpdate() {
  for (const Ref<CityWall>& wall : _attackers) wall->SetMotion(_attackerPower);
  for (const Ref<CityWall>& wall : _defenders) wall->SetMotion(-_attackerPower);
}

void CombatBehaviour::VibrateInCombat(int attackerId, int defenderId) {
  if (attackerId == kPlayerId || defenderId == kPlayerId) HapticController::Instance()->StartMediumHaptic();
}

}  // namespace battle
