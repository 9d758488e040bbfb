#pragma once

#include "app_shell/tutorial/gliding_hand.h"
#include "app_shell/tutorial/steps/base_tutorial.h"

namespace app_shell {

/// Has the player carry an archer to a wall that runs north and south.
class ArcherTutorial final : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    Ref<battle::CityWall> cityWall;
    Ref<GlidingHand> customHand;
    /// Given to a player who has no archer left.
    Ref<Template> unitToSpawn;
    /// The archer first walks there, out of the crowd at the door: a hand takes only the kind that it touches first.
    Ref<SceneObject> musterPoint;
  };

  explicit ArcherTutorial(Fields fields) : BaseTutorial(fields.step), _fields(fields) {}

  void Dispose() override;

 private:
  Routine Execute() override;
  Routine Guide();
  void FindArchers() const;
  void Muster() const;
  bool IsArcherAtWall() const;
  Vec2 ArcherPoint() const;

  Fields _fields;
};

}  // namespace app_shell
