/*
 * Shows a pooled text with an optional sprite that rises for two seconds, fades during the second
 * of them, then reports its end and goes back to the pool. Play sets the content and starts the
 * tweens. OnEnable clears what the last use left behind, fades included, so the object must be
 * enabled before Play is called. Meanwhile LateUpdate hides a text in the world once its way would
 * cross a speech on the screen.
 */
#include "battle/feedback/floating_text_behaviour.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/camera/camera_controller.h"
#include "battle/feedback/seen_on_screen.h"
#include "battle/feedback/text_bubble_behaviour.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/pool/tal_object_pool_manager.h"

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
  _isInTheWorld = isWorldSpace;
  _isHiddenForSpeech = false;
  _fields.text->Object().SetActive(true);
  // The sprite must be tested here, before the next line moves it away.
  _fields.image->Object().SetActive(sprite != nullptr);
  _fields.image->SetSprite(std::move(sprite));
  _fields.text->SetColor(color);
  // Yellow (1, 1, 0) weighs 0.9 and keeps the authored outline. Pure blue weighs 0.1, counts as
  // dark and gets a white one.
  _fields.text->SetOutlineColor(IsDark(color) ? kWhite : _outline);
  _fields.text->SetText(text);
  _onFinished = std::move(onFinished);
  Rise(isWorldSpace ? kWorldRise : kScreenRise);
}

void FloatingTextBehaviour::GiveWay() {
  constexpr float kSeconds = 0.15f;
  // Only the fades are replaced. The rise goes on, so the callback still runs and the object is
  // still recycled on time.
  tween::Kill(_fields.text);
  tween::Kill(_fields.image);
  tween::Fade(this, _fields.text, 0, kSeconds);
  tween::Fade(this, _fields.image, 0, kSeconds);
}

void FloatingTextBehaviour::Awake() { _outline = _fields.text->GetOutlineColor(); }

void FloatingTextBehaviour::OnEnable() {
  _source = nullptr;
  // A text that gave way late in its life may still be fading when it comes back.
  tween::Kill(_fields.text);
  tween::Kill(_fields.image);
  _fields.text->SetColor(_fields.text->GetColor().WithAlpha(1));
  _fields.image->SetColor(_fields.image->GetColor().WithAlpha(1));
}

void FloatingTextBehaviour::LateUpdate() {
  // Once hidden, the text stays so until the next Play, even if the speech ends first.
  if (!_isInTheWorld || _isHiddenForSpeech || !IsInTheWayOfSpeech()) return;
  _isHiddenForSpeech = true;
  _fields.text->Object().SetActive(false);
  _fields.image->Object().SetActive(false);
}

bool FloatingTextBehaviour::IsInTheWayOfSpeech() const {
  const std::vector<Rect> speeches = TextBubbleBehaviour::SpeechesOnScreen();
  if (speeches.empty()) return false;
  const std::optional<Rect> shown = SeenOnScreen(Object());
  if (!shown) return false;
  // As far as it could still go: the whole way, from wherever it has got to.
  const Vec3 here = Object().Position();
  const Ref<Camera> camera = CameraController::MainCamera();
  // Projects both ends of the rise to get its length on the screen at the text's present depth.
  // This can be negative, depending on the camera's pose, hence the max below.
  const float rise = camera->WorldToScreenPoint(here + kUp * kWorldRise).y - camera->WorldToScreenPoint(here).y;
  const Rect way{shown->min, shown->max + Vec2(0, std::max(rise, 0.0f) + _fields.drift * Canvas::ScreenScale())};
  return std::ranges::any_of(speeches, [&way](const Rect& words) { return !words.Intersection(way).IsEmpty(); });
}

void FloatingTextBehaviour::Rise(float yDistance) {
  // The delay is 2 - 1 = 1 second, so that the fade ends together with the rise.
  tween::Fade(this, _fields.text, 0, kFadeSeconds).SetDelay(kLifeSeconds - kFadeSeconds);
  tween::Fade(this, _fields.image, 0, kFadeSeconds).SetDelay(kLifeSeconds - kFadeSeconds);
  tween::MoveAxis(this, Object(), tween::Axis::Y, Object().Position().y + yDistance, kLifeSeconds).OnComplete([this] {
    // The callback is taken out of the member before it runs, so the recycled text does not hold
    // on to it.
    std::exchange(_onFinished, nullptr)();  // Where it ended, before the pool moves it.
    foundation::TalObjectPoolManager::Recycle(*this);
  });
}

}  // namespace battle
