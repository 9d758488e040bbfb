#include "app_shell/hud/score_element.h"

#include <utility>

#include "battle/sides/actor_controller.h"
#include "engine/core/number_text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace app_shell {

void ScoreElement::SetActive(bool active) {
  constexpr float kFadedAlpha = 0.5f;
  constexpr float kFadeSeconds = 0.1f;
  for (const Ref<Text>& text : {_fields.name, _fields.point}) {
    if (active) {
      text->SetColor(text->GetColor().WithAlpha(1));
    } else {
      tween::Fade(this, text, kFadedAlpha, kFadeSeconds);
    }
  }
  _active = active;
}

void ScoreElement::Setup(Ref<battle::ActorController> actor) {
  _actor = actor;
  _destination.reset();
  _fields.name->SetText(actor->Name());
  _fields.castle->SetSprite(actor->CastleSprite());
  UpdateScore();
}

void ScoreElement::UpdateScore() const {
  if (_active) _fields.point->SetText(FixedText(_actor->Size()));
}

void ScoreElement::GlideTo(Vec3 slot, int lane) {
  // 0.4 s in all. Every row goes up or down at the same time, so that those that keep their order keep their distance.
  constexpr float kStepSeconds = 0.12f;
  constexpr float kPassSeconds = 0.16f;
  constexpr float kLaneWidth = 310;  // Canvas units: a row and a gap.
  if (std::exchange(_destination, slot.y) == slot.y) return;
  const auto move = [this](tween::Axis axis, float to, float seconds) {
    return tween::LocalMoveAxis(this, Object(), axis, to, seconds);
  };
  _glide.Kill();
  _glide = tween::Sequence(this)
               .Append(move(tween::Axis::X, slot.x + kLaneWidth * static_cast<float>(lane), kStepSeconds))
               .Append(move(tween::Axis::Y, slot.y, kPassSeconds))
               .Append(move(tween::Axis::X, slot.x, kStepSeconds));
}

}  // namespace app_shell
