#include "battle/feedback/floating_text_behaviour.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace battle {
namespace {

constexpr float kWorldRise = 1;
constexpr float kScreenRise = 50;
constexpr float kLifeSeconds = 2;
constexpr float kFadeSeconds = 1;

/// Whether letters of that colour would drown in a dark outline.
bool IsDark(Color color) { return 0.3f * color.r + 0.6f * color.g + 0.1f * color.b < 0.25f; }

}  // namespace

void FloatingTextBehaviour::Play(std::string_view text, Color color, Asset<Sprite> sprite, bool isWorldSpace,
                                 Action onFinished) {
  _fields.image->Object().SetActive(sprite != nullptr);
  _fields.image->SetSprite(std::move(sprite));
  _fields.text->SetColor(color);
  if (IsDark(color)) _fields.text->SetOutlineColor(kWhite);
  _fields.text->SetText(text);
  Rise(isWorldSpace ? kWorldRise : kScreenRise, std::move(onFinished));
}

void FloatingTextBehaviour::OnEnable() { _fields.text->SetColor(_fields.text->GetColor().WithAlpha(1)); }

void FloatingTextBehaviour::Rise(float yDistance, Action onFinished) {
  tween::Fade(this, _fields.text, 0, kFadeSeconds).SetDelay(kLifeSeconds - kFadeSeconds);
  tween::Fade(this, _fields.image, 0, kFadeSeconds).SetDelay(kLifeSeconds - kFadeSeconds);
  tween::MoveAxis(this, Object(), tween::Axis::Y, Object().Position().y + yDistance, kLifeSeconds)
      .OnComplete([this, onFinished = std::move(onFinished)] {
        Object().Destroy();
        onFinished();
      });
}

}  // namespace battle
