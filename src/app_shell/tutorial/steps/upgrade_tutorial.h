#pragma once

#include <array>
#include <string_view>

#include "app_shell/tutorial/steps/base_tutorial.h"
#include "game_data/models/unit_data.h"

namespace app_shell {

class UpgradeSpawnPopup;

/// Gives the player the gold for a giant and an archer, leads through the unit popup until both are bought, and points
/// the giant out.
class UpgradeTutorial final : public BaseTutorial {
 public:
  explicit UpgradeTutorial(Fields fields) : BaseTutorial(fields) {}

 private:
  struct Purchase {
    /// What the name of the kind's data contains.
    std::string_view name;
    game_data::UnitTypes type;
    /// Empty if the castle does not sell it.
    Asset<game_data::UnitData> data;
    bool isDue = false;
  };

  Routine Execute() override;
  void FindPurchases();
  void FillPurse() const;
  bool IsAllBought() const;
  void OnUpgradePopupToggle(UpgradeSpawnPopup& popup, bool opened);
  void OnUnitPurchased(const game_data::UnitData& data);
  void HideBoughtRows() const;
  void KeepAlive(game_data::UnitTypes type) const;
  Routine PromptSoon(Hint hint);
  /// Shows which one it is, and that a hand carries one kind at a time.
  Routine PointAtGiant() const;
  Hint CastleHint() const;
  Hint BuyHint() const;
  /// In pixels.
  Rect NextPurchaseButton() const;

  std::array<Purchase, 2> _purchases{
      {{"Giant", game_data::UnitTypes::Giant}, {"Archer", game_data::UnitTypes::Archer}}};
  Ref<UpgradeSpawnPopup> _upgradeSpawnPopup;
  RoutineHandle _prompt;
};

}  // namespace app_shell
