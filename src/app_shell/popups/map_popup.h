#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "app_shell/navigation/popup_view.h"

namespace app_shell {

class MapPointElement;

/// The main menu's map of the levels. It is set up at its first opening, and from then on follows the levels won.
class MapPopup final : public PopupView {
 public:
  struct Fields {
    PopupView::Fields popup;
    /// The last level first. Without any, it takes those below its object.
    std::vector<Ref<MapPointElement>> points;
  };

  static constexpr std::string_view kContentType = "MapPopup";

  explicit MapPopup(Fields fields) : PopupView(std::move(fields.popup)), _points(std::move(fields.points)) {}

 private:
  void Open(const std::shared_ptr<PopupParams>& popupParams) override;

  void SetUpPoints();
  void ShowProgress(int currentLevel) const;
  void OnLevelComplete(bool success) const;

  /// Once set up, the first level first.
  std::vector<Ref<MapPointElement>> _points;
  bool _initialized = false;
};

}  // namespace app_shell
