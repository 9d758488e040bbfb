#pragma once

#include <string>

#include "app_shell/tutorial/steps/base_tutorial.h"

namespace app_shell {

/// Waits for the player to pick a unit up.
class CollectTutorial final : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    float tutorialYPosition = 0;
    std::string kingSpeech;
  };

  explicit CollectTutorial(Fields fields) : BaseTutorial(fields.step), _fields(std::move(fields)) {}

 private:
  Routine Execute() override;

  Fields _fields;
};

}  // namespace app_shell
