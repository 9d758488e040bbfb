/*
 * Ties the parts of one side together and passes events between them. Initialize finds the castle,
 * ring, gold and hand below the side and subscribes to their events; until then those references
 * are empty, so it has to run before whatever uses them. A conquered castle leads to Defeat, which
 * makes castle and ring fall, tells the listeners of the shared event and shuts the hand. A drop
 * is matched to a wall or the castle purely by distance.
 */
#include "battle/sides/actor_controller.h"

#include <cmath>
#include <limits>
#include <utility>

#include "battle/feedback/haptic_controller.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/economy_controller.h"
#include "battle/sides/has_owner.h"
#include "battle/sides/king_behaviour.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"
#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/upgrades/in_game_upgrade_manager.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace battle {
namespace {

using game_data::InGameUpgradeManager;
using game_data::StatHelper;

/// How much further than a wall the castle draws a drop to itself.
constexpr float kCastleExtraReach = 2;

struct State {
  Event<ActorController&> defeated;
  Event<CityWall&, CityWall&> enemyHit;
};

}  // namespace

Event<ActorController&>& ActorController::Defeated() { return ClassState<State>().defeated; }

Event<CityWall&, CityWall&>& ActorController::EnemyHit() { return ClassState<State>().enemyHit; }

void ActorController::Initialize(std::string_view /*playerName*/, engine::Color /*playerColor*/,
                                 game_data::KingsClothing /*clothing*/) {
  _isDefeated = false;
  // The ids go out before any part is initialised, so that a part which reads its owner there
  // finds this side and not the default, the player.
  for (const Ref<IHasOwner>& owned : Object().GetAllInChildren<IHasOwner>()) owned->SetOwnerId(_fields.id);
  _collector = Object().GetInChildren<UnitCollectController>();
  _castle = Object().GetInChildren<CastleBehaviour>();
  _wallController = Object().GetInChildren<CastleWallController>();
  _economyController = Object().GetInChildren<battle::EconomyController>();

  _collector->Initialize(*this);
  _castle->Initialize();
  _castle->King()->Init(Id(), _fields.enemyData.clothing);
  _wallController->Initialize();
  _wallController->ChangeColor(Color());
  _castle->ChangeColor(Color());
  // Comes last because it subscribes to the castle and the ring found above.
  RegisterEvents();
}

void ActorController::Dispose() {
  // Unsubscribing first keeps events from reaching the side while its parts are being taken down.
  UnregisterEvents();
  _collector->Dispose();
  _castle->Dispose();
  _wallController->Dispose();
}

float ActorController::Size() const { return _isDefeated ? 0 : _wallController->AreaSize(); }

void ActorController::Defeat() {
  // The flag is set before anything else happens, so a second call made from within Fall or by a
  // listener returns at once, and Size() is already 0 for them. An override of Fall may put the
  // collapse off, as the player's does, so listeners can't count on the castle being gone.
  if (std::exchange(_isDefeated, true)) return;
  HapticController::Instance()->StartMediumHaptic();
  Fall();
  Defeated().Invoke(*this);
  _collector->Dispose();
}

void ActorController::AddUnit(UnitBehaviour& unit) {
  _ownedUnits.emplace_back(unit);
  // Power is read at this moment and read again on removal. The total only stays right if the unit
  // has its power before it is added and still has the same when it leaves.
  _totalPower += unit.Power();
}

void ActorController::RemoveUnit(UnitBehaviour& unit) {
  // A unit that isn't on the list changes nothing, so removing one twice doesn't subtract its
  // power twice.
  if (std::erase(_ownedUnits, &unit) > 0) _totalPower -= unit.Power();
}

void ActorController::TakeTurn() {
  _wallController->TakeTurn();
  _castle->TakeTurn();
}

// Picks the nearer of wall and castle first and checks its reach afterwards. The castle is
// measured to its centre, and a point within its radius doesn't count as beside it. With a
// threshold of 3, a wall at 2.5 beats a castle at 4; if both are at 4 and that is outside the
// radius, the castle takes the drop, since its reach is 3 + 2 = 5.
Ref<IPushable> ActorController::GetNearestPushable(Vec3 currentPosition) const {
  const auto [wall, wallDistance] = NearestWall(currentPosition);
  const float castleDistance = glm::distance(_castle->Object().Position(), currentPosition);
  const bool isBesideCastle = castleDistance > CastleBehaviour::kRadius;
  // A tie goes to the castle.
  if (wall && !(isBesideCastle && castleDistance <= wallDistance)) {
    return wallDistance < DropPointThreshold() ? wall : nullptr;
  }
  return isBesideCastle && castleDistance < DropPointThreshold() + kCastleExtraReach ? _castle : nullptr;
}

