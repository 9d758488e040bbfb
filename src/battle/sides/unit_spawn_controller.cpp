/*
 * Brings one side's units into battle from pooled templates. The session's start finds the owner,
 * reads the power bonus, starts a repeating routine for each unit kind that has a spawn rate, and
 * orders the opening units. All forms of Spawn end in the one that takes a template, which checks
 * the order, finds a place and hands the new unit to its owner. The session's end or the owner's
 * defeat stops the routines.
 */
#include "battle/sides/unit_spawn_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/camera/tap_hits.h"
#include "battle/session/session_controller.h"
#include "battle/shell_services.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/units/unit_behaviour.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/input/input_controller.h"
#include "foundation/pool/tal_object_pool_manager.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace battle {
namespace {

using game_data::StatHelper;
using game_data::UnitData;
using game_data::UnitStatType;

// Tests each template by the unit on its prototype and returns the first match, or an empty
// reference if there is none.
template <class Predicate>
Ref<Template> FindUnit(std::span<const Ref<Template>> units, Predicate matches) {
  const auto found =
      std::ranges::find_if(units, [&](const auto& unit) { return matches(UnitSpawnController::UnitOf(*unit)); });
  return found != units.end() ? *found : nullptr;
}

}  // namespace

const UnitBehaviour& UnitSpawnController::UnitOf(const Template& unit) {
  return *unit.Prototype().Get<UnitBehaviour>();
}

Ref<UnitBehaviour> UnitSpawnController::Spawn(Ref<Template> unit, Vec3 spawnPos) {
  if (!unit) Log::Error("{} was asked for a unit that it has no template of.", Object().Name());
  if (!unit || !TakesOrders()) return {};
  // A zero position stands for "no place given", so an order for the exact origin also goes to a
  // spawn point.
  const std::optional<Vec3> point = spawnPos == Vec3(0) ? TryGetAvailableSpawnPoint() : spawnPos;
  if (!point) return {};

  // The scatter leaves the height alone. It spreads out units that are ordered at the same point,
  // which is usual, as the choice of a spawn point ignores units already there.
  const Vec3 scatter{Random().Value(), 0, Random().Value()};
  const auto spawned =
      foundation::TalObjectPoolManager::Spawn<UnitBehaviour>(unit, _owner->UnitParent(), *point + scatter);
  spawned->SetOwnerId(OwnerId());
  spawned->Initialize(PowerBonus());
  spawned->ChangeColor(_owner->Color());
  // AddUnit adds the unit's power to the side's total, so it has to follow Initialize, which
  // receives the bonus.
  _owner->AddUnit(*spawned);
  return spawned;
}

Ref<UnitBehaviour> UnitSpawnController::Spawn(const UnitData& data, Vec3 spawnPos) {
  return Spawn(FindTemplate(data), spawnPos);
}

Ref<UnitBehaviour> UnitSpawnController::Spawn(game_data::UnitTypes type, Vec3 spawnPos) {
  return Spawn(FindTemplate(type), spawnPos);
}

void UnitSpawnController::Spawn(const UnitData& data, int amount, Vec3 spawnPos) {
  for (int count = 0; count < amount; ++count) {
    // The first refusal ends the order: with room for 2 more units, an order of 5 brings 2.
    if (!Spawn(data, spawnPos)) return;
  }
}

int UnitSpawnController::TrainAreaCount() const {
  return StatHelper::GetAreaCount(OwnerId(), game_data::AreaType::Train);
}

void UnitSpawnController::Start() {
  SessionController::SessionStarted().AddOnce(this, &UnitSpawnController::OnSessionStarted);
  SessionController::SessionEnded().AddOnce(this, &UnitSpawnController::StopAllRoutines);
  // Raised for whichever side falls, so this stays subscribed and the handler compares ids.
  ActorController::Defeated().Add(this, &UnitSpawnController::OnOwnerDefeated);
}

