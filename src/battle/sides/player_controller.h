#pragma once

#include <string>
#include <utility>

#include "battle/sides/actor_controller.h"
#include "battle/sides/has_owner.h"

namespace battle {

/// The side that the finger plays. It shares the finger out between its hand and the battle camera.
class PlayerController : public ActorController {
 public:
  explicit PlayerController(Fields fields) : ActorController(std::move(fields)) {}

  bool IsPlayer() const final { return true; }
  int Id() const final { return kPlayerId; }
  std::string Name() const final { return "YOU"; }

  bool HasCollectedUnits() const { return CollectedUnitCount() > 0; }
  int CollectedUnitCount() const;
  /// What the hand last aimed at.
  Ref<IPushable> TutorialNearestPushable() const;

 protected:
  void OnSessionStarted() override;
  void OnSessionEnded(bool success) override;
  /// Not behind a popup: the player is to see it.
  void Fall() override;

 private:
  void OnUpdate() override;
};

}  // namespace battle
