#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "app_shell/navigation/popup_view.h"
#include "app_shell/popups/upgrade_spawn_element.h"
#include "engine/tween/tween_handle.h"

namespace app_shell {

/// Asks for the unit popup of one castle.
struct UpgradeSpawnPopupParams : PopupParams {
  explicit UpgradeSpawnPopupParams(battle::UnitSpawnController& castleSpawner);

  /// The spawner's kinds, in its order.
  std::vector<Asset<game_data::UnitData>> data;
  Ref<battle::UnitSpawnController> spawner;
};

/// The shop of the player's castle, which sells and upgrades units for the gold of the running battle. It slides in
/// and out, and the camera stays put while it is open.
class UpgradeSpawnPopup final : public PopupView {
 public:
  /// Slides from where it is built to a target that has the same anchors.
  struct Slider {
    Ref<RectTransform> element;
    Ref<RectTransform> target;
  };

  struct Fields {
    PopupView::Fields popup;
    std::vector<Ref<UpgradeSpawnElement>> spawnElements;
    /// The shopkeeper, who stands on the sheet.
    Slider redMan;
    /// The sheet of rows. It stands on its lower edge, and gets shorter by `rowStep` for each row that is hidden.
    Slider background;
    /// Canvas units: a row's height and the gap after it.
    float rowStep = 0;
  };

  static constexpr std::string_view kContentType = "UpgradeSpawnPopup";

  explicit UpgradeSpawnPopup(Fields fields) : PopupView(fields.popup), _fields(std::move(fields)) {}

  /// Raised with true once its rows are filled, and with false when it has slid out.
  static Event<UpgradeSpawnPopup&, bool>& OnUpgradePopupToggle();
  /// Raised after the payment, before the unit appears.
  static Event<const game_data::UnitData&>& OnUnitPurchased();

  /// The row that shows that kind; empty if none does.
  Ref<UpgradeSpawnElement> FindSpawnElement(const game_data::UnitData& unitData) const;
  void ToggleSpawnElement(const game_data::UnitData& unitData, bool toggle);
  /// The screen point above the middle of the sheet that is level with the top of the shopkeeper.
  Vec2 Summit() const;

  /// Refuses outside a battle.
  bool OpenPopup(const std::shared_ptr<PopupParams>& popupParams) override;
  void OnClosed() override;
  /// The button slides in and out with the rest, so it is never hidden.
  void SetCloseButtonVisibility(bool /*willBeOpened*/) override { PopupView::SetCloseButtonVisibility(true); }

 private:
  void OnAttached() override;
  void OpeningAnimation() override;
  void ClosingAnimation() override;

  Tween Slide(const Slider& slider, Vec2 to) const;
  void FillRows(const UpgradeSpawnPopupParams& params);
  /// Leaves no room for the hidden rows, so that no gap is left where one was.
  void FitSheet();
  Vec2 ShopkeeperPlace() const { return _fields.redMan.target->AnchoredPosition() - Vec2(0, _drop); }
  void OnLevelCompleted() const;

  Fields _fields;
  /// Owns the subscriptions of one opening.
  Scope _opening;
  Vec2 _redManBasePos{};
  Vec2 _backgroundBasePos{};
  /// Of the sheet with every row shown.
  float _sheetHeight = 0;
  /// How much lower the sheet's top and the shopkeeper are for the hidden rows.
  float _drop = 0;
};

}  // namespace app_shell
