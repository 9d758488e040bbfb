#include "app_shell/tutorial/gliding_hand.h"

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "foundation/input/input_controller.h"

namespace app_shell {
namespace {

using foundation::InputController;

constexpr float kGlideSeconds = 1;
// Between two glides the hand rests at the end, is gone for a moment, and comes down at the start.
constexpr float kEndSeconds = 0.3f;
constexpr float kHiddenSeconds = 0.3f;
constexpr float kStartSeconds = 0.4f;
constexpr float kLiftedScale = 1.25f;

}  // namespace

void GlidingHand::Guide(Aim from, Aim to, std::function<bool()> isCaptioned) {
  Hide();
  // Over the player's own work it would hide what the finger picks up and carries.
  Condition mayShow = [isCaptioned = std::move(isCaptioned)] {
    return !InputController::IsPressed() && (!isCaptioned || isCaptioned());
  };
  engine::StartRoutine(_guiding, GuideRoutine(std::move(from), std::move(to), std::move(mayShow)));
}

void GlidingHand::Hide() {
  _guiding.Renew();
  Object().SetActive(false);
}

Routine GlidingHand::GuideRoutine(Aim from, Aim to, Condition mayShow) {
  for (;;) {
    co_await Until(mayShow);
    Object().SetActive(true);
    Object().SetLocalScale(Vec3(kLiftedScale));
    tween::Scale(_guiding, Object(), 1.0f, kStartSeconds / 2);
    co_await Follow(from, kStartSeconds, mayShow);
    const Vec2 start = from();
    const double startTime = Time::Now();
    const auto onTheWay = [&] {
      const float time = Clamp01(static_cast<float>(Time::Now() - startTime) / kGlideSeconds);
      return glm::mix(start, to(), Eased(Ease::OutQuad, time));
    };
    if (mayShow()) co_await Follow(onTheWay, kGlideSeconds + kEndSeconds, mayShow);
    Object().SetActive(false);
    co_await Seconds(kHiddenSeconds);
  }
}

Routine GlidingHand::Follow(Aim aim, float seconds, Condition mayShow) const {
  for (const double end = Time::Now() + seconds; Time::Now() < end && mayShow();) {
    Object().SetPosition(Vec3(aim(), 0));
    co_await NextFrame();
  }
}

}  // namespace app_shell
