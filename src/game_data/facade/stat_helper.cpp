/*
 * Gives static access to stats, gold, areas and upgrades, so callers need not hold the objects
 * behind them. Gold calls check the side and go on to `BattleServices`; out-of-game currency and
 * levels go to `PlayerData`. The state kept here is a table of `ActorUnitStats` by side, which
 * `Initialize` empties and refills after a delay, and which the random upgrades and purchases use.
 * `ActorUnitStats` calls back into this class for its stats, gold and payments.
 */
#include "game_data/facade/stat_helper.h"

#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "engine/core/saturating_add.h"
#include "foundation/routines/coroutine_controller.h"
#include "foundation/stats/player_stats.h"
#include "game_data/battle_services.h"
#include "game_data/facade/actor_unit_stats.h"
#include "game_data/models/data_assets.h"
#include "game_data/player/player_data.h"
#include "game_data/upgrades/in_game_upgrade_manager.h"

namespace game_data {
namespace {

/// Real seconds. The sides' stats do not exist yet when a battle's start begins.
constexpr float kUnitStatsDelay = 1;

struct State {
  foundation::SerializableDictionary<int, ActorUnitStats> actorUnitStats;
};

// Needs an installed `BattleServices` and the sides' upgrade stats, as the constructor of
// `ActorUnitStats` looks both up at once.
void BuildUnitStats() {
  for (const int id : BattleServices::Get().SideIds()) ClassState<State>().actorUnitStats.Set(id, ActorUnitStats(id));
}

bool Check(int sideId, bool isInBattle) {
  if (!isInBattle) Log::Error("Side {} is not in the battle.", sideId);
  return isInBattle;
}

// Owner ids are positions in the area list here: with two entries, 0 and 1 pass, while -1 and 2
// log an error.
bool CheckAreas(int ownerId) {
  return Check(ownerId, ownerId >= 0 && ownerId < PlayerData::PlayerAreaDataList().Count());
}

/// The copy shares its counts with the record in the list.
PlayerAreaData AreasOf(int ownerId) { return PlayerData::PlayerAreaDataList()[ownerId]; }

/// What `read` makes of each stat that has a key, by type, in place of what `values` held. Of two stats of one type
/// the first counts.
template <class Read, class Values>
void ByType(const UnitData& unitData, const Read& read, Values& values) {
  // The caller's dictionary may still hold another unit's stats, and a leftover type would block
  // the new one below.
  values.Clear();
  for (const UnitStat& stat : unitData.stats) {
    if (!stat.dataKey.empty() && !values.ContainsKey(stat.statType)) values.Add(stat.statType, read(stat));
  }
}

// The value type follows from what `read` returns, so one loop serves both plain values and
// `UIStatDO` rows.
template <class Read>
auto ByType(const UnitData& unitData, const Read& read) {
  foundation::SerializableDictionary<UnitStatType, std::invoke_result_t<Read, const UnitStat&>> values;
  ByType(unitData, read, values);
  return values;
}

}  // namespace

void StatHelper::Initialize() {
  // Cleared at once, so that until the delay is over the random calls find no entry and do
  // nothing, rather than use the last battle's stats.
  ClassState<State>().actorUnitStats.Clear();
  foundation::CoroutineController::DoAfterGivenTime(kUnitStatsDelay, {EngineLifetime(), BuildUnitStats});
}

bool StatHelper::CheckSide(int actorId) { return Check(actorId, BattleServices::Get().HasSide(actorId)); }

Ref<UpgradeStat> StatHelper::GetStat(int ownerId, std::string_view key) {
  return InGameUpgradeManager::Instance()->FindStat(ownerId, key);
}

Ref<UpgradeStat> StatHelper::GetStat(int ownerId, const UnitData& unitData, UnitStatType type) {
  return GetStat(ownerId, unitData.GetStatKey(type));
}

UnitStatValues StatHelper::GetStats(int ownerId, const UnitData& unitData) {
  UnitStatValues values;
  GetStats(ownerId, unitData, values);
  return values;
}

void StatHelper::GetStats(int ownerId, const UnitData& unitData, UnitStatValues& values) {
  ByType(
      unitData,
      [ownerId](const UnitStat& stat) {
        return InGameUpgradeManager::Instance()->GetStatWithId(ownerId, stat.dataKey);
      },
      values);
}

// Unlike `GetStats`, this keeps several stats of one type, so an upgrade raises them all. Keys for
// which no stat is found are left out, so callers can use the references without a null test.
std::vector<Ref<UpgradeStat>> StatHelper::GetUnitStats(int ownerId, const UnitData& unitData) {
  std::vector<Ref<UpgradeStat>> stats;
  for (const UnitStat& stat : unitData.stats) {
    if (const Ref<UpgradeStat> found = GetStat(ownerId, stat.dataKey)) stats.push_back(found);
  }
  return stats;
}

UnitStatsForUI StatHelper::GetStatsForUI(const UnitData& unitData) {
  return ByType(unitData, [](const UnitStat& stat) {
    const Ref<UpgradeStat> found = GetStat(kPlayerId, stat.dataKey);
    // The stat may be null here. The flag is then false whatever the unit data says, so test it or
    // the stat before use.
    return UIStatDO{found, found && stat.showInCharacterUI};
  });
}

Ref<const UpgradeStat> StatHelper::GetBaseStat(std::string_view key) { return InGameUpgradeManager::GetUpgrade(key); }

float StatHelper::GetCurrency(int actorId) { return CheckSide(actorId) ? BattleServices::Get().Gold(actorId) : 0; }

void StatHelper::AddCurrency(int actorId, float amount) {
  // The check comes first because `GetCurrency` gives 0 for an absent side; it also keeps the
  // error to one log entry per call. The sum has no lower limit here, so a payer must compare the
  // price first, as `AffordablePrice` does.
  if (CheckSide(actorId)) SetCurrency(actorId, GetCurrency(actorId) + amount);
}

void StatHelper::SetCurrency(int actorId, float amount) {
  if (CheckSide(actorId)) BattleServices::Get().SetGold(actorId, amount);
}

int StatHelper::GetAreaCount(int ownerId, AreaType type) {
  return CheckAreas(ownerId) ? PlayerData::PlayerAreaDataList()[ownerId].GetCount(type) : 0;
}

void StatHelper::AddArea(int ownerId, AreaType type, int amount) {
  if (CheckAreas(ownerId)) AreasOf(ownerId).AddCount(type, amount);
}

void StatHelper::SetArea(int ownerId, AreaType type, int amount) {
  if (CheckAreas(ownerId)) AreasOf(ownerId).SetCount(type, amount);
}

int StatHelper::GetOutGameCurrency() { return PlayerData::PlayerOutOfGameCurrency(); }

void StatHelper::AddOutGameCurrency(int amount) { SetOutGameCurrency(SaturatingAdd(GetOutGameCurrency(), amount)); }

void StatHelper::SetOutGameCurrency(int amount) { PlayerData::SetPlayerOutOfGameCurrency(amount); }

// Takes no payment; the caller has to charge the cost itself.
void StatHelper::OutUpgradeLevelUp() {
  PlayerData::SetPlayerOutOfGameUpgradeLevel(SaturatingAdd(PlayerData::PlayerOutOfGameUpgradeLevel(), 1));
  // Must follow the change of level, so that the save includes it.
  foundation::PlayerStats::SaveDirtyStats();
}

float StatHelper::GetOutUpgradeCost(int level) {
  return OutOfGameUpgradeManager::Instance()->CalculateCostOfLevel(level);
}

std::vector<UIOutStatDO> StatHelper::GetOutStats() {
  const Asset<IconMatchData> texts = DataAssets::OutOfGameIcons();
  std::vector<UIOutStatDO> rows = OutOfGameUpgradeManager::Instance()->GetStats();
  int number = 0;
  // Rows are numbered from 1 in the manager's order, which is thus the order of purchase. At level
  // 3, rows 1 to 3 are marked as purchased and row 4 is not.
  for (UIOutStatDO& row : rows) {
    row.sprite = texts->GetIconOf(row.key);
    row.title = TitleAtTier(texts->GetTitleOf(row.key), row.tier);
    row.description = texts->GetDescOf(row.key);
    row.upgLevel = ++number;
    row.purchased = number <= PlayerData::PlayerOutOfGameUpgradeLevel();
  }
  return rows;
}

void StatHelper::UpgradeRandomUnit(int actorId) {
  // A side without an entry, as before the delayed build, is passed over silently.
  if (ActorUnitStats* stats = ClassState<State>().actorUnitStats.TryGetValue(actorId)) stats->UpgradeRandom();
}

void StatHelper::PurchaseRandomUnit(int actorId) {
  if (ActorUnitStats* stats = ClassState<State>().actorUnitStats.TryGetValue(actorId)) stats->PurchaseRandom();
}

}  // namespace game_data
