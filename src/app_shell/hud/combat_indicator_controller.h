#pragma once

#include <span>
#include <vector>

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/scene/template.h"
#include "foundation/update/base_game_behaviour.h"

namespace battle {
class CityWall;
}  // namespace battle

namespace app_shell {

class CombatIndicator;

/// Shows a pin for each fight of the player's that begins out of view, until the fight is seen or over.
/// The pins move along the edge of its object's rectangle.
class CombatIndicatorController final : public foundation::BaseGameBehaviour {
 public:
  struct Fields {
    Ref<Template> indicatorTemplate;
    /// Of the pins. It covers this object's rectangle.
    Ref<SceneObject> parent;
    /// A pin this far inside the rectangle stands for a fight that is in view.
    Vec2 disappearOffset{1, 1};
  };

  explicit CombatIndicatorController(Fields fields) : _fields(fields) {}

  /// Whether fights are followed; off at first. Pins on show stay. The call waits for the controller to wake.
  static void Toggle(bool toggle);
  static void DoAfterInitialized(Action action);

  /// The pins on show, oldest first.
  std::span<const Ref<CombatIndicator>> Indicators() const { return _indicators; }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void OnCombatStarted(battle::CityWall& attacker, battle::CityWall& defender);
  void OnCombatEnded(battle::CityWall& wall);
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
