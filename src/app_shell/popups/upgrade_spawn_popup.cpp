/*
 * Runs the unit shop that slides up during a battle. The parameters gather the units the castle
 * can spawn, and each opening binds them to rows, fits the sheet to the rows in use and listens to
 * their requests. Rows take the gold; the handlers here level up the stats or spawn the unit. The
 * listeners added at an opening belong to one scope, which is renewed on closing.
 */
#include "app_shell/popups/upgrade_spawn_popup.h"

#include <algorithm>

#include "app_shell/flow/level_behaviour.h"
#include "app_shell/navigation/nav.h"
#include "battle/camera/in_game_camera.h"
#include "battle/session/session_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/units/unit_behaviour.h"
#include "engine/core/class_state.h"
#include "engine/tween/tween.h"

namespace app_shell {
namespace {

using game_data::UnitData;

// Held per class and not per popup, so others can listen without having an instance at hand.
struct ShopEvents {
  Event<UpgradeSpawnPopup&, bool> toggled;
  Event<const UnitData&> unitPurchased;
};

// Raises all stats of the unit together, the upgrade cost among them, so that their levels stay in
// step and the next upgrade gets its own price.
void OnUpgradeRequest(UpgradeSpawnElement::Stats stats) {
  for (const auto& stat : stats) stat->LevelUp(true);
}

void OnPurchaseRequest(battle::UnitSpawnController& spawner, const UnitData& data) {
  // Listeners hear of the purchase before the spawner is asked for the unit.
  UpgradeSpawnPopup::OnUnitPurchased().Invoke(data);
  spawner.Spawn(data);
}

}  // namespace

UpgradeSpawnPopupParams::UpgradeSpawnPopupParams(battle::UnitSpawnController& castleSpawner)
    : PopupParams(UpgradeSpawnPopup::kContentType), spawner(castleSpawner) {
  for (const Ref<Template>& unit : castleSpawner.UnitsToSpawn()) {
    data.push_back(battle::UnitSpawnController::UnitOf(*unit).Stats());
  }
}

Event<UpgradeSpawnPopup&, bool>& UpgradeSpawnPopup::OnUpgradePopupToggle() { return ClassState<ShopEvents>().toggled; }

Event<const UnitData&>& UpgradeSpawnPopup::OnUnitPurchased() { return ClassState<ShopEvents>().unitPurchased; }

// Notes where the shopkeeper and the sheet rest while out of view, and the sheet's full height.
// This must happen before a slide or FitSheet changes them, as closing returns to these places and
// each fit starts from this height.
void UpgradeSpawnPopup::OnAttached() {
  _redManBasePos = _fields.redMan.element->AnchoredPosition();
  _backgroundBasePos = _fields.background.element->AnchoredPosition();
  _sheetHeight = _fields.background.element->Size().y;
}

bool UpgradeSpawnPopup::OpenPopup(const std::shared_ptr<PopupParams>& popupParams) {
  battle::InGameCamera::Disable();
  // Without a running battle or parameters the popup refuses to open, before any row is filled or
  // listener added.
  if (!battle::SessionController::IsRunning() || !popupParams) {
    ClosePopup();
    return false;
  }
  // Starts with no row showing; FillRows brings back those that get a unit, so none is left over
  // from an earlier opening.
  for (const auto& row : _fields.spawnElements) row->Object().SetActive(false);
  if (const auto params = std::dynamic_pointer_cast<UpgradeSpawnPopupParams>(popupParams)) FillRows(*params);
  // Counts the hidden rows, so it has to wait until the rows are filled.
  FitSheet();
  OnUpgradePopupToggle().Invoke(*this, true);
  LevelBehaviour::Completed().Add(_opening, [this] { OnLevelCompleted(); });
  return PopupView::OpenPopup(popupParams);
}

void UpgradeSpawnPopup::FillRows(const UpgradeSpawnPopupParams& params) {
  // Units beyond the last row are left out, and rows beyond the last unit stay hidden.
  const size_t count = std::min(params.data.size(), _fields.spawnElements.size());
  for (size_t index = 0; index < count; ++index) {
    UpgradeSpawnElement& row = *_fields.spawnElements[index];
    row.Setup(params.data[index], params.spawner);
    row.Object().SetActive(true);
    // Tied to this opening. If the listeners outlived it, reopening would add a second set, and
    // one paid click would level up or spawn twice.
    row.UpgradeRequested().Add(_opening, &OnUpgradeRequest);
    row.PurchaseRequested().Add(
        _opening, [spawner = params.spawner](const UnitData& data) { OnPurchaseRequest(*spawner, data); });
  }
}

// Undoes what OpenPopup set up: listeners go first, then the camera returns and the toggle event
// reports false.
void UpgradeSpawnPopup::OnClosed() {
  _opening.Renew();
  battle::InGameCamera::Enable();
  OnUpgradePopupToggle().Invoke(*this, false);
  PopupView::OnClosed();
}

void UpgradeSpawnPopup::OnLevelCompleted() const {
  // Close is asked for only when this popup is the active one, so that another popup on top is not
  // closed in its place.
  if (Nav::Popup()->ActivePopupView().Get() == this) Nav::Popup()->Close();
}

Ref<UpgradeSpawnElement> UpgradeSpawnPopup::FindSpawnElement(const UnitData& unitData) const {
  const auto& rows = _fields.spawnElements;
  // Compares addresses, not contents, so the caller must pass the same data object the row was set
  // up with. Hidden rows are found too, which lets ToggleSpawnElement show them again.
  const auto found = std::ranges::find(rows, &unitData, [](const auto& row) { return row->Data().get(); });
  return found != rows.end() ? *found : nullptr;
}

void UpgradeSpawnPopup::ToggleSpawnElement(const UnitData& unitData, bool toggle) {
  const auto row = FindSpawnElement(unitData);
  if (!row) return;
  row->Object().SetActive(toggle);
  FitSheet();
}

// Shortens the sheet by one step for each hidden row. With a full height of 900, a step of 150 and
// two rows hidden, it becomes 600. Starting from the full height each time keeps repeated calls
// from adding up.
void UpgradeSpawnPopup::FitSheet() {
  const auto hidden =
      std::ranges::count_if(_fields.spawnElements, [](const auto& row) { return !row->Object().IsActive(); });
  const float drop = _fields.rowStep * static_cast<float>(hidden);
  RectTransform& sheet = *_fields.background.element;
  sheet.SetSize({sheet.Size().x, _sheetHeight - drop});
  // The shopkeeper steps down with the sheet's top, unless he is on his way in or out.
  RectTransform& shopkeeper = *_fields.redMan.element;
  // Must be asked before _drop changes: it compares him with his old place, and the call below
  // then yields the new one.
  const bool isStanding = shopkeeper.AnchoredPosition() == ShopkeeperPlace();
  _drop = drop;
  if (isStanding) shopkeeper.SetAnchoredPosition(ShopkeeperPlace());
}

// The top of the whole picture on the screen: the sheet's middle across, the shopkeeper's upper
// edge in height.
Vec2 UpgradeSpawnPopup::Summit() const {
  return {_fields.background.element->ScreenRect().Center().x, _fields.redMan.element->ScreenRect().max.y};
}

Tween UpgradeSpawnPopup::Slide(const Slider& slider, Vec2 to) const {
  constexpr float kSeconds = 0.4f;
  // Real time keeps the slide going at its usual pace even if game time is slowed or stopped.
  return tween::AnchoredMove(Animation(), slider.element, to, kSeconds).OnRealTime();
}

void UpgradeSpawnPopup::OpeningAnimation() {
  Slide(_fields.redMan, ShopkeeperPlace());
  Slide(_fields.background, _fields.background.target->AnchoredPosition());
}

void UpgradeSpawnPopup::ClosingAnimation() {
  Slide(_fields.redMan, _redManBasePos);
  // The closing is finished by the sheet's slide alone. Both slides last equally long, so the
  // shopkeeper is out by then as well.
  Slide(_fields.background, _backgroundBasePos).OnComplete([this] { FinishClosing(); });
}

}  // namespace app_shell
