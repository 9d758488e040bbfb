#pragma once

#include <span>
#include <vector>

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "foundation/update/base_game_behaviour.h"

namespace battle {
class CityWall;
}  // namespace battle

namespace app_shell {

class CombatIndicator;

/// Keeps a pin for each contact of a fight of the player's, until the fight is over. A pin shows until the contact has
/// been in view once, and again whenever the enemy pushes the player's wall in: then it hovers over the contact, or
/// waits at the edge of its object's rectangle while the contact is out of view.
class CombatIndicatorController final : public foundation::BaseGameBehaviour {
 public:
  struct Fields {
    Ref<Template> indicatorTemplate;
    /// Of the pins. It covers this object's rectangle.
    Ref<SceneObject> parent;
    /// A fight this far inside the screen, with the screen shrunk to the rectangle, is in view.
    Vec2 disappearOffset{1, 1};
  };

  explicit CombatIndicatorController(Fields fields) : _fields(fields) {}

  /// Whether fights are followed; off at first. Pins on show stay. The call waits for the controller to wake.
  static void Toggle(bool toggle);
  static void DoAfterInitialized(Action action);

  /// Those of the fights that go on, oldest first, hidden or not.
  std::span<const Ref<CombatIndicator>> Indicators() const { return _indicators; }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void OnCombatStarted(battle::CityWall& attacker, battle::CityWall& defender);
  void OnCombatEnded(battle::CityWall& wall);
  void UpdateIndicator(CombatIndicator& indicator, const RectTransform& area) const;
  bool IsInView(const CombatIndicator& indicator, Vec2 size) const;

  void CreateIndicator(int count);
  CombatIndicator& GetIndicator();
  void ReleaseIndicators(const auto& shouldGo);

  Fields _fields;
  std::vector<Ref<CombatIndicator>> _indicators;
  std::vector<Ref<CombatIndicator>> _indicatorPool;
  bool _indicatorEnabled = false;
};

}  // namespace app_shell
