#pragma once

#include "engine/core/event.h"
#include "foundation/core/singleton_behaviour.h"

namespace foundation {

/// A channel of `UpdateManager`. The middle two are crossed, and the battle camera relies on that.
enum class UpdateType {
  /// Once a frame.
  Update = 0,
  /// Once a frame, after all updates; not on the physics step.
  FixedUpdate = 1,
  /// On each physics step.
  LateUpdate = 2,
  /// Once for each turn of the battle.
  EconomyUpdate = 3,
};

/// Takes the engine's frame hooks once and relays them to all who have registered, in that order.
class UpdateManager final : public SingletonBehaviour<UpdateManager> {
 public:
  /// `Register(UpdateType::Update, this, &Sign::Face)`; the same three undo it.
  template <class T, class Method>
  static void Register(UpdateType type, T* owner, Method method) {
    if (Event<>* channel = Channel(type)) channel->Add(owner, method);
  }

  template <class Method>
  static void UnRegister(UpdateType type, Lifetime owner, Method method) {
    if (Event<>* channel = Channel(type)) channel->Remove(owner, method);
  }

  static Event<>& UpdateEvent() { return *Channel(UpdateType::Update); }
  static Event<>& FixedUpdateEvent() { return *Channel(UpdateType::FixedUpdate); }
  static Event<>& LateUpdateEvent() { return *Channel(UpdateType::LateUpdate); }
  static Event<>& TurnUpdateEvent() { return *Channel(UpdateType::EconomyUpdate); }

  /// The switch of all four channels. Off until the component wakes.
  static bool IsEnabled();
  static void Enable();
  static void Disable();

  static void TriggerTurnUpdate();
  /// The turns relayed so far, modulo 10000.
  static int TurnCounter();

 private:
  /// Null for a value that names no channel.
  static Event<>* Channel(UpdateType type);
  static void Relay(UpdateType type);
  static void TurnUpdate();

  void Awake() override;
  void Update() override { Relay(UpdateType::Update); }
  void LateUpdate() override { Relay(UpdateType::FixedUpdate); }
  void FixedUpdate() override { Relay(UpdateType::LateUpdate); }
};

}  // namespace foundation
