/*
 * Answers the popup and overlay managers' events by moving one dimming image under the root of the
 * layer in front, and by moving registered objects above the dim or back to their own parents. In
 * both decisions an overlay outranks a popup. An Opening event arrives before its view becomes
 * active, so the handlers pass the opening content type along; a Closed event arrives when the
 * layer is already empty, so asking the managers is enough.
 */
#include "app_shell/navigation/blacken_manager.h"

#include <utility>

#include "app_shell/navigation/nav.h"

namespace app_shell {
namespace {

// The opening type wins, because during Opening the layer still reports its previous view or none.
// The result is empty when nothing is opening or open.
std::string_view OpeningOrOpen(std::string_view opening, const ContentManagerBase& layer) {
  if (!opening.empty() || !layer.ActiveView()) return opening;
  return layer.ActiveView()->ContentType();
}

// Index 0 puts the object behind its siblings. It is set even when the parent is already right,
// since the order of the children may have changed.
void MakeFirstChild(SceneObject& object, SceneObject& parent, Keep keep) {
  if (object.Parent().Get() != &parent) object.SetParent(parent, keep);
  object.SetSiblingIndex(0);
}

}  // namespace

void BlackenManager::AddNonBlockedObject(SceneObject& object, ContentTypeList contentTypes) {
  _nonBlockedObjects.push_back({object, object.Parent(), std::move(contentTypes)});
}

void BlackenManager::Awake() {
  _initialAlphaValue = _fields.backgroundObjectImage->GetColor().a;
  Nav::Overlay()->Opening().Add(this, &BlackenManager::OverlayOnOpening);
  Nav::Overlay()->Closed().Add(this, &BlackenManager::OverlayOnClosed);
  Nav::Popup()->Opening().Add(this, &BlackenManager::PopupOnOpening);
  Nav::Popup()->Closed().Add(this, &BlackenManager::PopupOnClosed);
  Nav::Popup()->AllPopupsClosed().Add(this, &BlackenManager::PopupOnAllPopupsClosed);
}

void BlackenManager::OverlayOnOpening(std::string_view contentType) {
  ShowBehind(*_fields.overlayRoot);
  HandleElementElevation({.overlay = contentType});
}

void BlackenManager::OverlayOnClosed() {
  HandleElementElevation({});
  // A popup may still be open beneath the overlay, and then the dim moves back to it instead of
  // vanishing.
  if (Nav::Popup()->ActiveView()) {
    ShowBehind(*_fields.popupRoot);
  } else {
    BackgroundObject().SetActive(false);
  }
}

void BlackenManager::PopupOnOpening(std::string_view contentType) {
  const PopupManager& popups = *Nav::Popup();
  Image& image = *_fields.backgroundObjectImage;
  const bool isTransparent = IsListed(popups.PopupsWithTransparentBackground(), contentType);
  // A transparent background is still an active image, so it goes on catching the pointer unless
  // the popup is in the second list too.
  image.SetColor(image.GetColor().WithAlpha(isTransparent ? 0 : _initialAlphaValue));
  image.SetCatchesPointer(!IsListed(popups.PopupsWithNoRaycastingBackground(), contentType));
  if (!Nav::Overlay()->ActiveView()) ShowBehind(*_fields.popupRoot);
  HandleElementElevation({.popup = contentType});
}

void BlackenManager::PopupOnClosed() {
  HandleElementElevation({});
  // With the switch off no popup can follow, and the manager would not say so until it is on again.
  if (!Nav::Popup()->ShouldOpenPopup()) PopupOnAllPopupsClosed();
}

void BlackenManager::PopupOnAllPopupsClosed() {
  if (!Nav::Overlay()->ActiveView()) BackgroundObject().SetActive(false);
}

void BlackenManager::ShowBehind(SceneObject& root) const {
  MakeFirstChild(BackgroundObject(), root, Keep::Local);
  BackgroundObject().SetActive(true);
}

void BlackenManager::HandleElementElevation(ViewState activatingViews) const {
  const std::string_view overlay = OpeningOrOpen(activatingViews.overlay, *Nav::Overlay());
  // With popup A open and overlay B opening, the topmost is B, so an object listed for A alone
  // goes home. When B closes, the overlay part is empty, A is topmost again and the object is
  // lifted again.
  const std::string_view topmost = overlay.empty() ? OpeningOrOpen(activatingViews.popup, *Nav::Popup()) : overlay;
  for (const auto& [object, originalParent, contentTypes] : _nonBlockedObjects) {
    if (IsListed(contentTypes, topmost)) {
      // A child of the dim is drawn over it, yet behind the screen, because the dim is the first
      // child of that screen's root.
      object->SetParent(BackgroundObject());
    } else {
      MakeFirstChild(*object, *originalParent, Keep::World);
    }
  }
}

}  // namespace app_shell
