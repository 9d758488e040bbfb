#pragma once

#include <span>
#include <utility>
#include <vector>

#include "app_shell/layer.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/facade/stat_helper.h"

namespace battle {
class UnitSpawnController;
}  // namespace battle

namespace app_shell {

class UpgradeSpawnInfoElement;

/// One unit kind in the unit popup: its stats, and the buttons that upgrade and buy it. It takes the player's gold,
/// but only for what can be delivered; the popup then delivers.
class UpgradeSpawnElement final : public Component {
 public:
  struct PriceButton {
    Ref<Button> button;
    Ref<Text> buttonText;
    Ref<Text> costText;
    Ref<Image> costIcon;
  };

  struct Fields {
    std::vector<Ref<UpgradeSpawnInfoElement>> infoTexts;
    Ref<Image> icon;
    Ref<Text> name;
    Ref<Text> level;
    PriceButton upgrade;
    /// Takes the place of the upgrade's price at the highest level.
    Ref<Text> upgradeMaxText;
    PriceButton purchase;
    /// Of an upgrade as of a unit.
    Sound purchaseSound;
  };

  using Stats = std::span<const Ref<game_data::UpgradeStat>>;

  explicit UpgradeSpawnElement(Fields fields) : _fields(std::move(fields)) {}

  Event<const game_data::UnitData&>& PurchaseRequested() { return _purchaseRequested; }
  /// Raised with every stat of the kind, its prices included.
  Event<Stats>& UpgradeRequested() { return _upgradeRequested; }

  const Asset<game_data::UnitData>& Data() const { return _data; }
  Button& UpgradeButton() const { return *_fields.upgrade.button; }
  Button& PurchaseButton() const { return *_fields.purchase.button; }

  /// For each opening of the popup. The purchase price holds until the next, whatever is upgraded meanwhile.
  void Setup(Asset<game_data::UnitData> data, Ref<battle::UnitSpawnController> spawner);

  void OnUpgradeClick();
  void OnPurchaseClick();

 private:
  void Update() override { RefreshButtons(); }

  /// Its level is the kind's.
  Ref<game_data::UpgradeStat> UpgradeCostStat() const { return _statsDict[game_data::UnitStatType::UpgradeCost].stat; }
  bool CanUpgrade() const;
  bool CanPurchase() const;

  void ShowStats();
  /// The purchase button shows its price, or why none can be bought.
  void RefreshButtons() const;

  Fields _fields;
  Event<const game_data::UnitData&> _purchaseRequested;
  Event<Stats> _upgradeRequested;
  Asset<game_data::UnitData> _data;
  Ref<battle::UnitSpawnController> _spawner;
  game_data::UnitStatsForUI _statsDict;
  /// Gold.
  int _upgradeCost = 0;
  int _purchaseCost = 0;
  bool _noUpgradeMode = false;
};

}  // namespace app_shell
