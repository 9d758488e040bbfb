#pragma once

#include "app_shell/tutorial/steps/move_units_tutorial.h"

namespace app_shell {

/// Shows the opponent drawing near, and has the player push the castle away from it.
class CastleMoveTutorial final : public MoveUnitsTutorial {
 public:
  struct Fields {
    /// Without a wall.
    MoveUnitsTutorial::Fields move;
    Ref<SceneObject> castleCamPosition;
    /// The side to drop units at.
    Ref<battle::CastleWall> castleWall;
  };

  explicit CastleMoveTutorial(Fields fields)
      : MoveUnitsTutorial(fields.move), _castleCamPosition(fields.castleCamPosition), _castleWall(fields.castleWall) {}

  void Dispose() override;

 private:
  Routine Execute() override;
  Routine Introduce();

  Ref<SceneObject> _castleCamPosition;
  Ref<battle::CastleWall> _castleWall;
};

}  // namespace app_shell
