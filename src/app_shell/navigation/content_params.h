#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app_shell/layer.h"
#include "app_shell/navigation/common_content_types.h"
#include "engine/core/callback.h"

namespace app_shell {

/// What travels with a request to open a screen. The caller, the manager and the view share one record; a screen
/// that needs more derives its own and finds it again with `std::dynamic_pointer_cast`.
struct ContentParams {
  explicit ContentParams(std::string_view type = {}) : contentType(type) {}
  virtual ~ContentParams() = default;

  std::string contentType;
  /// Told the view's `IsSuccess` when it has finished closing.
  Callback<bool> closeCallback;
  /// Called when the view is fully shown.
  Action openCallback;
};

struct PanelParams : ContentParams {
  explicit PanelParams(std::string_view type) : ContentParams(type) {}

  /// A record that derives from this one overrides it to be copied whole.
  virtual std::shared_ptr<PanelParams> CreateShallowCopy() const { return std::make_shared<PanelParams>(*this); }
};

/// Whether a popup waits behind the others or goes in front of them.
enum class NavigationType : uint8_t { Queue = 0, Stack = 1 };

struct PopupParams : ContentParams {
  explicit PopupParams(std::string_view type, NavigationType navigation = NavigationType::Queue, bool force = false)
      : ContentParams(type), navigationType(navigation), forceShow(force) {}

  /// Requests for the same popup are equal, whatever else they say.
  bool operator==(const PopupParams& other) const { return contentType == other.contentType; }

  NavigationType navigationType;
  /// Opens even on a panel that holds this popup back.
  bool forceShow;
  /// Written by the manager when it opens the popup.
  int sortingOrder = 0;
};

struct OverlayParams : ContentParams {
  explicit OverlayParams(std::string_view type, bool animated = true)
      : ContentParams(type), animationEnabled(animated) {}

  /// Without it the overlay shows and hides at once.
  bool animationEnabled;
  /// These two are there for the overlay to read: neither its base nor the dim heeds them.
  bool ignoreCloseButton = false;
  bool showBackgroundImage = true;
};

struct LoadingOverlayParams : OverlayParams {
  explicit LoadingOverlayParams(bool animated = true) : OverlayParams(CommonContentTypes::kLoadingOverlay, animated) {}
};

}  // namespace app_shell

template <>
struct std::hash<app_shell::PopupParams> {
  size_t operator()(const app_shell::PopupParams& params) const { return hash<string>()(params.contentType); }
};
