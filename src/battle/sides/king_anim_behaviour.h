#pragma once

#include <utility>
#include <vector>

#include "battle/layer.h"
#include "engine/scene/component.h"
#include "game_data/value_sets.h"

namespace battle {

/// A king's outfit, and the triggers of the animator below it.
class KingAnimBehaviour final : public Component {
 public:
  struct Fields {
    /// One for each `KingsClothing`, in their order.
    std::vector<Ref<SceneObject>> clothings;
  };

  explicit KingAnimBehaviour(Fields fields) : _fields(std::move(fields)) {}

  game_data::KingsClothing Clothing() const { return _clothing; }
  void SetClothing(game_data::KingsClothing clothing);
  /// Shows that outfit and no other.
  void ValidateClothing() const;

  void Win() const;
  void Charge() const;
  void Idle() const;
  void SwitchAnimationState(int trigger) const;

 private:
  Fields _fields;
  game_data::KingsClothing _clothing = game_data::KingsClothing::Crown;
};

}  // namespace battle
