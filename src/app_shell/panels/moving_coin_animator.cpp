/*
 * Sends each coin through two chained tweens, a burst to a random place and then a flight to the
 * target. The starts are staggered and the durations equal, so the coins land in list order, and
 * the first and the last landing report to the caller.
 */
#include "app_shell/panels/moving_coin_animator.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace app_shell {

void MovingCoinAnimator::OnEnable() {
  for (const Ref<SceneObject>& coin : _fields.coins) coin->SetActive(false);
}

void MovingCoinAnimator::Move(const Action& onFirstCoinCollected, const Action& onLastCoinCollected) {
  constexpr float kStagger = 0.05f;
  if (_fields.coins.empty() || !HasTarget()) {
    onFirstCoinCollected();
    onLastCoinCollected();
    return;
  }
  // Brings back coins that an earlier flight left at the target.
  ResetCoins();
  Object().SetPosition(_initialTransform->Object().Position());
  for (size_t index = 0; index < _fields.coins.size(); ++index) {
    // A single coin is both first and last, and its landing calls the two in that order.
    const Action first = index == 0 ? onFirstCoinCollected : Action();
    const Action last = index + 1 == _fields.coins.size() ? onLastCoinCollected : Action();
    // The first coin starts after 0.05 seconds and lands at 1.75: 0.05 of delay, 0.5 of burst, 0.2
    // of hovering and 1 of flight.
    Burst(_fields.coins[index], kStagger * static_cast<float>(index + 1), [first, last] {
      first();
      last();
    });
  }
}

void MovingCoinAnimator::Burst(Ref<SceneObject> coin, float delay, std::function<void()> onArrived) {
  constexpr int kReach = 150;
  constexpr float kSeconds = 0.5f;
  const Vec3 place{_random.Range(-kReach, kReach), _random.Range(-kReach, kReach), 0};
  coin->SetActive(true);
  tween::LocalMove(this, coin, place, kSeconds).SetDelay(delay).OnComplete([this, coin, then = std::move(onArrived)] {
    Fly(coin, then);
  });
}

void MovingCoinAnimator::Fly(Ref<SceneObject> coin, std::function<void()> onArrived) {
  constexpr float kHoverSeconds = 0.2f;
  // The target's place is read once, as the flight begins, so a target that moves later is not
  // followed.
  tween::Move(this, coin, _fields.targetPosition->Position() + _fields.targetPositionOffset, GetDuration())
      .SetEase(Ease::InSine)
      .SetDelay(kHoverSeconds)
      .OnComplete([coin, then = std::move(onArrived)] {
        coin->SetActive(false);
        then();
      });
}

void MovingCoinAnimator::ResetCoins() const {
  for (const Ref<SceneObject>& coin : _fields.coins) {
    coin->SetLocalPosition({});
    coin->SetLocalScale(Vec3(1));
  }
}

// Moves the animator's own target object there, so `HasTarget` must hold.
void MovingCoinAnimator::SetTargetPosition(const SceneObject& target) const {
  _fields.targetPosition->SetPosition(target.Position());
}

}  // namespace app_shell
