/*
 * Declares the builder that fills the root of the settings popup.
 */
#pragma once

#include "app_shell/navigation/popup_view.h"
#include "content/layer.h"

namespace content {

app_shell::PopupView& BuildSettingsPopup(SceneObject& root);

}  // namespace content
