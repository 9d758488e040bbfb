/*
 * Pays a side its income at a steady beat while a session runs. The start of the session reads the
 * base and the bonus and starts a routine, whose ticks add to the purse, raise the event and, for
 * the player, show a text. Both rates stay as read until the next start, while the stone areas are
 * counted anew for each payment. The owner's id must be set before the session starts, as it
 * selects the stats and the purse.
 */
#include "battle/sides/economy_controller.h"

#include "battle/feedback/floating_text_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/player/player_data.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace battle {
namespace {

using game_data::PlayerData;
using game_data::StatHelper;

/// Scaled seconds.
constexpr float kIncomeInterval = 1;
/// Above the castle's foot.
constexpr float kIncomeTextHeight = 7;

}  // namespace

float BaseIncome(int permanentUpgradeLevel) {
  constexpr int kUpgradesPerRaise = 7;
  constexpr float kRaise = 0.5f;
  // Whole division, so only full sevens count: level 6 gives 1, level 7 gives 1.5 and level 20
  // gives 2.
  const int raises = permanentUpgradeLevel / kUpgradesPerRaise;
  return 1 + static_cast<float>(raises) * kRaise;
}

float EconomyController::CurrencyAmount() const {
  if (OwnerId() == kPlayerId) return PlayerData::CurrencyAmount();
  // The opponents have no purses before their first battle starts.
  const auto& purses = PlayerData::AICurrencyAmount();
  // Purses are indexed from 0 and opponents from 1, so side 1 reads purse 0. A side beyond the
  // count has 0.
  return OwnerId() <= purses.Count() ? purses[OwnerId() - 1] : 0;
}

void EconomyController::SetCurrencyAmount(float amount) {
  if (OwnerId() == kPlayerId) {
    PlayerData::SetCurrencyAmount(amount);
  } else {
    PlayerData::AICurrencyAmount().Set(OwnerId() - 1, amount);
  }
}

int EconomyController::StoneAreaCount() const {
  return StatHelper::GetAreaCount(OwnerId(), game_data::AreaType::Stone);
}

void EconomyController::OnEnable() {
  SessionController::SessionStarted().Add(this, &EconomyController::OnSessionStarted);
  SessionController::SessionEnded().Add(this, &EconomyController::OnSessionEnded);
}

void EconomyController::OnDisable() {
  SessionController::SessionStarted().RemoveAll(this);
  SessionController::SessionEnded().RemoveAll(this);
  _passiveIncome.Stop();
}

void EconomyController::OnSessionStarted() {
  _stoneAreaBonus = StatHelper::GetStat(OwnerId(), game_data::UpgradeKeys::kStoneArea)->Value();
  // The player's level sets the base for the opponents as well.
  _baseIncome = BaseIncome(PlayerData::PlayerOutOfGameUpgradeLevel());
  _passiveIncome = StartRoutine(PassiveIncome());
}

Routine EconomyController::PassiveIncome() {
  for (;;) {
    // The wait comes first, so nothing is paid at the very start.
    co_await Seconds(kIncomeInterval);
    if (_stoneAreaBonus != 0) PayIncome();
  }
}

void EconomyController::PayIncome() {
  // With a base of 1.5, a bonus of 2 and 3 stone areas, a tick adds 1.5 + 2 * 3 = 7.5.
  SetCurrencyAmount(CurrencyAmount() + IncomeAmount());
  _incomeEarned.Invoke();
  if (OwnerId() != kPlayerId) return;
  // Each quarry shows its own share.
  const Vec3 castle = SessionController::GetActorById(OwnerId())->Castle()->Object().Position();
  FloatingTextController::Show(_baseIncome, game_data::CurrencyType::Gold, castle + kUp * kIncomeTextHeight, &Object());
}

}  // namespace battle
