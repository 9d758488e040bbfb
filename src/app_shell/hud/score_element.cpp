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

void ScoreElement::GlideTo(float y) {
  constexpr float kSeconds = 0.4f;
  if (std::exchange(_destination, y) != y) tween::LocalMoveAxis(this, Object(), tween::Axis::Y, y, kSeconds);
}

}  // namespace app_shell
