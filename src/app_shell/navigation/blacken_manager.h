#pragma once

#include <string_view>
#include <vector>

#include "app_shell/navigation/content_type_list.h"
#include "engine/ui/image.h"

namespace app_shell {

/// Keeps one dimming image directly behind the topmost open popup or overlay, and hides it when there is none.
class BlackenManager final : public Component {
 public:
  struct Fields {
    /// The parents of the popups and of the overlays.
    Ref<SceneObject> popupRoot;
    Ref<SceneObject> overlayRoot;
    /// The dim. It starts inactive.
    Ref<Image> backgroundObjectImage;
  };

  explicit BlackenManager(Fields fields) : _fields(fields) {}

  /// Lifts the object above the dim while one of those screens is the topmost. It comes back as the first child of
  /// the parent that it has now.
  void AddNonBlockedObject(SceneObject& object, ContentTypeList contentTypes);

 private:
  struct NonBlockedObjectInfo {
    Ref<SceneObject> object;
    Ref<SceneObject> originalParent;
    ContentTypeList contentTypes;
  };

  /// The screen that is opening in each layer, which its manager does not count as active yet.
  struct ViewState {
    std::string_view popup;
    std::string_view overlay;
  };

  void Awake() override;

  void OverlayOnOpening(std::string_view contentType);
  void OverlayOnClosed();
  void PopupOnOpening(std::string_view contentType);
  void PopupOnClosed();
  void PopupOnAllPopupsClosed();

  SceneObject& BackgroundObject() const { return _fields.backgroundObjectImage->Object(); }
  void ShowBehind(SceneObject& root) const;
  void HandleElementElevation(ViewState activatingViews) const;

  Fields _fields;
  std::vector<NonBlockedObjectInfo> _nonBlockedObjects;
  float _initialAlphaValue = 0;
};

}  // namespace app_shell
