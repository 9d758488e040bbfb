/*
 * Runs a crate from its appearance to its removal. It waits for a tap, with a lifetime timer
 * beside it unless `KeepUntilOpened` was called. An accepted tap latches `_looted`, grants the
 * reward and plays the opening, whose end destroys the object.
 */
#include "battle/loot/loot_box_behaviour.h"

#include "battle/camera/tap_hits.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/input/input_controller.h"
#include "game_data/game_config.h"
#include "game_data/rewards/reward.h"

namespace battle {

void LootBoxBehaviour::KeepUntilOpened() {
  // Clearing the flag covers a call made before `Start`, and killing the tween covers one made
  // after it.
  _expires = false;
  _lifetimeTween.Kill();
}

void LootBoxBehaviour::Start() {
  foundation::InputController::Tapped().Add(this, &LootBoxBehaviour::OnTap);
  if (!_expires) return;
  // Real time: a slowed battle must not keep crates around.
  const auto lifetime = static_cast<float>(game_data::GameConfig::LootBoxLifetime());
  _lifetimeTween = tween::Delay(this, lifetime, [this] { Object().Destroy(); });
}

void LootBoxBehaviour::OnTap(Vec2 screenPosition) {
  // The crate stays tappable while it opens, so the latch is what keeps the reward from being
  // granted twice.
  if (_looted || !TapHits(screenPosition, Object(), _fields.lootboxLayer)) return;
  if (SessionController::GetActorById(OwnerId())->IsDefeated()) return;
  _looted = true;
  _fields.onLoot();
  Activate();
}

void LootBoxBehaviour::Activate() {
  _onRewardActivated.Invoke();
  // A crate without a reward still opens and goes away.
  if (_reward) _reward->Activate(OwnerId(), Object().Position());
  FlyOpen({this, [this] { Object().Destroy(); }});
}

void LootBoxBehaviour::FlyOpen(Action onEnd) {
  const TweenSequence opening = tween::Sequence(this);
  for (const auto& [panel, endRotation] : _fields.animData) {
    opening.Join(tween::LocalRotate(this, panel, FromEuler(endRotation), kOpeningSeconds).SetEase(_fields.bounceCurve));
  }
  // Joined tweens run side by side and share one duration, so the end comes after
  // `kOpeningSeconds`, not after their sum.
  opening.Join(JumpLid()).Join(FlipLid()).OnComplete(std::move(onEnd));
}

Tween LootBoxBehaviour::JumpLid() {
  constexpr float kScatter = 3;
  constexpr float kFall = 2;
  constexpr float kHeight = 2;
  // Seeding by instance gives a crate the same landing each time and draws nothing from the shared
  // `Random()`.
  RandomStream looks(static_cast<uint64_t>(InstanceId()));
  const Vec3 landing{looks.Range(-kScatter, kScatter), _fields.crateTop->LocalPosition().y - kFall,
                     looks.Range(-kScatter, kScatter)};
  return tween::LocalJump(this, _fields.crateTop, landing, kHeight, kOpeningSeconds).SetEase(_fields.bounceCurve);
}

Tween LootBoxBehaviour::FlipLid() {
  // Each angle is applied to the captured start rotation, not to the current one, so the turns
  // don't add up and 360 degrees ends in the starting pose.
  const auto turn = [lid = _fields.crateTop, start = _fields.crateTop->LocalRotation()](float degrees) {
    lid->SetLocalRotation(start * AngleAxis(degrees, kRight));
  };
  return tween::Value(this, 0.0f, 360.0f, kOpeningSeconds, turn);
}

}  // namespace battle
