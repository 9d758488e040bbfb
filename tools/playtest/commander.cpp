#include "playtest/commander.h"

#include <algorithm>
#include <functional>

#include "app_shell/hud/combat_indicator.h"
#include "battle/loot/loot_box_behaviour.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/units/archer_behaviour.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/scene/scene.h"
#include "playtest/battle_plan.h"
#include "playtest/buttons.h"
#include "playtest/bystanders.h"
#include "playtest/gestures.h"
#include "playtest/shopping.h"

namespace playtest {
namespace {

using namespace battle;

const CastleBehaviour& Castle() { return *SessionController::Player()->Castle(); }

template <class Kind>
Units OwnUnits(const std::function<bool(const Kind&)>& matches) {
  Units units;
  for (const Ref<UnitBehaviour>& unit : SessionController::Player()->OwnedUnits()) {
    if (const Ref<Kind> ofKind = unit.As<Kind>(); ofKind && matches(*ofKind)) units.push_back(unit);
  }
  return units;
}

float PowerOf(const Units& units) {
  float power = 0;
  for (const Ref<UnitBehaviour>& unit : units) power += unit->Power();
  return power;
}

/// The strongest group of one kind that stands together: what one sweep can take.
Units BestGroup(const Units& units) {
  constexpr float kGroupRadius = 9;
  Units best;
  for (const Ref<UnitBehaviour>& leader : units) {
    Units group{leader};
    std::ranges::copy_if(units, std::back_inserter(group), [&](const Ref<UnitBehaviour>& unit) {
      return unit != leader && unit->UnitType() == leader->UnitType() &&
             glm::distance(unit->Position(), leader->Position()) < kGroupRadius;
    });
    if (PowerOf(group) > PowerOf(best)) best = std::move(group);
  }
  return best;
}

/// Presses a button that flies the view somewhere, and waits for the landing.
bool Fly(Playtest& test, Ref<Button> button) {
  constexpr float kFlightSeconds = 2.2f;
  if (!button || !TryPress(test, button)) return false;
  test.Wait(kFlightSeconds);
  return true;
}

/// Brings the point into view, and leaves as much of the screen as it can for the way on to `next`.
bool GoTo(Playtest& test, Vec3 point, Vec3 next) {
  constexpr Vec3 kOffCenter{7, 0, 8};
  constexpr float kShortCarry = 20;
  // Further from the view than this, the castle's button is quicker than panning.
  constexpr float kLongWay = 28;
  constexpr float kAtTheCastle = 12;
  if (glm::distance(point, MiddleOfView()) > kLongWay &&
      glm::distance(point, Castle().Object().Position()) < kAtTheCastle) {
    Fly(test, FindButton("CastleButton/Button"));
  }
  if (!IsInView(point) || glm::distance(next, MiddleOfView()) > kShortCarry) {
    LookAt(test, point + glm::clamp(next - point, -kOffCenter, kOffCenter));
  }
  return BringIntoView(test, point);
}

bool Fetch(Playtest& test, const Units& group, Vec3 destination) {
  return !group.empty() && GoTo(test, group.front()->Position() + kUp, destination) && Sweep(test, group);
}

/// A pin shows a fight that has begun out of sight, until it has been seen. One that shows again marks a wall that is
/// being pushed in, which the pushers' plans see to.
bool LookAtNewFight(Playtest& test) {
  for (const Ref<app_shell::CombatIndicator>& pin : Scene::FindAll<app_shell::CombatIndicator>()) {
    if (!pin->HasBeenSeen()) return Fly(test, pin->Object().Get<Button>());
  }
  return false;
}

bool OpenCrate(Playtest& test) {
  for (const Ref<LootBoxBehaviour>& crate : Scene::FindAll<LootBoxBehaviour>()) {
    const Vec3 lid = crate->Object().Position() + kUp;
    if (!IsInView(lid) || !TapAt(test, lid)) continue;
    test.Wait(LootBoxBehaviour::kOpeningSeconds);
    return true;
  }
  return false;
}

bool Shop(Playtest& test) {
  const Vec3 castle = Castle().Object().Position();
  if (!WantsToShop() || !GoTo(test, castle, castle)) return false;
  ShopAtCastle(test);
  return true;
}

bool SpendHoard(Playtest& test) {
  constexpr float kHoard = 80;
  return game_data::StatHelper::GetCurrency(kPlayerId) >= kHoard && Shop(test);
}

Units SparePushers() {
  Units units = OwnUnits<PusherBehaviour>(&PusherBehaviour::IsFree);
  if (!SideToPushCastleAt()) units.insert(units.end(), Castle().Pushers().begin(), Castle().Pushers().end());
  return units;
}

bool MoveCastle(Playtest& test) {
  // Beside the castle rather than on it, and so nearer to it than to the wall.
  constexpr float kBeside = 3.9f;
  const std::optional<CardinalDirection> side = SideToPushCastleAt();
  if (!side || !Castle().Pushers().empty()) return false;
  const Ref<CityWall> wall = SessionController::Player()->WallController()->GetWallByDirection(*side);
  const Units spare = SparePushers();
  // One alone, that the finger can take without its neighbours.
  const auto alone =
      std::ranges::find_if(spare, [](const Ref<UnitBehaviour>& unit) { return Bystanders({unit}).MayPressOn(*unit); });
  const Units group = alone == spare.end() ? Units() : Units{*alone};
  const Vec3 place = Castle().Object().Position() + V3(*side) * kBeside;
  if (RoomBehind(*wall) < 2 * kBeside + 1 || !Fetch(test, group, place)) return false;
  DropAt(test, place);
  return true;
}

bool PostArchers(Playtest& test) {
  constexpr float kBehindWall = 3.5f;
  constexpr float kNearEnough = 6;
  const std::vector<Front> fronts = Fronts();
  if (fronts.empty()) return false;
  const auto& [wall, enemyWall] = fronts.front();
  const auto enemies = enemyWall->Pushers();
  const Vec3 aim = enemies.empty() ? wall->GetCenterPoint(*enemyWall) : enemies.back()->Position();
  const Vec3 along = wall->Object().Right();
  const float reach = std::max(0.0f, wall->Length() / 2 - kBehindWall);
  const Vec3 post = wall->Center() + along * std::clamp(glm::dot(aim - wall->Center(), along), -reach, reach) -
                    wall->PushDirection() * kBehindWall;
  const Units idle = OwnUnits<ArcherBehaviour>([&](const ArcherBehaviour& archer) {
    return !archer.IsAttacking() && glm::distance(archer.Position(), post) > kNearEnough;
  });
  if (!Fetch(test, BestGroup(idle), post)) return false;
  DropAt(test, post);
  return true;
}

/// Those at the wall that has most to spare.
Units SurplusPushers(const std::vector<Posting>& plan) {
  const auto surplusOf = [](const Posting& posting) { return posting.wall->PusherPower() - posting.power; };
  const Posting& richest = *std::ranges::max_element(plan, {}, surplusOf);
  Units units;
  float surplus = surplusOf(richest);
  for (const Ref<PusherBehaviour>& pusher : richest.wall->Pushers()) {
    surplus -= pusher->Power();
    if (surplus > -1) units.emplace_back(pusher);
  }
  return units;
}

bool PostPushers(Playtest& test) {
  // Nobody goes back for every single grunt.
  constexpr size_t kWorthATrip = 2;
  const std::vector<Posting> plan = PlanWalls();
  Units group = std::max(BestGroup(SparePushers()), BestGroup(SurplusPushers(plan)),
                         [](const Units& a, const Units& b) { return PowerOf(a) < PowerOf(b); });
  if (group.empty() || (group.size() < kWorthATrip && group.front()->UnitType() != game_data::UnitTypes::Giant)) {
    return false;
  }
  const auto posting = std::ranges::find_if(
      plan, [&](const Posting& wanted) { return wanted.power - wanted.wall->PusherPower() > PowerOf(group) / 4; });
  if (posting == plan.end() || !Fetch(test, group, posting->wall->Center())) return false;
  DropAtWall(test, posting->wall);
  return true;
}

}  // namespace

void Command(Playtest& test) {
  constexpr float kGlanceSeconds = 0.5f;
  // The most pressing first.
  for (const auto deed : {OpenCrate, LookAtNewFight, MoveCastle, SpendHoard, PostArchers, PostPushers, Shop}) {
    if (deed(test)) break;
  }
  test.Wait(kGlanceSeconds);
}

}  // namespace playtest
