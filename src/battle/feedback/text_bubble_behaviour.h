#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/layer.h"
#include "engine/core/rect.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "foundation/core/serializable_dictionary.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace battle {

enum class EmojiType {
  None = 0,
  Angry = 1,
  Cool = 2,
  Cry = 3,
  Cute = 4,
  Happy = 5,
  Sad = 6,
  Nervous = 7,
  Kiss = 8,
  Drool = 9,
  TearyEyes = 10,
};

/// A king's speech bubble, which shows a short text or an emoji. It does so only between `Initialize` and `Dispose`.
class TextBubbleBehaviour final : public Component {
 public:
  using EmojiTypes = foundation::SerializableDictionary<EmojiType, Ref<ParticleSystem>>;

  struct Fields {
    /// The whole bubble, below this component's object.
    Ref<SceneObject> content;
    /// The part that grows, shrinks and faces the camera.
    Ref<SceneObject> textParent;
    Ref<SceneObject> emojiParent;
    Ref<SceneObject> textBox;
    Ref<Text> textField;
    EmojiTypes emojis;
  };

  explicit TextBubbleBehaviour(Fields fields) : _fields(std::move(fields)) {}

  void Initialize();
  void Dispose();

  /// Shows the text for `delay` real seconds. An empty one closes the bubble.
  void Activate(std::string_view text, float delay);
  /// `EmojiType::None` closes the bubble.
  void Activate(EmojiType type);

  void Toggle(bool shown) const;
  void ToggleTextBox(bool shown);
  void ToggleEmojiField(bool shown) const;

  /// Where its words show on the screen, in their box with its tail. Empty while they do not.
  std::optional<Rect> WordsOnScreen() const;
  /// The same for every king of the battle who speaks.
  static std::vector<Rect> SpeechesOnScreen();

  /// Types the text letter by letter, over that many scaled seconds. Start it on this component.
  Routine SetTextRoutine(std::string text, float duration) const;

 private:
  void LateUpdate() override;

  void Close();

  Fields _fields;
  bool _isInitialized = false;
  /// The pending end of a text.
  Tween _chatTween;
};

}  // namespace battle
