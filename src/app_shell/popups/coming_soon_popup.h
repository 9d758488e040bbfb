#pragma once

#include <string_view>

#include "app_shell/navigation/popup_view.h"

namespace app_shell {

/// What the menu's locked button has to say.
class ComingSoonPopup final : public PopupView {
 public:
  static constexpr std::string_view kContentType = "ComingSoonPopup";

  using PopupView::PopupView;
};

}  // namespace app_shell
