/*
 * Gives two menu popups parameter types of their own, adding nothing to PopupParams.
 */
#pragma once

#include "app_shell/navigation/content_params.h"

namespace app_shell {

struct MapPopupParams : PopupParams {
  using PopupParams::PopupParams;
};

struct OutOfGameUpgradesPopupParams : PopupParams {
  using PopupParams::PopupParams;
};

}  // namespace app_shell
