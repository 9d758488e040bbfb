#pragma once

#include "battle/layer.h"
#include "battle/sides/has_owner.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace battle {

/// Gold a second that every side earns without any quarry, after that many permanent upgrades.
float BaseIncome(int permanentUpgradeLevel);

/// One side's gold, which lives in the player data, and its income while a battle runs.
class EconomyController final : public Component, public IHasOwner {
 public:
  /// Raised by each tick that paid.
  Event<>& IncomeEarned() { return _incomeEarned; }

  float CurrencyAmount() const;
  void SetCurrencyAmount(float amount);

  int StoneAreaCount() const;
  /// Gold for each tick.
  float IncomeAmount() const { return _baseIncome + _stoneAreaBonus * static_cast<float>(StoneAreaCount()); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnSessionStarted();
  void OnSessionEnded() { _passiveIncome.Stop(); }
  Routine PassiveIncome();
  void PayIncome();

  Event<> _incomeEarned;
  RoutineHandle _passiveIncome;
  /// Gold a tick for each quarry. Without any, the side earns nothing at all.
  float _stoneAreaBonus = 0;
  float _baseIncome = 0;
};

}  // namespace battle
