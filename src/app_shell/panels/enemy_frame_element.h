/*
 * Fills one opponent's card from outside: `Initialize` hands the sprite and the name on to the two
 * UI parts.
 */
#pragma once

#include <string_view>
#include <utility>

#include "app_shell/layer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app_shell {

/// An opponent's portrait and name on the game-over panel.
class EnemyFrameElement final : public Component {
 public:
  struct Fields {
    Ref<Image> enemyImage;
    Ref<Text> enemyName;
  };

  // Both references must be set, because `Initialize` uses them without a check.
  explicit EnemyFrameElement(Fields fields) : _fields(fields) {}

  void Initialize(Asset<Sprite> sprite, std::string_view name) const {
    _fields.enemyImage->SetSprite(std::move(sprite));
    _fields.enemyName->SetText(name);
  }

 private:
  Fields _fields;
};

}  // namespace app_shell