void UnitSpawnController::OnSessionStarted() {
  // Has to come before the opening units, since orders are refused while there is no owner.
  _owner = SessionController::GetActorById(OwnerId());
  if (OwnerId() == kPlayerId) foundation::InputController::Tapped().Add(this, &UnitSpawnController::OnTap);
  _powerBonus = StatHelper::GetStat(OwnerId(), game_data::UpgradeKeys::kTrainArea)->Value();
  StartAutoSpawn();
  SpawnInitialUnits();
}

void UnitSpawnController::OnOwnerDefeated(ActorController& actor) {
  if (actor.Id() == OwnerId()) StopAllRoutines();
}

void UnitSpawnController::OnTap(Vec2 screenPosition) {
  if (_upgradeEnabled && TapHits(screenPosition, Object(), _fields.spawnerLayer)) Shell().RequestUnitPopup(*this);
}

void UnitSpawnController::StartAutoSpawn() {
  // A second call would otherwise start a second routine for each kind and double the rate.
  if (std::exchange(_autoSpawnActive, true)) return;
  for (const Ref<Template>& unit : _fields.unitsToSpawn) {
    const UnitData& data = *UnitOf(*unit).Stats();
    // Having no spawn rate is normal for a kind and passes silently; a rate that is missing for
    // this side or not above 0 is logged.
    if (!data.HasStatType(UnitStatType::SpawnRate)) continue;
    const auto period = StatHelper::GetStat(OwnerId(), data, UnitStatType::SpawnRate);
    if (period && period->Value() > 0) {
      StartRoutine(AutoSpawnRoutine(period->Value(), unit));
    } else {
      Log::Error("{} is not spawned by itself: its spawn period must be above 0.", data.name);
    }
  }
}

// The value is the time between units, so a larger one means fewer: with 4, orders fall at about
// 4, 8 and 12 seconds. An order that is refused is dropped, not made up for later. The arguments
// are taken by value so that they outlive the loop that started the routine.
Routine UnitSpawnController::AutoSpawnRoutine(float period, Ref<Template> unit) {
  for (;;) {
    co_await Seconds(period);
    Spawn(unit);
  }
}

void UnitSpawnController::SpawnInitialUnits() {
  for (const Ref<Template>& unit : _fields.unitsToSpawn) {
    const UnitData& data = *UnitOf(*unit).Stats();
    const std::string key = data.InitialCountKey();
    if (const auto count = StatHelper::GetStat(OwnerId(), key)) {
      Log::Info("{}: {}", key, count->Value());
      // Part of a unit counts as a whole one, so 2.2 brings 3. The empty position lets each unit
      // look for a spawn point.
      Spawn(data, SaturatingCast(std::ceil(count->Value())), {});
    } else {
      Log::Error("No {} is spawned at the start: there is no stat {}.", data.name, key);
    }
  }
}

bool UnitSpawnController::TakesOrders() const {
  // The cap is on the units that the side holds now, so each one removed makes room for another.
  return _spawnEnabled && _owner && std::ssize(_owner->OwnedUnits()) < kMostUnits;
}

// Takes the first listed point that lies inside the ring together with its neighbours one unit
// away in four directions, which passes over points too close to a wall. If none qualifies,
// nothing is spawned.
std::optional<Vec3> UnitSpawnController::TryGetAvailableSpawnPoint() const {
  static constexpr std::array kNeighbours = {kForward, -kForward, kRight, -kRight};
  const CastleWallController& ring = *_owner->WallController();
  for (const Ref<SceneObject>& point : _fields.spawnPoints) {
    const Vec3 position = point->Position();
    if (std::ranges::all_of(kNeighbours, [&](Vec3 step) { return ring.Contains(position + step); })) return position;
  }
  return {};
}

Ref<Template> UnitSpawnController::FindTemplate(const UnitData& data) const {
  // Compares addresses, not contents, so a copy of the data with equal values finds nothing.
  return FindUnit(_fields.unitsToSpawn, [&](const UnitBehaviour& unit) { return unit.Stats().get() == &data; });
}

Ref<Template> UnitSpawnController::FindTemplate(game_data::UnitTypes type) const {
  return FindUnit(_fields.unitsToSpawn, [type](const UnitBehaviour& unit) { return unit.UnitType() == type; });
}

}  // namespace battle
