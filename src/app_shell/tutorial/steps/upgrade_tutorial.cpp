/*
 * Leads the player through buying two kinds of unit, then points at a giant. Execute first marks
 * which purchases are due and tops up the currency, then waits while the popup's events do the
 * work. Opening or closing the popup swaps the hint, and a purchase clears its isDue flag. Once no
 * flag is left, the popup closes and the arrow runs alongside two banners.
 */
#include "app_shell/tutorial/steps/upgrade_tutorial.h"

#include <algorithm>

#include "app_shell/navigation/nav.h"
#include "app_shell/navigation/popup_manager.h"
#include "app_shell/popups/upgrade_spawn_element.h"
#include "app_shell/popups/upgrade_spawn_popup.h"
#include "app_shell/tutorial/scripted_units.h"
#include "app_shell/tutorial/tutorial_actor_controller.h"
#include "battle/sides/unit_spawn_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/units/unit_behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game_data/facade/stat_helper.h"

namespace app_shell {
namespace {

using game_data::StatHelper;

Ref<UpgradeSpawnPopup> OpenUnitPopup() { return Nav::Popup()->ActivePopupView().As<UpgradeSpawnPopup>(); }

}  // namespace

Routine UpgradeTutorial::Execute() {
  // Has to come first: isDue starts out false, so without this FillPurse would count no price and
  // IsAllBought would be true at once.
  FindPurchases();
  FillPurse();
  Spawner().ToggleUpgradePanelActivity(true);
  UpgradeSpawnPopup::OnUpgradePopupToggle().Add(
      Running(), [this](UpgradeSpawnPopup& popup, bool opened) { OnUpgradePopupToggle(popup, opened); });
  UpgradeSpawnPopup::OnUnitPurchased().Add(Running(),
                                           [this](const game_data::UnitData& data) { OnUnitPurchased(data); });
  SetKingSpeech("Create giant#and archer!");
  ShowHint(CastleHint());
  // The step before may have let the player open it already.
  if (const Ref<UpgradeSpawnPopup> popup = OpenUnitPopup()) OnUpgradePopupToggle(*popup, true);
  co_await Until([this] { return IsAllBought(); });
  Spawner().ToggleUpgradePanelActivity(false);
  // A prompt still in its delay would otherwise bring a hint back after StopHint.
  _prompt.Stop();
  StopHint();
  if (const Ref<UpgradeSpawnPopup> popup = OpenUnitPopup()) popup->ClosePopup();
  // Before the banners, which then make way for its caption.
  const RoutineHandle pointing = RunAside(PointAtGiant());
  ShowInfo("Giants push walls faster");
  co_await RealSeconds(1);
  ShowInfo("Archers will shoot enemies");
  co_await RealSeconds(1);
  // The banners' pauses add up to 2 seconds but the arrow stands for 4, so the step waits here for
  // the rest.
  co_await pointing;
}

Routine UpgradeTutorial::PointAtGiant() const {
  constexpr float kReadingSeconds = 4;
  // From the castle's middle, towards the opponent: past the units that push that side.
  constexpr float kApart = 6.5f;
  const auto units = Player().OwnedUnits();
  const auto found = std::ranges::find_if(
      units, [](const Ref<battle::UnitBehaviour>& unit) { return unit->UnitType() == game_data::UnitTypes::Giant; });
  // With no giant on the field there is nothing to point at, and the step simply goes on.
  if (found == units.end()) co_return;
  const Ref<battle::UnitBehaviour> giant = *found;
  const Vec3 castle = Player().Castle()->Object().Position();
  // Only x and z count, so a difference in height does not tilt the direction. An opponent 30 away
  // in x and 40 in z gives (0.6, 0, 0.8), which puts the giant at 3.9 and 5.2 from the castle.
  const Vec3 opponent = TutorialLevel().TutorialActor().Castle()->Object().Position();
  // Out of the crowd at the door the arrow points at it alone, and not at the castle behind it.
  StepOut(*giant, castle + Normalized(Vec3(opponent.x - castle.x, 0, opponent.z - castle.z)) * kApart);
  // At its feet, as at the foot of a wall: the arrow comes down to about its head.
  ShowArrow([giant, feet = Vec3()]() mutable {
    // The last position is kept, so the arrow stays put if the reference turns empty.
    if (giant) feet = giant->Position();
    return feet;
  });
  co_await RealSeconds(kReadingSeconds);
  HideArrow();
}

void UpgradeTutorial::FindPurchases() {
  for (const Ref<Template>& unit : Spawner().UnitsToSpawn()) {
    const Asset<game_data::UnitData>& data = battle::UnitSpawnController::UnitOf(*unit).Stats();
    for (Purchase& purchase : _purchases) {
      // A match anywhere in the name is enough, and a later unit that matches too replaces the
      // earlier one. A kind without a match stays not due and holds up nothing.
      if (data->name.find(purchase.name) == std::string::npos) continue;
      purchase.data = data;
      purchase.isDue = true;
    }
  }
}

void UpgradeTutorial::FillPurse() const {
  constexpr float kPurse = 80;
  // The service can send other prices.
  float needed = 0;
  for (const Purchase& purchase : _purchases) {
    if (!purchase.isDue) continue;
    // Rounded up one by one: prices of 50.5 and 40 need 51 + 40 = 91, which beats the 80 of
    // kPurse. The player's present currency is in the maximum too, so it is never lowered.
    needed += std::ceil(StatHelper::GetStat(Player().Id(), *purchase.data, game_data::UnitStatType::Cost)->Value());
  }
  StatHelper::SetCurrency(Player().Id(), std::max({StatHelper::GetCurrency(Player().Id()), kPurse, needed}));
}

bool UpgradeTutorial::IsAllBought() const { return std::ranges::none_of(_purchases, &Purchase::isDue); }

void UpgradeTutorial::OnUpgradePopupToggle(UpgradeSpawnPopup& popup, bool opened) {
  // Past the last purchase the popup may still be toggled, and that must not start another prompt.
  if (IsAllBought()) return;
  _upgradeSpawnPopup = popup;
  if (opened) HideBoughtRows();
  Spawner().ToggleAutoSpawnRoutines(opened);
  StopHint();
  _prompt.Stop();
  _prompt = RunAside(PromptSoon(opened ? BuyHint() : CastleHint()));
}

void UpgradeTutorial::OnUnitPurchased(const game_data::UnitData& data) {
  for (Purchase& purchase : _purchases) {
    // Compares addresses, not contents: it has to be the very data object that FindPurchases
    // stored. An empty entry matches nothing.
    if (purchase.data.get() != &data) continue;
    purchase.isDue = false;
    // The units are looked up when the delay is over, so one that joins within that second is
    // covered as well.
    tween::Delay(Running(), 1, [this, type = purchase.type] { KeepAlive(type); });
  }
  HideBoughtRows();
}

void UpgradeTutorial::HideBoughtRows() const {
  for (const Purchase& purchase : _purchases) {
    // A kind that the castle does not sell is not due either, but has no data to find a row by.
    if (purchase.data && !purchase.isDue) _upgradeSpawnPopup->ToggleSpawnElement(*purchase.data, false);
  }
}

void UpgradeTutorial::KeepAlive(game_data::UnitTypes type) const {
  for (const Ref<battle::UnitBehaviour>& unit : Player().OwnedUnits()) {
    if (unit->UnitType() == type) unit->ToggleLifetime(true);
  }
}

Routine UpgradeTutorial::PromptSoon(Hint hint) {
  constexpr float kDelay = 0.5f;
  // Toggling the popup again within this time stops the routine, so quick taps do not flash one
  // hint after another.
  co_await RealSeconds(kDelay);
  ShowHint(std::move(hint));
}

BaseTutorial::Hint UpgradeTutorial::CastleHint() const {
  constexpr float kHintHeight = 110;
  constexpr float kHalfKeep = 2.5f;
  return {.type = TutorialType::TapCastle, .caption = "Tap castle to create units", .yPos = kHintHeight, .aim = [this] {
            return ScreenPointOf(Player().Castle()->Object().Position() + kUp * kHalfKeep);
          }};
}

BaseTutorial::Hint UpgradeTutorial::BuyHint() const {
  constexpr float kAbovePopup = 115;  // Above the banner too, which shows through the dim.
  return {.type = TutorialType::Tap,
          .caption = "Buy new giant and archer",
          // From below, which leaves its price in sight.
          .pointUpAt = [this] { return NextPurchaseButton(); },
          .captionAim = [this] { return _upgradeSpawnPopup->Summit() + Vec2(0, kAbovePopup * Canvas::ScreenScale()); }};
}

Rect UpgradeTutorial::NextPurchaseButton() const {
  // The giant goes first while it is due. Whatever is due has its data set, which the next line
  // relies on.
  const Purchase& next = _purchases.front().isDue ? _purchases.front() : _purchases.back();
  const Button& button = _upgradeSpawnPopup->FindSpawnElement(*next.data)->PurchaseButton();
  return button.Object().Get<RectTransform>()->ScreenRect();
}

}  // namespace app_shell
