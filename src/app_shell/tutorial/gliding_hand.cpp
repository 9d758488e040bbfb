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

void GlidingHand::Guide(Aim from, Aim to) {
  Hide();
  engine::StartRoutine(_guiding, GuideRoutine(std::move(from), std::move(to)));
}

void GlidingHand::Hide() {
  _guiding.Renew();
  Object().SetActive(false);
}

Routine GlidingHand::GuideRoutine(Aim from, Aim to) {
  for (;;) {
    // Over the player's own work it would hide what the finger picks up and carries.
    co_await Until([] { return !InputController::IsPressed(); });
    Object().SetActive(true);
    Object().SetLocalScale(Vec3(kLiftedScale));
    tween::Scale(_guiding, Object(), 1.0f, kStartSeconds / 2);
    co_await Follow(from, kStartSeconds);
    const Vec2 start = from();
    const double startTime = Time::Now();
    const auto onTheWay = [&] {
      const float time = Clamp01(static_cast<float>(Time::Now() - startTime) / kGlideSeconds);
      return glm::mix(start, to(), Eased(Ease::OutQuad, time));
    };
    if (!InputController::IsPressed()) co_await Follow(onTheWay, kGlideSeconds + kEndSeconds);
    Object().SetActive(false);
    co_await Seconds(kHiddenSeconds);
  }
}

Routine GlidingHand::Follow(Aim aim, float seconds) const {
  for (const double end = Time::Now() + seconds; Time::Now() < end && !InputController::IsPressed();) {
    Object().SetPosition(Vec3(aim(), 0));
    co_await NextFrame();
  }
}

}  // namespace app_shell
