#include "app_shell/tutorial/steps/collect_tutorial.h"

namespace app_shell {

Routine CollectTutorial::Execute() {
  SetKingSpeech(_fields.kingSpeech);
  ToggleCollector(true);
  ShowHint({.type = TutorialType::CollectUnit, .yPos = _fields.tutorialYPosition, .aim = [this] {
              return PickUpPoint(Player());
            }});
  co_await Until([this] { return Player().HasCollectedUnits(); });
  SetKingSpeech({});  // His bubble would hide the wall that the units are for.
}

}  // namespace app_shell
