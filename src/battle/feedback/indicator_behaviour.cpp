/*
 * Shows a mark that swings back and forth until it is stopped, then hides it at its starting
 * point. Playing it again meanwhile does not restart the swing.
 */
#include "battle/feedback/indicator_behaviour.h"

#include <utility>

#include "engine/tween/tween.h"

namespace battle {

void IndicatorBehaviour::Awake() {
  // Read before Stop, which writes this point back to the mark.
  _initialPoint = _mark->LocalPosition();
  Stop();
}

void IndicatorBehaviour::Play() {
  constexpr float kBobSeconds = 0.4f;
  if (std::exchange(_isPlaying, true)) return;
  _mark->SetActive(true);
  _bob = tween::LocalMove(this, _mark, _initialPoint - kRight, kBobSeconds)
             .SetEase(Ease::InFlash)
             .SetLoops(Tween::kForever, Loop::BackAndForth);
}

void IndicatorBehaviour::Stop() {
  _isPlaying = false;
  _bob.Kill();
  _mark->SetActive(false);
  _mark->SetLocalPosition(_initialPoint);
}

}  // namespace battle
