#pragma once

#include <span>
#include <utility>

#include "app_shell/layer.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "foundation/core/serializable_dictionary.h"
#include "game_data/value_sets.h"

namespace battle {
class ActorController;
}  // namespace battle

namespace app_shell {

using KingSpriteDictionary = foundation::SerializableDictionary<game_data::KingsClothing, Asset<Sprite>>;

/// Tells whether the battle was won, and against whom.
class GameOverResultElement final : public Component {
 public:
  struct Fields {
    Ref<SceneObject> winElements;
    Ref<SceneObject> loseElements;
    Ref<Text> buttonText;
    /// Its root has an `EnemyFrameElement`.
    Ref<Template> enemyFrame;
    Ref<SceneObject> enemyFramesParent;
    KingSpriteDictionary kingSprites;
  };

  explicit GameOverResultElement(Fields fields) : _fields(std::move(fields)) {}

  /// The player's side is the first.
  void Initialize(bool won, std::span<const Ref<battle::ActorController>> players) const;
  void Dispose() const;

 private:
  Fields _fields;
};

}  // namespace app_shell
