/*
 * Moves pins between a list of those in use and a pool of idle ones. The start of a fight that
 * involves the player binds a pooled pin to the two walls; the end of the fight, the loss of a
 * wall or the disabling of this component sends it back. Each update drops pins whose walls are
 * gone before it touches the rest, because placing a pin dereferences its walls.
 */
#include "app_shell/hud/combat_indicator_controller.h"

#include <utility>

#include "app_shell/hud/combat_indicator.h"
#include "app_shell/hud/deferred_switch.h"
#include "battle/fights/combat_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/territory/wall_danger.h"
#include "game_data/value_sets.h"

namespace app_shell {

using battle::CityWall;
using battle::CombatController;
using Switch = DeferredSwitch<CombatIndicatorController>;

void CombatIndicatorController::Toggle(bool toggle) { Switch::Toggle(toggle); }

void CombatIndicatorController::DoAfterInitialized(Action action) { Switch::DoAfterInitialized(std::move(action)); }

void CombatIndicatorController::ReleaseIndicators(const auto& shouldGo) {
  // The predicate runs exactly once for each element, so it can do the release itself: a pin
  // enters the pool a single time as it leaves the list.
  std::erase_if(_indicators, [&](const Ref<CombatIndicator>& indicator) {
    if (!shouldGo(*indicator)) return false;
    indicator->Object().SetActive(false);
    indicator->Dispose();
    _indicatorPool.push_back(indicator);
    return true;
  });
}

void CombatIndicatorController::Awake() {
  constexpr int kReadyIndicators = 3;
  Switch::Connect(*this, &CombatIndicatorController::_indicatorEnabled);
  CreateIndicator(kReadyIndicators);
}

void CombatIndicatorController::OnEnable() {
  BaseGameBehaviour::OnEnable();
  CombatController::CombatStarted().Add(this, &CombatIndicatorController::OnCombatStarted);
  CombatController::CombatEnded().Add(this, &CombatIndicatorController::OnCombatEnded);
}

void CombatIndicatorController::OnDisable() {
  BaseGameBehaviour::OnDisable();
  // The end of a fight goes unheard while the subscriptions are off, so no pin may stay bound.
  ReleaseIndicators([](const CombatIndicator&) { return true; });
  CombatController::CombatStarted().RemoveAll(this);
  CombatController::CombatEnded().RemoveAll(this);
}

void CombatIndicatorController::OnDestroy() { Switch::Disconnect(); }

void CombatIndicatorController::OnUpdate() {
  // A restart can take the level away from under the HUD.
  ReleaseIndicators([](const CombatIndicator& indicator) { return !indicator.PlayerWall() || !indicator.OtherWall(); });
  const RectTransform& area = *Object().Get<RectTransform>();
  for (const Ref<CombatIndicator>& indicator : _indicators) UpdateIndicator(*indicator, area);
}

void CombatIndicatorController::UpdateIndicator(CombatIndicator& indicator, const RectTransform& area) const {
  // A wall that creeps inward with no enemy in sight looks like a fault.
  const bool isPushedIn = battle::InwardSpeed(*indicator.PlayerWall()) > 0;
  // A pin that fails this test is hidden below and needs no new position; when a push brings it
  // back, it is placed before it shows.
  if (!indicator.HasBeenSeen() || isPushedIn) {
    indicator.OnUpdate(area);
    const bool isInView = IsInView(indicator, area.Size());
    if (isInView) indicator.SetSeen();
    indicator.SetTappable(!isInView);
  }
  // Asked again after SetSeen, so a pin whose fight has just come into view without a push hides
  // in this same update.
  indicator.Object().SetActive(!indicator.HasBeenSeen() || isPushedIn);
}

bool CombatIndicatorController::IsInView(const CombatIndicator& indicator, Vec2 size) const {
  // The whole screen, as the rectangle would show it.
  const Vec2 position = indicator.ScreenShare() * size;
  // With a size of (800, 600) and a margin of (50, 50), a position must lie strictly between 50
  // and 750 across and between 50 and 550 up.
  const Vec2 margin = _fields.disappearOffset;
  return glm::all(glm::greaterThan(position, margin)) && glm::all(glm::lessThan(position, size - margin));
}

void CombatIndicatorController::OnCombatStarted(CityWall& attacker, CityWall& defender) {
  const bool playerAttacks = attacker.OwnerId() == game_data::kPlayerId;
  if (!_indicatorEnabled || (!playerAttacks && defender.OwnerId() != game_data::kPlayerId)) return;
  // The player's wall goes first whichever side attacked, because the inward push is measured on
  // it.
  CityWall& wall = playerAttacks ? attacker : defender;
  CityWall& otherWall = playerAttacks ? defender : attacker;
  _indicators.emplace_back(GetIndicator())->Initialize(wall, otherWall);
}

void CombatIndicatorController::OnCombatEnded(CityWall& wall) {
  if (!_indicatorEnabled) return;
  // The event names one wall, so the pins of all its contacts go, whichever side of the pair it is
  // on.
  ReleaseIndicators([&](const CombatIndicator& indicator) {
    return indicator.PlayerWall().Get() == &wall || indicator.OtherWall().Get() == &wall;
  });
}

void CombatIndicatorController::CreateIndicator(int count) {
  for (int made = 0; made < count; ++made) {
    SceneObject& indicator = _fields.indicatorTemplate->Instantiate(_fields.parent);
    indicator.SetActive(false);
    _indicatorPool.push_back(indicator.Get<CombatIndicator>());
  }
}

CombatIndicator& CombatIndicatorController::GetIndicator() {
  // Keeps the front below valid: with the three ready pins in use, a fourth contact makes a fourth
  // pin.
  if (_indicatorPool.empty()) CreateIndicator(1);
  CombatIndicator& indicator = *_indicatorPool.front();
  _indicatorPool.erase(_indicatorPool.begin());
  indicator.Object().SetActive(true);
  return indicator;
}

}  // namespace app_shell
