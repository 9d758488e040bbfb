#pragma once

#include "app_shell/tutorial/steps/base_tutorial.h"

namespace app_shell {

/// Has the player set a wall in motion, speeds it up, and ends when an area is captured.
class AreaTutorial final : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    Ref<battle::CityWall> cityWall;
    /// Stands out of sight, and belongs to no side.
    Ref<battle::PusherBehaviour> pusherToAdd;
  };

  explicit AreaTutorial(Fields fields) : BaseTutorial(fields.step), _fields(fields) {}

 private:
  Routine Execute() override;
  Routine HelpWall();

  Fields _fields;
  bool _isCaptured = false;
};

}  // namespace app_shell
