/*
 * Switches a map point between its icons and writes its level number.
 */
#include "app_shell/popups/map_point_element.h"

#include <string>

namespace app_shell {

void MapPointElement::Initialize(int level) const { _fields.levelText->SetText(std::to_string(level)); }

void MapPointElement::SetCurrent(bool isCurrent) const {
  _fields.currentLevelIcon->SetActive(isCurrent);
  _fields.levelIcon->SetActive(!isCurrent);
}

// False turns on both other icons, so SetCurrent has to follow to pick one; true needs no such
// call.
void MapPointElement::SetDefeated(bool isDefeated) const {
  _fields.defeatedIcon->SetActive(isDefeated);
  _fields.currentLevelIcon->SetActive(!isDefeated);
  _fields.levelIcon->SetActive(!isDefeated);
}

}  // namespace app_shell
