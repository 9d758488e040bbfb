/*
 * Switches a speech bubble between words and an emoji, and tells where words are on the screen.
 * Both Activate overloads do nothing until Initialize has run. Words grow and shrink through the
 * scale of their parent, so an active box can still show nothing. A delayed tween ends each text.
 */
#include "battle/feedback/text_bubble_behaviour.h"

#include "battle/camera/camera_controller.h"
#include "battle/feedback/seen_on_screen.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/sides/king_behaviour.h"
#include "battle/territory/castle_behaviour.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace battle {

void TextBubbleBehaviour::Initialize() {
  _isInitialized = true;
  // At scale 0 the first text has room to grow in.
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
  // The end of an earlier text must not cut this one short. If a text of 3 seconds is followed
  // after 2 by another of 3, the old tween would shrink the new words after 1 second.
  _chatTween.Kill();
  // Only the words shrink away here, and the bubble's content stays active.
  _chatTween = tween::Delay(this, delay, [this] { ToggleTextBox(false); });
}

void TextBubbleBehaviour::Activate(EmojiType type) {
  if (!_isInitialized) return;
  if (type == EmojiType::None) return Close();
  Toggle(true);
  ToggleEmojiField(true);
  ToggleTextBox(false);
  // A type without an entry shows the emoji field but plays no particles.
  if (const Ref<ParticleSystem>* emoji = _fields.emojis.TryGetValue(type)) {
    (*emoji)->Stop();
    (*emoji)->Play();
  }
}

void TextBubbleBehaviour::Toggle(bool shown) const { _fields.content->SetActive(shown); }

void TextBubbleBehaviour::ToggleTextBox(bool shown) {
  constexpr float kSeconds = 0.2f;
  // A shrink still under way would otherwise work against a new growth on the same scale.
  tween::Kill(_fields.textParent);
  tween::Scale(this, _fields.textParent, shown ? 1.0f : 0.0f, kSeconds);
}

void TextBubbleBehaviour::ToggleEmojiField(bool shown) const { _fields.emojiParent->SetActive(shown); }

std::optional<Rect> TextBubbleBehaviour::WordsOnScreen() const {
  // The scale is part of the test because the content stays active after a text has run out. Words
  // that are still growing or shrinking count as shown.
  const bool isShown = _isInitialized && _fields.content->IsActiveInHierarchy() && _fields.textBox->IsActive() &&
                       _fields.textParent->LocalScale().x > 0;
  return isShown ? SeenOnScreen(*_fields.textBox) : std::nullopt;
}

std::vector<Rect> TextBubbleBehaviour::SpeechesOnScreen() {
  std::vector<Rect> speeches;
  for (const Ref<ActorController>& side : SessionController::Actors()) {
    // A side, its castle or its king may be absent, and each gap just leaves that speech out.
    const Ref<CastleBehaviour> castle = side ? side->Castle() : nullptr;
    const Ref<KingBehaviour> king = castle ? castle->King() : nullptr;
    if (const std::optional<Rect> words = king ? king->TextBubble().WordsOnScreen() : std::nullopt) {
      speeches.push_back(*words);
    }
  }
  return speeches;
}

Routine TextBubbleBehaviour::SetTextRoutine(std::string text, float duration) const {
  // "Hey" over 0.6 seconds shows "H", "He" and "Hey", with 0.2 seconds after each. An empty text
  // skips the loop, and with it the division by its size.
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