std::pair<Ref<CityWall>, float> ActorController::NearestWall(Vec3 position) const {
  // Without walls the distance stays at the largest float, which is beyond any sensible threshold.
  std::pair<Ref<CityWall>, float> nearest{nullptr, std::numeric_limits<float>::max()};
  for (const Ref<CityWall>& wall : _wallController->Walls()) {
    if (const float distance = GetNearestWall(position, *wall); distance < nearest.second) nearest = {wall, distance};
  }
  return nearest;
}

// Two measures are at work: the distance to the centre rules out points on the castle, and the gap
// from its sides decides whether the rest are near enough.
Ref<IPushable> ActorController::CastleBeside(Vec3 position) const {
  const bool isOnCastle = glm::distance(_castle->Object().Position(), position) <= CastleBehaviour::kRadius;
  return !isOnCastle && _castle->GapFromSides(position) < DropPointThreshold() ? _castle : nullptr;
}

float ActorController::GetNearestWall(Vec3 currentPosition, const CityWall& wall) {
  const Vec3 offset = wall.Object().Position() - currentPosition;
  // Only the axis across the wall counts. For a north wall at (0, 0, 10) and a drop at (7, 0, 8)
  // the result is 2, however far along the line the drop lies.
  return std::abs(IsNorthOrSouth(wall.CardinalDirection()) ? offset.z : offset.x);
}

void ActorController::Purchase() const { StatHelper::PurchaseRandomUnit(Id()); }

void ActorController::Upgrade() const { StatHelper::UpgradeRandomUnit(Id()); }

void ActorController::AddCurrency() const {
  constexpr float kGift = 100;
  StatHelper::AddCurrency(Id(), kGift);
  Log::Warning("Added currency for {} --- remaining currency: {}", Object().Name(), StatHelper::GetCurrency(Id()));
}

// Whatever is added here needs its counterpart in UnregisterEvents. The upgrade event is heard
// once only, but is removed there too in case it was never raised.
void ActorController::RegisterEvents() {
  InGameUpgradeManager::InitializationComplete().AddOnce(this, &ActorController::OnStatInitializationComplete);
  SessionController::SessionStarted().Add(this, &ActorController::OnSessionStarted);
  SessionController::SessionEnded().Add(this, &ActorController::OnSessionEnded);
  _castle->Conquered().Add(this, &ActorController::OnCastleConquered);
  _wallController->WallHit().Add(this, &ActorController::OnWallHit);
}

void ActorController::UnregisterEvents() {
  InGameUpgradeManager::InitializationComplete().RemoveAll(this);
  SessionController::SessionStarted().RemoveAll(this);
  SessionController::SessionEnded().RemoveAll(this);
  _castle->Conquered().RemoveAll(this);
  _wallController->WallHit().RemoveAll(this);
}

void ActorController::OnStatInitializationComplete() {
  // The player's upgrade sizes every ring, so that all sides start level.
  const float size = StatHelper::GetStat(kPlayerId, game_data::UpgradeKeys::kCastleExpand)->Value();
  _wallController->ChangeCastleSize(size, size);
}

void ActorController::OnSessionStarted() { _collector->Enable(); }

void ActorController::OnSessionEnded(bool /*success*/) {
  _wallController->StopWalls();
  // The hand may already have been disposed of by Defeat, and Dispose does it again, so its
  // Dispose has to bear repeated calls.
  _collector->Dispose();
}

// Passes the ring's own event on to the shared one, so that a listener hears the hits of all sides
// with one subscription.
void ActorController::OnWallHit(CityWall& wall, CityWall& enemyWall) { EnemyHit().Invoke(wall, enemyWall); }

void ActorController::Fall() {
  _castle->Destroy();
  _wallController->Destroy();
}

}  // namespace battle
