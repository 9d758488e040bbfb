/*
 * Pays out an opened loot box: a reward draws its amount at random when it is activated, credits
 * the side or spawns units for it, and shows a floating text above the box.
 */
#include "game_data/rewards/reward.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game_data/battle_services.h"
#include "game_data/facade/stat_helper.h"

namespace game_data {
namespace {

constexpr Vec3 kCurrencyTextOffset{0, 1, 0};
constexpr Vec3 kUnitTextOffset{0, 4, 0};
constexpr Vec3 kUnitTextSpacing{0, 1, 0};
constexpr Color kUnitTextColor{0, 0, 1, 1};

}  // namespace

int RandomAmount::Draw() const { return Random().Range(from, below); }

void CurrencyReward::Activate(int ownerId, Vec3 spawnPos) const {
  const int amount = _amount.Draw();
  if (_type == CurrencyType::Gold && StatHelper::CheckSide(ownerId)) {
    StatHelper::AddCurrency(ownerId, static_cast<float>(amount));
  } else if (_type == CurrencyType::Diamond && ownerId == kPlayerId) {
    StatHelper::AddOutGameCurrency(amount);
  } else {
    // Diamonds for an opponent end here, before the text, so nothing is announced that was not
    // paid.
    return;
  }
  BattleServices::Get().ShowCurrencyText(amount, _type, spawnPos + kCurrencyTextOffset);
}

void UnitReward::Activate(int ownerId, Vec3 spawnPos) const {
  if (!StatHelper::CheckSide(ownerId)) return;
  BattleServices& battle = BattleServices::Get();
  Vec3 textPos = spawnPos + kUnitTextOffset;
  for (const auto& [kind, amount] : _units) {
    const int count = amount.Draw();
    // An empty draw takes no line: amounts of 2, 0 and 3 put their two texts 4 and 5 above the
    // box.
    if (count == 0) continue;
    battle.ShowText(fmt::format("+{} {}", count, kind->name), kUnitTextColor, textPos);
    for (int spawned = 0; spawned < count; ++spawned) battle.SpawnAt(ownerId, *kind, spawnPos);
    textPos += kUnitTextSpacing;
  }
}

}  // namespace game_data
