/*
 * Presents one unit kind with its stats and sells its upgrades and units for the player's gold.
 * Setup binds the row to a unit and a spawner, and Update refreshes the buttons from then on,
 * since gold and room can change at any time. A click checks the conditions again, takes the gold
 * and raises an event; the listener does the levelling up or spawning.
 */
#include "app_shell/popups/upgrade_spawn_element.h"

#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app_shell/popups/upgrade_spawn_info_element.h"
#include "battle/feedback/haptic_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "engine/audio/audio.h"

namespace app_shell {
namespace {

using game_data::kPlayerId;
using game_data::StatHelper;
using game_data::UnitStatType;
using PriceButton = UpgradeSpawnElement::PriceButton;

/// In place of the price of a unit that the castle has no room to bring out.
constexpr std::string_view kNoRoom = "Full";

bool CanAfford(int price) { return StatHelper::GetCurrency(kPlayerId) >= static_cast<float>(price); }

void Pay(int price, const Sound& chime) {
  StatHelper::AddCurrency(kPlayerId, -static_cast<float>(price));
  battle::HapticController::Instance()->StartLightHaptic();
  Audio::Play(chime);
}

std::array<Graphic*, 3> FaceOf(const PriceButton& button) {
  return {&*button.buttonText, &*button.costText, &*button.costIcon};
}

// Changes the alpha alone, to about one half when faded, and keeps each part's colour.
void Fade(const PriceButton& button, bool isFaded) {
  constexpr float kFaded = 128.0f / 255;
  const float alpha = isFaded ? kFaded : 1;
  for (Graphic* part : FaceOf(button)) part->SetColor(part->GetColor().WithAlpha(alpha));
}

}  // namespace

void UpgradeSpawnElement::Setup(Asset<game_data::UnitData> data, Ref<battle::UnitSpawnController> spawner) {
  _data = std::move(data);
  _spawner = spawner;
  // In this mode the upgrade button is hidden, and the stat lines leave out the next level's
  // values.
  _noUpgradeMode = spawner->NoUpgradeModeEnabled();
  _statsDict = StatHelper::GetStatsForUI(*_data);

  _fields.icon->SetSprite(_data->icon);
  // Changes the label alone; the unit's data keeps its own name.
  _fields.name->SetText(_data->name == "Grunt" ? "Pusher" : _data->name);
  UpgradeButton().Object().SetActive(!_noUpgradeMode);

  // What the castle makes by itself is not for sale.
  const bool isForSale = !_data->HasStatType(UnitStatType::SpawnRate);
  PurchaseButton().Object().SetActive(isForSale);
  _purchaseCost = isForSale ? RoundToInt(_statsDict[UnitStatType::Cost].stat->Value()) : 0;

  // Has to run before RefreshButtons, which compares the gold with the upgrade cost set here.
  ShowStats();
  RefreshButtons();
}

void UpgradeSpawnElement::ShowStats() {
  // The rounded price is the one shown, checked against the gold and paid, so the player is
  // charged exactly what the button says.
  _upgradeCost = RoundToInt(UpgradeCostStat()->Value());
  _fields.upgrade.costText->SetText(std::to_string(_upgradeCost));
  _fields.level->SetText(fmt::format("Lvl. {}", UpgradeCostStat()->Level()));

  auto line = _fields.infoTexts.begin();
  for (const auto& statPair : _statsDict) {
    // Hidden stats use up no line, and stats beyond the last line are dropped.
    if (!statPair.second.showInUI || line == _fields.infoTexts.end()) continue;
    (*line)->Setup(statPair, !_noUpgradeMode);
    (*line++)->Object().SetActive(true);
  }
  // Lines left over from an earlier unit are hidden: with four lines and three visible stats, the
  // fourth goes.
  for (; line != _fields.infoTexts.end(); ++line) (*line)->Object().SetActive(false);
}

void UpgradeSpawnElement::RefreshButtons() const {
  // The popup may still be sliding out when its level goes.
  if (!_spawner) return;

  const bool isMaxLevel = UpgradeCostStat()->IsMaxLevel();
  _fields.upgradeMaxText->Object().SetActive(isMaxLevel);
  for (const Graphic* part : FaceOf(_fields.upgrade)) part->Object().SetActive(!isMaxLevel);

  UpgradeButton().SetInteractable(CanUpgrade());
  PurchaseButton().SetInteractable(CanPurchase());
  Fade(_fields.upgrade, !CanAfford(_upgradeCost));
  // No gold would help then, so the price gives way to the reason; either way the button looks as unusable as it is.
  const bool hasRoom = _spawner->CanSpawn(*_data);
  Fade(_fields.purchase, !hasRoom || !CanAfford(_purchaseCost));
  _fields.purchase.costIcon->Object().SetActive(hasRoom);
  _fields.purchase.costText->SetText(hasRoom ? std::to_string(_purchaseCost) : kNoRoom);
}

// The spawner is checked first, so a row whose level has gone refuses the click without looking
// further.
bool UpgradeSpawnElement::CanUpgrade() const {
  return _spawner && CanAfford(_upgradeCost) && !UpgradeCostStat()->IsMaxLevel();
}

bool UpgradeSpawnElement::CanPurchase() const {
  return _spawner && CanAfford(_purchaseCost) && _spawner->CanSpawn(*_data);
}

void UpgradeSpawnElement::OnUpgradeClick() {
  // The button shows the state of its last refresh, so the conditions are checked anew before gold
  // is taken.
  if (!CanUpgrade()) return;
  // Paid before the event, while the cost is still that of the level being bought. The listener
  // raises the stats, and ShowStats then reads the next price.
  Pay(_upgradeCost, _fields.purchaseSound);
  _upgradeRequested.Invoke(StatHelper::GetUnitStats(kPlayerId, *_data));
  ShowStats();
}

void UpgradeSpawnElement::OnPurchaseClick() {
  if (!CanPurchase()) return;
  Pay(_purchaseCost, _fields.purchaseSound);
  // The listener spawns the unit; CanPurchase has already made sure of the room, so the gold is
  // not taken for nothing.
  _purchaseRequested.Invoke(*_data);
}

}  // namespace app_shell
