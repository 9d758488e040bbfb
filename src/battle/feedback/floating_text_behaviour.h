#pragma once

#include <string_view>

#include "battle/layer.h"
#include "engine/core/callback.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace battle {

/// A short text with an icon that rises, fades and goes back to its pool.
class FloatingTextBehaviour final : public Component {
 public:
  struct Fields {
    Ref<Text> text;
    /// On an object of its own.
    Ref<Image> image;
  };

  explicit FloatingTextBehaviour(Fields fields) : _fields(fields) {}

  /// Without a sprite it shows no icon.
  void Play(std::string_view text, Color color, Asset<Sprite> sprite, bool isWorldSpace, Action onFinished);

 private:
  void Awake() override;
  void OnEnable() override;

  void Rise(float yDistance);

  Fields _fields;
  /// The text's own, for a copy that has been dark before.
  Color _outline;
  Action _onFinished;
};

}  // namespace battle
