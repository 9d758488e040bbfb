/*
 * Shows one permanent upgrade as a row and carries out its purchase. Setup stores the level and
 * cost; from then on the look, the lock and the player's diamonds together decide the state, which
 * ShowState turns into caption, button and card. A purchase changes the look, takes the diamonds,
 * counts the upgrade and then raises the event by which the popup offers the next row.
 */
#include "app_shell/popups/out_of_game_upgrade_element.h"

#include <string>

#include "battle/feedback/haptic_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/number_text.h"
#include "game_data/facade/stat_helper.h"

namespace app_shell {
namespace {

using game_data::StatHelper;

constexpr int kUpgradesInRound = 7;

constexpr Color kBoughtIconTint{0.25f, 0.25f, 0.25f, 1};
constexpr Color kBoughtPrice{0, 1, 0, 1};
constexpr Color kTooDearPrice{1, 0.25f, 0.25f, 1};
/// Darker than the rows that can be bought or have been.
constexpr Color kLockedCardTint{0.72f, 0.74f, 0.82f, 1};

// Puts the stat's value in place of every asterisk in the description; other characters pass
// through as they are.
std::string Describe(const game_data::UIOutStatDO& stat) {
  std::string text;
  for (const char letter : stat.description) {
    text += letter == '*' ? TrimmedText(stat.value, 2) : std::string(1, letter);
  }
  return text;
}

}  // namespace

void OutOfGameUpgradeElement::Setup(const game_data::UIOutStatDO& stat) {
  _level = stat.upgLevel;
  _cost = stat.cost;
  _fields.icon->SetSprite(stat.sprite);
  _fields.title->SetText(stat.title);
  _fields.description->SetText(Describe(stat));
  _fields.costText->SetText(std::to_string(_cost));
  // Comes before SetUIToIndex, because it paints the price white or red and would wipe out the
  // green of a bought row.
  CheckPrice();
  // Levels 7 and 14 are milestones, level 8 is plain.
  const Look onSale = _level % kUpgradesInRound == 0 ? Look::Milestone : Look::Plain;
  SetUIToIndex(stat.purchased ? Look::Bought : onSale);
}

void OutOfGameUpgradeElement::SetUIToIndex(Look look) {
  _look = look;
  const auto index = static_cast<size_t>(look);
  _fields.background->SetSprite(_fields.bgs.at(index));
  _fields.diamond->SetSprite(_fields.diamonds.at(index));
  _fields.icon->SetColor(look == Look::Bought ? kBoughtIconTint : kWhite);
  if (look == Look::Bought) {
    _fields.button->SetInteractable(false);
    _fields.costText->SetColor(kBoughtPrice);
  }
  ShowState();
}

// Unlocking also makes the button pressable and repaints the price, which is why a bought row must
// not come through here.
void OutOfGameUpgradeElement::SetLock(bool locked) {
  _locked = locked;
  _fields.lock->Object().SetActive(locked);
  _fields.costText->Object().SetActive(!locked);
  _fields.diamond->Object().SetActive(!locked);
  _fields.button->SetInteractable(!locked);
  CheckPrice();
}

bool OutOfGameUpgradeElement::IsAffordable() const { return StatHelper::GetOutGameCurrency() >= _cost; }

void OutOfGameUpgradeElement::CheckPrice() const {
  _fields.costText->SetColor(!_locked && !IsAffordable() ? kTooDearPrice : kWhite);
  ShowState();
}

// The order matters: a bought row counts as bought whatever its lock or price, and a locked one
// stays locked even if the diamonds would pay for it.
OutOfGameUpgradeElement::State OutOfGameUpgradeElement::CurrentState() const {
  if (_look == Look::Bought) return State::Bought;
  if (_locked) return State::Locked;
  return IsAffordable() ? State::OnSale : State::TooDear;
}

void OutOfGameUpgradeElement::ShowState() const {
  const State state = CurrentState();
  _fields.caption->SetText(_fields.captions.at(static_cast<size_t>(state)));
  _fields.caption->SetColor(state == State::Bought ? kBoughtPrice : kWhite);
  // Only what the diamonds pay for looks as if a press would buy it.
  const bool isOutOfReach = state == State::Locked || state == State::TooDear;
  _fields.buttonImage->SetSprite(isOutOfReach ? _fields.lockedButton : _fields.buttons.at(static_cast<size_t>(_look)));
  _fields.background->SetColor(state == State::Locked ? kLockedCardTint : kWhite);
}

void OutOfGameUpgradeElement::OnPurchaseButtonClick() {
  // A balance equal to the cost is enough. The button stays pressable on a price that is too high,
  // so that this sound can answer the press.
  if (!IsAffordable()) return Audio::Play(_fields.refusedSound);
  battle::HapticController::Instance()->StartLightHaptic();
  Audio::Play(_fields.purchaseSound);
  SetUIToIndex(Look::Bought);
  StatHelper::AddOutGameCurrency(-_cost);
  StatHelper::OutUpgradeLevelUp();
  // Last, because the popup answers by looking up the next row from the upgrade level, which must
  // have risen by then.
  _purchased.Invoke(*this);
}

}  // namespace app_shell
