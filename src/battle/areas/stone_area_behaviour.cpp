/*
 * Runs a quarry that is counted for the side holding it and shows a floating text whenever that
 * side earns income. Capture and release mirror each other in the area count and the income
 * subscription. While the area is enabled, a mine cart shuttles back and forth; its routine and
 * movements are tied to _cartWork, which is renewed at each switch. Independently of ownership,
 * city walls inside the trigger make the model see-through.
 */
#include "battle/areas/stone_area_behaviour.h"

#include "battle/feedback/floating_text_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/sides/economy_controller.h"
#include "battle/territory/city_wall.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/material_helper.h"
#include "game_data/facade/stat_helper.h"
#include "game_data/upgrades/upgrade_tables.h"

namespace battle {
namespace {

using game_data::AreaType;
using game_data::StatHelper;
using game_data::UpgradeKeys;

Event<>& IncomeOf(int sideId) { return SessionController::GetActorById(sideId)->EconomyController()->IncomeEarned(); }

Wait EndOf(Tween tween) {
  // The tween is captured by value, because the condition is still polled after this function has
  // returned.
  return Until([tween] { return !tween.IsActive(); });
}

}  // namespace

void StoneAreaBehaviour::Initialize() {
  // Must precede the base call, which runs Disable and so already sends the cart to this position.
  _mineCartInitialPos = _quarry.mineCart->Position();
  // Seeding by instance gives each quarry its own sequence of pauses.
  _pauses = RandomStream(static_cast<uint64_t>(InstanceId()));
  AreaBehaviour::Initialize();
  // A wall that falls leaves without an exit.
  ActorController::Defeated().Add(this, &StoneAreaBehaviour::UpdateTransparency);
}

void StoneAreaBehaviour::Dispose() {
  AreaBehaviour::Dispose();
  _cartWork.Renew();
}

void StoneAreaBehaviour::OnSessionStarted() { ShowBonus(UpgradeKeys::kStoneArea, 1); }

void StoneAreaBehaviour::OnCaptured() {
  AreaBehaviour::OnCaptured();
  StatHelper::AddArea(OwnerId(), AreaType::Stone, 1);
  IncomeOf(OwnerId()).Add(this, &StoneAreaBehaviour::OnIncomeEarned);
  // Read once per capture, so the text keeps showing this amount until the area is captured again.
  _income = StatHelper::GetStat(OwnerId(), UpgradeKeys::kStoneArea)->Value();
}

void StoneAreaBehaviour::OnReleased() {
  // The base method clears OwnerId, so the count and the subscription must be undone before it
  // runs.
  StatHelper::AddArea(OwnerId(), AreaType::Stone, -1);
  IncomeOf(OwnerId()).RemoveAll(this);
  AreaBehaviour::OnReleased();
}

void StoneAreaBehaviour::OnIncomeEarned() {
  constexpr float kTextHeight = 3;
  FloatingTextController::Show(_income, game_data::CurrencyType::Gold, Object().Position() + kUp * kTextHeight,
                               &Object());
}

void StoneAreaBehaviour::Enable() {
  AreaBehaviour::Enable();
  _cartWork.Renew();
  engine::StartRoutine(_cartWork, MineCartRoutine());
}

void StoneAreaBehaviour::Disable() {
  constexpr float kReturnSeconds = 0.4f;
  AreaBehaviour::Disable();
  _cartWork.Renew();
  // Brings the cart home from wherever its trip was interrupted.
  tween::Move(_cartWork, _quarry.mineCart, _mineCartInitialPos, kReturnSeconds);
  _quarry.stones->SetActive(false);
}

// Has no exit of its own. A round consists of two trips of 2 seconds, a pause of 0.4 to 1 second
// at the far end and one of up to 1 second at home, so it takes about 4.4 to 6 seconds.
Routine StoneAreaBehaviour::MineCartRoutine() {
  constexpr float kTripSeconds = 2;
  for (;;) {
    _quarry.stones->SetActive(true);
    _quarry.smokeParticle->Play();
    co_await EndOf(tween::Move(_cartWork, _quarry.mineCart, _quarry.mineCartTargetPoint->Position(), kTripSeconds));
    _quarry.stoneParticle->Play();
    _quarry.stones->SetActive(false);
    co_await RealSeconds(_pauses.Range(0.4f, 1.0f));
    co_await EndOf(tween::Move(_cartWork, _quarry.mineCart, _mineCartInitialPos, kTripSeconds));
    co_await Seconds(_pauses.Range(0.0f, 1.0f));
  }
}

void StoneAreaBehaviour::OnTriggerEnter(Collider& other) {
  if (!other.Object().Get<CityWall>()) return;
  _colliders.emplace_back(other);
  UpdateTransparency();
}

void StoneAreaBehaviour::OnTriggerExit(Collider& other) {
  // Colliders that were not recorded as city walls erase nothing and cause no update.
  if (std::erase(_colliders, Ref(other)) > 0) UpdateTransparency();
}

void StoneAreaBehaviour::UpdateTransparency() {
  constexpr float kFaded = 0.5f;
  // Pruning comes before the test, so walls that are destroyed or inactive no longer count. If one
  // of two walls leaves, the other keeps the model faded.
  std::erase_if(_colliders, [](const Ref<Collider>& collider) { return !collider || !collider->IsActiveAndEnabled(); });
  const bool isSeeThrough = !_colliders.empty();
  for (const int slot : {0, 1}) {
    _quarry.mainRenderer->SetMaterial(slot, isSeeThrough ? _quarry.transparentAtlas : _quarry.normalAtlas);
  }
  for (const Ref<MeshRenderer>& renderer : _quarry.meshRenderers) {
    foundation::SetAlpha(*renderer, isSeeThrough ? kFaded : 1);
  }
}

}  // namespace battle
