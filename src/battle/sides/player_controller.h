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
  /// A point beside the castle is measured from the line of its side, as a wall is measured from its own line: the
  /// player aims by eye, and sees the castle's side, not its centre. The nearer of the two takes the drop.
  Ref<IPushable> GetNearestPushable(Vec3 currentPosition) const override;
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
