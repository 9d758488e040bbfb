#include "battle/feedback/text_bubble_behaviour.h"

#include "battle/camera/camera_controller.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace battle {

void TextBubbleBehaviour::Initialize() {
  _isInitialized = true;
  _fields.textParent->SetLocalScale(Vec3(0));
  Toggle(false);
}

void TextBubbleBehaviour::Dispose() {
  _isInitialized = false;
  StopAllRoutines();
  _chatTween.Kill();
  tween::Kill(_fields.textParent);
}

void TextBubbleBehaviour::Activate(std::string_view text, float delay) {
  if (!_isInitialized) return;
  if (text.empty()) return Close();
  _fields.textBox->SetActive(true);
  Toggle(true);
  ToggleTextBox(true);
  ToggleEmojiField(false);
  _fields.textField->SetText(text);
  _chatTween.Kill();
  _chatTween = tween::Delay(this, delay, [this] { ToggleTextBox(false); });
}

void TextBubbleBehaviour::Activate(EmojiType type) {
  if (!_isInitialized) return;
  if (type == EmojiType::None) return Close();
  Toggle(true);
  ToggleEmojiField(true);
  ToggleTextBox(false);
  if (const Ref<ParticleSystem>* emoji = _fields.emojis.TryGetValue(type)) {
    (*emoji)->Stop();
    (*emoji)->Play();
  }
}

void TextBubbleBehaviour::Toggle(bool shown) const { _fields.content->SetActive(shown); }

void TextBubbleBehaviour::ToggleTextBox(bool shown) {
  constexpr float kSeconds = 0.2f;
  tween::Kill(_fields.textParent);
  tween::Scale(this, _fields.textParent, shown ? 1.0f : 0.0f, kSeconds);
}

void TextBubbleBehaviour::ToggleEmojiField(bool shown) const { _fields.emojiParent->SetActive(shown); }

Routine TextBubbleBehaviour::SetTextRoutine(std::string text, float duration) const {
  for (size_t shown = 1; shown <= text.size(); ++shown) {
    _fields.textField->SetText(text.substr(0, shown));
    co_await Seconds(duration / static_cast<float>(text.size()));
  }
}

void TextBubbleBehaviour::LateUpdate() {
  if (!_isInitialized || !_fields.content->IsActive()) return;
  _fields.textParent->SetRotation(CameraController::MainCamera()->Object().Rotation());
}

void TextBubbleBehaviour::Close() {
  Toggle(false);
  ToggleTextBox(false);
  ToggleEmojiField(false);
}

}  // namespace battle
