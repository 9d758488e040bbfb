#pragma once

#include <bitset>
#include <string>

#include "engine/scene/component.h"
#include "foundation/update/update_manager.h"

namespace foundation {

/// Base of the components that take their frame hooks from `UpdateManager`, for as long as they are enabled.
/// A hook that is not overridden is relayed once and never again, so hundreds of idle ones cost nothing.
class BaseGameBehaviour : public Component {
 public:
  /// A random-looking identifier in the hyphenated form, the same for all of the component's life.
  std::string Guid() const;

 protected:
  BaseGameBehaviour() = default;

  /// An override calls these first.
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Hook = void (BaseGameBehaviour::*)();

  /// Once a frame.
  virtual void OnUpdate() { DeclineRelay(UpdateType::Update); }
  /// Once a frame, after every `OnUpdate`; not on the physics step.
  virtual void OnFixedUpdate() { DeclineRelay(UpdateType::FixedUpdate); }
  /// On each physics step.
  virtual void OnLateUpdate() { DeclineRelay(UpdateType::LateUpdate); }

  static Hook HookOf(UpdateType type);
  void DeclineRelay(UpdateType type);

  /// By `UpdateType`.
  std::bitset<3> _declined;
};

}  // namespace foundation
